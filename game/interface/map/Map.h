#pragma once
// The map: a top-down orthographic camera over the hero (or the vehicle he drives) that sees only
// the "Map" layer, where flat icons shadow the interesting things of the city. The HUD's minimap
// shows its picture; the minimap's rim points at targets outside it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace gorsan {

class Minimap;

class Map : public engine::Behaviour {
  GORSAN_CLONEABLE(Map)
 public:
  static constexpr float kOnFootViewSize = 70.0f;
  static constexpr float kInVehicleViewSize = 140.0f;

  int mapLayer = 17;
  engine::Ref<engine::Transform> mapTargetTransform;
  engine::Ref<engine::Transform> mapPlaneTransform;
  engine::Ref<engine::Transform> mapCameraTransform;
  engine::Ref<engine::Camera> mapCamera;
  float mapCameraSize = kOnFootViewSize;
  engine::Ref<engine::Transform> mapIconsTransform;
  engine::GameObject* mapIconTemplate = nullptr;
  float mapIconDepth = 0.0f;
  engine::Ref<Minimap> minimap;
  std::string mapIconName;
  std::string missionTarget;
  // The map screen: the whole plan north up, icons drawn larger so they read at that scale.
  bool overview = false;
  float overviewSize = 272.0f;
  engine::Vector3 overviewCentre{0.0f, 0.0f, 0.0f};
  float overviewIconZoom = 2.0f;
  float iconZoom() const { return overview ? overviewIconZoom : 1.0f; }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void CreateMapIcon(engine::GameObject* go) { CreateMapIcon(go, "None"); }
  void CreateMapIcon(engine::GameObject* go, const std::string& type);

 private:
  void FollowHero();
};

}  // namespace gorsan
