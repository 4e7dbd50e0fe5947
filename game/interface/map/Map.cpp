/*
 * Runs the map camera and creates the icons it sees. Awake registers the map in Scripts::map, puts
 * its own tree on the map layer and looks up the camera and the icons' parent. Each LateUpdate
 * then frames either the fixed overview or the hero or his vehicle. CreateMapIcon turns a thing's
 * type into an icon name, reads that name's entry in the shared "MapIcons" data and gives the new
 * icon a MapIcon that follows the thing.
 */
#include "game/interface/map/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/characters/Gorsan.h"
#include "game/data/Data.h"
#include "game/data/Scripts.h"
#include "game/interface/map/MapIcon.h"
#include "game/interface/map/MapIconRules.h"
#include "game/interface/map/Minimap.h"
#include "game/missions/MissionManager.h"
#include "game/missions/ShopItemManager.h"
#include "game/vehicles/Vehicle.h"

namespace gorsan {

using engine::Debug;
using engine::GameObject;
using engine::Transform;

namespace {

constexpr const char* kIconFolder = "Prefabs/2D/";

// The layer is set object by object, and the map camera's mask holds the map layer alone, so a
// child left on another layer would not be drawn.
void SetLayerInTree(Transform* t, int layer) {
  t->gameObject()->layer = layer;
  for (int i = 0; i < t->childCount(); ++i) SetLayerInTree(t->GetChild(i), layer);
}

}  // namespace

void Map::Awake() {
  Scripts::map = engine::Ref<Map>(this);
  // A negative result means the name is unknown; mapLayer then keeps its default of 17.
  if (int layer = engine::Layers::NameToLayer("Map"); layer >= 0) mapLayer = layer;
  SetLayerInTree(transform(), mapLayer);
  FollowHero();
  if (!mapTargetTransform) Debug::Log("[Map] Could not find Gorsan in Scripts!");

  Transform* plane = transform()->Find("MapPlane");
  if (!plane) Debug::LogError("[Map] Plane not found!");
  mapPlaneTransform = plane;
  Transform* cameraTransform = transform()->Find("MapCamera");
  if (!cameraTransform) Debug::LogError("[Map] CameraTransform not found!");
  mapCameraTransform = cameraTransform;
  engine::Camera* camera = cameraTransform ? cameraTransform->gameObject()->GetComponent<engine::Camera>() : nullptr;
  if (cameraTransform && !camera) Debug::LogError("[Map] Camera component not found!");
  mapCamera = camera;
  if (camera) {
    camera->orthographic = true;
    camera->cullingMask = engine::Layers::Bit(mapLayer);
  }
  Transform* icons = transform()->Find("MapIcons");
  if (!icons) Debug::LogError("[Map] Icons not found!");
  mapIconsTransform = icons;

  mapIconTemplate = engine::Resources::Load(std::string(kIconFolder) + "MapIconTarget_Prefab");
  if (!mapIconTemplate) Debug::LogWarning("[Map] Could not load MapIconDefault_Prefab!");
  mapIconDepth = 0.0f;
  if (!minimap) Debug::LogError("[Map] Minimap not found!");
}

void Map::OnDestroy() {
  // If another map has registered itself meanwhile, its entry must survive this one's end.
  if (Scripts::map.get() == this) Scripts::map = nullptr;
}

// Called every frame, so getting in or out of a vehicle changes both the target and the view size
// (70 on foot, 140 driving). Without a hero the last values stay; a vehicle flag with no vehicle
// object falls back to the on-foot view.
void Map::FollowHero() {
  Gorsan* hero = Scripts::gorsan;
  if (!hero) return;
  GameObject* vehicle = hero->vehicleData.isInVehicle ? hero->vehicleData.vehicle.get() : nullptr;
  if (vehicle) {
    mapCameraSize = kInVehicleViewSize;
    mapTargetTransform = vehicle->transform();
  } else {
    mapCameraSize = kOnFootViewSize;
    mapTargetTransform = hero->transform();
  }
}

void Map::LateUpdate() {
  FollowHero();
  if (overview && mapCamera && mapCameraTransform) {
    mapCamera->orthographicSize = overviewSize;
    mapCameraTransform->set_localPosition({overviewCentre.x, 0.0f, overviewCentre.z});
    // A pitch of 90 looks straight down, and a yaw of 0 keeps north up whatever the hero does.
    mapCameraTransform->set_localEulerAngles({90.0f, 0.0f, 0.0f});
    return;
  }
  Transform* target = mapTargetTransform;
  if (!target || !mapCamera || !mapCameraTransform) return;
  mapCamera->orthographicSize = mapCameraSize;
  // World x and z are written as a local position, which matches only while the camera's parent
  // sits unrotated and unscaled at x = 0, z = 0.
  const engine::Vector3 p = target->position();
  mapCameraTransform->set_localPosition({p.x, 0.0f, p.z});
  // The map turns with the hero: his forward is always up.
  mapCameraTransform->set_localEulerAngles({90.0f, target->eulerAngles().y, 0.0f});
}

void Map::CreateMapIcon(GameObject* go, const std::string& type) {
  if (!go) return;
  mapIconName = type;
  // The icon's kind is settled from the mission target and purchases of this moment; nothing below
  // looks at them again.
  missionTarget = MissionManager::missionData.target;
  MapIconQuery query;
  query.type = type;
  query.missionTarget = missionTarget;
  query.isVehicle = go->GetComponent<Vehicle>() != nullptr;
  query.safesBought = ShopItemManager::IsBought("ShopItem8");
  query.drinksBought = ShopItemManager::IsBought("ShopItem11");
  mapIconName = MapIconName(query);
  if (mapIconName.empty()) return;

  DicDictionary* kinds = Data::SharedDict("MapIcons");
  DicDictionary* kind = kinds ? kinds->GetDict(mapIconName) : nullptr;
  // A kind without an entry gets no icon and no log line, so the data decides which types appear
  // on the map.
  if (!kind) return;
  const DicEntry* prefab = kind->Get("prefab");
  const DicEntry* scale = kind->Get("scale");
  const DicEntry* rim = kind->Get("minimapIcon");
  if (!prefab || !prefab->Is(DicEntry::EntryType::STRING)) {
    Debug::LogError("[Map] No string \"prefab\" in the shared \"MapIcons\" -> \"" + mapIconName + "\"");
    return;
  }
  GameObject* iconTemplate = engine::Resources::Load(kIconFolder + prefab->s() + "_Prefab");
  if (!iconTemplate) {
    Debug::LogWarning("[Map] Loading BundleAssets/Shared/Prefabs/2D/" + prefab->s() + "_Prefab failed!!!");
    return;
  }
  if (!mapIconsTransform) return;

  // The depth advances only after the checks above have passed, so a refused thing uses up no
  // height.
  mapIconDepth = NextMapIconDepth(mapIconDepth);
  GameObject* icon = engine::Instantiate(iconTemplate, mapIconsTransform->gameObject());
  if (!icon) return;
  SetLayerInTree(icon->transform(), mapLayer);
  auto* follower = icon->AddComponent<MapIcon>();
  // MapIcon::Start destroys an icon whose itemTransform is empty, so this must be set before Start
  // runs.
  follower->itemTransform = go->transform();
  // A scale stored as anything but a float counts as missing and gives 1.
  const float s = scale && scale->Is(DicEntry::EntryType::FLOAT) ? scale->f() : 1.0f;
  // MapIcon::Start keeps this y as the icon's height and the scale below as its base for zooming,
  // so both must be in place by then.
  icon->transform()->set_localPosition({0.0f, mapIconDepth, 0.0f});
  icon->transform()->set_localScale({s, 1.0f, s});
  icon->name = type + "MapIcon";

  // The rim pointer gets the resolved name, such as "Target", while the icon object above is named
  // after the raw type.
  if (rim && rim->Is(DicEntry::EntryType::BOOL) && rim->b() && minimap) minimap->CreateMinimapIcon(go, mapIconName);
}

}  // namespace gorsan
