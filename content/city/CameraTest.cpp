#include "content/city/CameraTest.h"

#include <cmath>
#include <vector>

#include "content/city/CityLayout.h"
#include "content/city/CityMaterials.h"
#include "content/city/CityMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraScript.h"

using namespace gorsan;

namespace content {
using namespace engine;

namespace {

// Walks the corners of a route in a loop and turns the rig's pivot with it, as the hero's
// mouse look would.
class CameraTestWalker : public Behaviour {
  GORSAN_CLONEABLE(CameraTestWalker)
 public:
  std::vector<Vector3> route;
  float speed = 7.0f;

  void Start() override {
    CameraManager::UpdateSettings("Gorsan", transform());
  }

  void Update() override {
    if (route.size() < 2) return;
    // The interface may have moved the camera to a menu anchor: take it back.
    if (CameraData* data = CameraManager::activeCameraData(); data && data->settings != "Gorsan")
      CameraManager::UpdateSettings("Gorsan", transform());
    Vector3 p = transform()->position();
    Vector3 goal = route[next_];
    Vector3 to = goal - p;
    to.y = 0.0f;
    float dist = Vec3::Magnitude(to);
    float step = speed * Time::deltaTime;
    if (dist <= step) {
      transform()->set_position({goal.x, p.y, goal.z});
      next_ = (next_ + 1) % route.size();
    } else {
      Vector3 dir = to / dist;
      transform()->set_position(p + dir * step);
      yaw_ = Mathf::LerpAngle(yaw_, std::atan2(dir.x, dir.z) * 57.29578f, Time::deltaTime * 4.0f);
      transform()->set_eulerAngles({0.0f, yaw_, 0.0f});
    }
  }

  void LateUpdate() override {
    // Turn the rig's target pivot after the walker; the rig reads it in its own late step.
    CameraScript* rig = CameraManager::activeCameraScript.get();
    if (!rig) return;
    if (GameObject* pivot = rig->follow.cameraTarget.get()) {
      Vector3 e = pivot->transform()->eulerAngles();
      pivot->transform()->set_eulerAngles({e.x, Mathf::LerpAngle(e.y, yaw_, Time::deltaTime * 3.0f), 0.0f});
    }
  }

 private:
  size_t next_ = 1;
  float yaw_ = 0.0f;
};

MeshPtr FigureMesh() {
  city::MeshBuilder m("CameraTestFigure");
  city::FaceUV w = city::AtlasWhite();
  Color shirt{0.15f, 0.35f, 0.75f}, skin{0.93f, 0.72f, 0.56f}, dark{0.18f, 0.18f, 0.2f};
  m.Box({-0.13f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}, dark, w);
  m.Box({0.13f, 0.45f, 0}, {0.2f, 0.9f, 0.22f}, dark, w);
  m.Box({0, 1.2f, 0}, {0.55f, 0.65f, 0.3f}, shirt, w);
  m.Box({-0.36f, 1.18f, 0}, {0.16f, 0.62f, 0.16f}, shirt, w);
  m.Box({0.36f, 1.18f, 0}, {0.16f, 0.62f, 0.16f}, shirt, w);
  m.Box({0, 1.72f, 0}, {0.3f, 0.32f, 0.3f}, skin, w);
  return m.Finish();
}

}  // namespace

GameObject* StartCameraTest(World& world) {
  using namespace city;
  Debug::Log("[CameraTest] Walking the streets with the \"Gorsan\" camera");
  GameObject* walker = world.CreateObject("Gorsan");
  // A loop through downtown, past the park and back along the harbour-side street.
  const float r = kRoadHalfWidth - 4.0f;  // keep to the right side of the road
  std::vector<Vector3> route = {
      {StreetLine(3) + r, 0.05f, StreetLine(1)}, {StreetLine(3) + r, 0.05f, StreetLine(4)},
      {StreetLine(1) + r, 0.05f, StreetLine(4)}, {StreetLine(1) + r, 0.05f, StreetLine(2)},
      {StreetLine(5) + r, 0.05f, StreetLine(2)}, {StreetLine(5) + r, 0.05f, StreetLine(1)},
  };
  walker->transform()->set_position(route[0]);
  walker->AddComponent<MeshRenderer>(FigureMesh(), Materials().atlas);
  auto* walk = walker->AddComponent<CameraTestWalker>();
  walk->route = route;
  return walker;
}

}  // namespace content
