/*
 * Builds two street signs from plain boxes, one with a clothes rack and one with two parked
 * vehicles, and leaves both switched off. Each sign hangs under its own holder, which stays
 * active. The rack and the vehicles are children of their sign, so switching the sign on brings
 * them in with it.
 */
#include "content/city/ShopSigns.h"

#include <string>

#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"

using namespace gorsan;

namespace content::city {
using namespace engine;

namespace {

void Block(GameObject* parent, const char* name, Vector3 size, Vector3 at, const MaterialPtr& material) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->set_localPosition(at);
  go->AddComponent<MeshRenderer>(Primitives::Box(size), material);
}

// A board on a pole, seen from the street; `mark` is the pale panel in its middle.
void SignBoard(GameObject* sign, const MaterialPtr& board, const MaterialPtr& mark) {
  static const MaterialPtr pole = Material::Create("SignPole", Color(0.35f, 0.36f, 0.38f));
  Block(sign, "Pole", {0.18f, 4.2f, 0.18f}, {0.0f, 2.1f, 0.0f}, pole);
  Block(sign, "Board", {2.6f, 1.6f, 0.16f}, {0.0f, 4.6f, 0.0f}, board);
  // Deeper than the board (0.2 against 0.16), so the mark stands 0.02 proud on both faces and can
  // be read from either side.
  Block(sign, "Mark", {1.0f, 1.0f, 0.2f}, {0.0f, 4.6f, 0.0f}, mark);
}

// A parked vehicle of the shared "Vehicles", named so the vehicle framework adopts it.
void ParkedVehicle(World& world, GameObject* parent, const std::string& type, Vector3 at, float yaw) {
  // The type name doubles as the prefab name unless the type's entry in "Vehicles" has a string
  // under "prefab"; a missing dictionary, entry or field keeps this default.
  std::string prefab = type;
  if (const DicDictionary* vehicles = Data::SharedDict("Vehicles"))
    if (const DicDictionary* entry = vehicles->GetDict(type))
      if (const DicEntry* p = entry->Get("prefab"); p && p->Is(DicEntry::EntryType::STRING)) prefab = p->s();
  GameObject* original = Resources::Load("Prefabs/Vehicles/" + prefab + "_Prefab");
  // An unknown prefab only leaves its parking spot empty; the sign is still built.
  if (!original) return;
  GameObject* vehicle = world.Instantiate(original, parent);
  // Named after the type, not the prefab it was loaded from, so two types that share a prefab stay
  // distinguishable by name.
  vehicle->name = type + "_Prefab";
  // A world position, although the vehicle hangs under the sign: callers pass street coordinates,
  // not offsets from the sign.
  vehicle->transform()->set_position(at);
  vehicle->transform()->set_rotation(Quat::Euler(0.0f, yaw, 0.0f));
}

}  // namespace

void BuildShopSigns(World& world) {
  // Both a few steps from where the hero starts, so a purchase shows at once.
  const float x = StreetLine(3), z = StreetLine(2);

  GameObject* outfits = world.CreateObject("OutfitSigns");
  GameObject* outfit = world.CreateObject("OutfitSign", outfits);
  outfit->transform()->set_position({x - 9.0f, 0.0f, z - 2.0f});
  outfit->transform()->set_eulerAngles({0.0f, 90.0f, 0.0f});
  SignBoard(outfit, Material::Create("OutfitBoard", Color(0.62f, 0.2f, 0.7f)),
            Material::Create("OutfitMark", Color(1.0f, 0.85f, 0.95f)));
  static const MaterialPtr rack = Material::Create("OutfitRack", Color(0.85f, 0.8f, 0.3f));
  Block(outfit, "Rack", {0.1f, 1.8f, 2.4f}, {-1.2f, 0.9f, 0.0f}, rack);
  outfit->SetActive(false);

  GameObject* parkings = world.CreateObject("ParkingSigns");
  GameObject* parking = world.CreateObject("ParkingSign", parkings);
  parking->transform()->set_position({x + 9.0f, 0.0f, z - 22.0f});
  SignBoard(parking, Material::Create("ParkingBoard", Color(0.1f, 0.3f, 0.8f)),
            Material::Create("ParkingMark", Color(0.95f, 0.95f, 1.0f)));
  ParkedVehicle(world, parking, "SportsCar", {x + 6.0f, 0.3f, z - 18.0f}, 0.0f);
  ParkedVehicle(world, parking, "Sedan", {x + 6.0f, 0.3f, z - 26.0f}, 0.0f);
  parking->SetActive(false);
}

}  // namespace content::city
