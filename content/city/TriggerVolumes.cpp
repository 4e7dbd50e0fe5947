#include "content/city/TriggerVolumes.h"

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/interface/TriggerInterface.h"

namespace content::city {
using namespace engine;

namespace {
struct Volume {
  const char* name;
  Vector3 centre;
  Vector3 size;
};

// Tall enough for a truck, low enough that a helicopter passing over does not cut the shot.
const Volume kVolumes[] = {
    // Where the quay meets the middle pier: the shot looks down the pier at its boss.
    {"Katie", {0.0f, 2.0f, kHarbourEdge - 5.0f}, {16.0f, 4.0f, 4.0f}},
    // Across the base gate in the north wall.
    {"BigBoss", {StreetLine(5), 2.0f, -208.0f}, {20.0f, 4.0f, 4.0f}},
    // The central crossing between the towers.
    {"Downtown", {StreetLine(3), 2.0f, StreetLine(3)}, {2.0f * kRoadHalfWidth, 4.0f, 2.0f * kRoadHalfWidth}},
};

// The boss shots have their anchors already; the downtown one is only needed by this volume.
constexpr const char* kDowntownAnchor = "DowntownCamera_Dummy";
const Vector3 kDowntownAnchorAt{StreetLine(3) + 5.0f, 4.0f, StreetLine(3) - 22.0f};
const Vector3 kDowntownLookAt{StreetLine(3), 6.0f, StreetLine(3) + 8.0f};
}  // namespace

const std::vector<std::string>& TriggerVolumeNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Volume& v : kVolumes) n.emplace_back(v.name);
    return n;
  }();
  return names;
}

void BuildTriggerVolumes(World& world) {
  // Shots and aim rays do not test this layer; bodies and vehicles still overlap it.
  const int layer = Layers::NameToLayer("Triggers");
  GameObject* holder = world.CreateObject("TriggerVolumes");
  for (const Volume& v : kVolumes) {
    GameObject* go = world.CreateObject(v.name, holder);
    go->layer = layer;
    go->transform()->set_position(v.centre);
    auto* box = go->AddComponent<BoxCollider>();
    box->set_isTrigger(true);
    box->set_size(v.size);
    go->AddComponent<gorsan::TriggerInterface>();
  }
  GameObject* anchors = world.Find("CameraAnchors");
  GameObject* anchor = world.CreateObject(kDowntownAnchor, anchors);
  anchor->transform()->set_position(kDowntownAnchorAt);
  anchor->transform()->LookAt(kDowntownLookAt);
}

}  // namespace content::city
