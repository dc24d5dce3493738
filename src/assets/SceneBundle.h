#pragma once

#include <optional>

#include "assets/BaseBundle.h"

namespace Core {

/// A bundle that holds a machine's or a bonus game's scene. The registry closes it once another place has replaced its
/// scene, and it opens again when it is next asked for.
class SceneBundle final : public BaseBundle {
public:
    /// Absent when the bundle could not be opened.
    using ScenePaths = std::optional<std::vector<std::string>>;
    using OnRequested = Callback<void(bool success)>;

    static constexpr std::string_view SceneExtension = Engine::Bundle::kSceneExtension;

    /// As the last `GetScenes` found them.
    const ScenePaths& Scenes() const { return scenes_; }

    // Each opens the bundle first, which may mean waiting for its download.

    void GetScenes(Callback<void(const ScenePaths&)> callback);
    /// `success` is told as soon as the scene has been requested, before it is there.
    void LoadScene(std::string sceneName, OnRequested success);
    void LoadScene(int index, OnRequested success);

private:
    bool LoadSceneInternal(int index) const;
    /// -1 for none.
    int FindSceneByName(const std::string& sceneName) const;

    ScenePaths scenes_;
};

}  // namespace Core
