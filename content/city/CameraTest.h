#pragma once
// A stand-in for the hero: a figure that walks a loop of streets with the "Gorsan" camera
// setting on it, so the rig can be watched and measured before the hero exists.
namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// Call once the "Game" scene is built (the camera exists). Returns the walking target.
engine::GameObject* StartCameraTest(engine::World& world);

}  // namespace content
