#pragma once

#include <string>

#include "engine/widgets/ViewAnchor.h"

namespace View {

/// A view anchor that takes the main camera, whichever it was given, and the next scene's when that one has gone.
class CameraAnchor final : public Engine::ViewAnchor {
private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene);
    void UseMainCamera();

    BOOST_DESCRIBE_CLASS(CameraAnchor, (Engine::ViewAnchor), (), (), ())
};

}  // namespace View
