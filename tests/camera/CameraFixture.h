#pragma once
// The shipped data, a physics world and the game camera, cleaned up after each test.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/startup/StartUpFixture.h"

namespace gorsan {
class CameraScript;
}

namespace gorsan_test {

class CameraFixture : public GameFixture {
 protected:
  CameraFixture();
  ~CameraFixture() override;
  // Shipped data, then the camera templates and one game camera.
  void AddGameCamera(const std::string& globalsEdit = "");
  gorsan::CameraScript* rig() const;
  engine::GameObject* Box(const char* name, engine::Vector3 centre, engine::Vector3 size, int layer);

};

}  // namespace gorsan_test
