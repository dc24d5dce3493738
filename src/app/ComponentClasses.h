#pragma once

namespace Engine {
class ClassTable;
}

/// Adds every class of the game that is made by name. Call it at the start of a run, before the first scene loads.
void AddComponentClasses(Engine::ClassTable& table);
