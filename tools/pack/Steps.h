#pragma once

// The steps from sources to built content. Each throws when its source is wrong.

#include "Files.h"

namespace Pack {

/// YAML to JSON.
void ConvertDocument(const fs::path& source, const fs::path& output);

/// SVG to PNG, with the sprite's size, pivot and slices in "<output>.json". The files that the picture refers to are
/// listed in `depfile` for the build.
void RenderSprite(const fs::path& source, const fs::path& output, const fs::path& depfile,
                  std::string_view rendererVersion);

/// A recipe or score to Ogg. `inputs` are the other files that the result depends on.
void RenderSound(const fs::path& source, const fs::path& output, const fs::path& renderer,
                 const std::vector<fs::path>& inputs);

/// Packs `files`, given relative to `folder`, into a bundle named after `output`. The same files always give the same
/// bytes.
void PackBundle(const fs::path& folder, std::vector<std::string> files, const fs::path& output);

/// Makes `cdn` the content server's tree for exactly these bundles, with their list in bundles.json.
void Publish(const std::vector<fs::path>& bundles, const fs::path& cdn);

}  // namespace Pack
