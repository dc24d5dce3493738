#include "engine/EngineClasses.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Mask.h"
#include "engine/draw/ScreenFill.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"

namespace Engine {

void AddEngineClasses(ClassTable& table) {
    // Drawing and text
    table.Add<Camera>();
    table.Add<Mask>();
    table.Add<ScreenFill>();
    table.Add<SortingGroup>();
    table.Add<SpriteRenderer>();
    table.Add<Text>();

    // Motion

    // Widgets
}

}  // namespace Engine
