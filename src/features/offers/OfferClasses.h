#pragma once

namespace Engine {
class ClassTable;
}

namespace Features {

/// Adds the offers' components.
void AddOfferClasses(Engine::ClassTable& table);

}  // namespace Features
