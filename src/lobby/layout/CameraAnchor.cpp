/*
 * Takes the main camera and reanchors on creation, and again after a scene has loaded if the
 * camera it held is gone by then.
 */
#include "lobby/layout/CameraAnchor.h"

#include "engine/base/Service.h"
#include "engine/content/Scenes.h"
#include "engine/draw/Camera.h"

namespace View {

void CameraAnchor::OnCreate() {
    Engine::Service<Engine::Scenes>().SceneLoaded.Add(Bind(this, &CameraAnchor::OnSceneLoaded));
    UseMainCamera();
}

void CameraAnchor::OnSceneLoaded(const std::string& /*scene*/) {
    if (!AnchorCamera) UseMainCamera();
}

void CameraAnchor::UseMainCamera() {
    AnchorCamera = Engine::Camera::Main();
    Reanchor();
}

}  // namespace View
