#pragma once
// Object templates of the camera subsystem and the sky textures.
namespace content {

// "Prefabs/Cameras/DefaultCameraHQ" and "Prefabs/Cameras/DefaultCameraLQ" (game camera with its
// image effects), the sky panoramas.
void RegisterCameraContent();

}  // namespace content
