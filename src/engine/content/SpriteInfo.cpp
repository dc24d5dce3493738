/*
 * Fills a sprite's size, pivot and slice from the JSON file beside its picture: "a.png" has its
 * notes in "a.png.json".
 */
#include "engine/content/SpriteInfo.h"

#include "engine/content/Package.h"
#include "engine/reflect/JsonMapping.h"

namespace Engine {

SpriteInfo ReadSpriteInfo(const AssetFile& picture) {
    const ContentFile notes{picture.File().Source, picture.File().Path + ".json"};
    SpriteInfo info;
    FromJson(ParseDocument(notes.Read(), notes.Path), info, {.Strict = true, .Place = notes.Path});
    return info;
}

}  // namespace Engine
