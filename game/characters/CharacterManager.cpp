/*
 * Builds characters from a type name and answers questions about the living ones. AddCharacter
 * checks the limit, fills a CharacterData from the "Characters" entry, lets BodyOf choose between
 * hero, enemy and boss, and hands over to BuildBody, which loads the prefab and adds the
 * component. The children of characterHolder are the only register: the limit, the aim assist and
 * the input switch all work on them. After Reset the holder is fetched again by the next
 * AddCharacter.
 */
#include "game/characters/CharacterManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

using namespace engine;

namespace {

enum class Body { None, Hero, Enemy, Boss };

// Matches whole names, case included. A new type has to be added here, or AddCharacter builds
// nothing for it and still returns true.
Body BodyOf(const std::string& type) {
  if (type == "Gorsan") return Body::Hero;
  if (type == "EnemySuit" || type == "EnemySwat" || type == "EnemyArmored" || type == "EnemySoldier")
    return Body::Enemy;
  if (type == "EnemyKatie" || type == "EnemyJuggernaut" || type == "EnemyBigBoss") return Body::Boss;
  return Body::None;
}

bool Bought(const std::string& item) {
  const auto& items = GameData::boughtShopItems;
  return std::find(items.begin(), items.end(), item) != items.end();
}

GameObject* EnsureHolder() {
  // Initialize also lowers the limit on phones and in browsers, so the holder has to be ensured
  // before the limit is compared.
  if (!CharacterManager::characterHolder) CharacterManager::Initialize();
  return CharacterManager::characterHolder.get();
}

// Loads the body, adds the kind's component and initializes it; null when something is missing.
Character* BuildBody(const std::string& type, const std::string& kind, const std::string& path,
                     CONTROLLER controller, const std::shared_ptr<CharacterData>& data,
                     const SpawnData& spawnData) {
  // Checked before the prefab is loaded, so an unregistered kind leaves no stray body in the
  // scene.
  if (!TypeRegistry::Find(kind)) {
    Debug::LogError("[CharacterManager] No character class for the kind " + kind + " (type " + type + ")");
    return nullptr;
  }
  GameObject* body = Loader::LoadSceneObject(path);
  if (!body) {
    Debug::LogError("[CharacterManager] No object template Prefabs/" + path + " for the character " + type);
    return nullptr;
  }
  Character* character = TypeRegistry::AddComponent<Character>(body, kind);
  if (!character) {
    Debug::LogError("[CharacterManager] The kind " + kind + " made no character for " + type);
    // The body is already loaded at this point and would stay in the scene without a character.
    Destroy(body);
    return nullptr;
  }
  character->Initialize(type, controller, data, spawnData);
  // Only a finished character is put under the holder, so failed builds do not count towards the
  // limit. The holder is not checked here because AddCharacter has already called EnsureHolder.
  body->transform()->SetParent(CharacterManager::characterHolder->transform(), true);
  return character;
}

}  // namespace

bool CharacterManager::IsBossType(const std::string& aType) { return BodyOf(aType) == Body::Boss; }

void CharacterManager::Initialize() {
  GameObject* holder = GameObject::Find("Characters");
  if (!holder) holder = World::Current()->CreateObject("Characters");
  characterHolder = holder;
  // The limit is only ever lowered here; Reset puts it back to 250.
  if (GameData::mobile || Application::isWebPlatform) maximumAllowedCharacters = 21;
}

void CharacterManager::AddCharacter(const std::string& aType, CONTROLLER aController, GameObject* aSpawnObject) {
  SpawnData data = spawnDataLookup ? spawnDataLookup(aSpawnObject) : SpawnData::AtMarker(aSpawnObject, aSpawnObject);
  AddCharacter(aType, aController, data);
}

bool CharacterManager::AddCharacter(const std::string& aType, CONTROLLER aController, const SpawnData& aSpawnData) {
  GameObject* holder = EnsureHolder();
  // Counts each child of the holder, active or not, so a switched-off character still takes a
  // place.
  if (holder->transform()->childCount() >= maximumAllowedCharacters) return false;

  // A type without an entry builds nothing (and fills nothing from a missing entry).
  auto data = std::make_shared<CharacterData>();
  // Returns true although nothing is built: a missing entry would fail the same way next time,
  // while false reports a refusal or a failed build.
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("Characters"), aType, *data)) {
    Debug::LogWarning("[CharacterManager] No entry \"" + aType + "\" under \"Characters\"; nothing built");
    return true;
  }

  switch (BodyOf(aType)) {
    case Body::Hero: {
      // The record was made for this one character, so these overrides change neither the shared
      // entry nor other characters.
      data->godMode = GameData::godMode;
      data->autoAim = GameData::mobile;
      // Has to follow the parsing, which would otherwise put the entry's weapon back.
      if (Bought("ShopItem12")) data->weapon = "Magnum";
      return BuildBody(aType, "Gorsan", "Gorsan/" + data->prefab + "_Prefab", aController, data, aSpawnData) != nullptr;
    }
    case Body::Enemy:
    case Body::Boss: {
      // Stops enemies and bosses only; the hero is built whatever buildAI says.
      if (!GameData::buildAI) return false;
      const std::string kind = BodyOf(aType) == Body::Enemy ? "Enemy" : "Boss";
      Character* c = BuildBody(aType, kind, "Enemies/" + data->prefab + "_Prefab", aController, data, aSpawnData);
      if (!c) return false;
      if (iconMaker) iconMaker(c->gameObject(), aType);
      return true;
    }
    case Body::None:
      break;
  }
  return true;
}

Character* CharacterManager::AutoAimEnemy(const GameObject* anObject, float aMaxSqrMagnitude, float aMaxAngle) {
  if (!anObject || !characterHolder) return nullptr;
  const Transform* eye = anObject->transform();
  const Vector3 p = eye->position();
  Vector3 f = eye->forward();
  f.y = 0.0f;
  // Looking straight up or down leaves no horizontal direction to measure the cone from.
  if (Vec3::SqrMagnitude(f) < 1e-12f) return nullptr;
  f = Vec3::Normalized(f);

  // The parameter is a plain distance: 20 becomes 400 and is compared with squared distances,
  // which saves the square roots.
  const float maxSqr = aMaxSqrMagnitude * aMaxSqrMagnitude;
  Character* best = nullptr;
  float bestSqr = Mathf::Infinity;
  for (Transform* child : characterHolder->transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    Character* c = go->GetComponent<Character>();
    if (!c || !c->IsEnemy()) continue;
    const Vector3 e = child->position();
    // The direction to the enemy keeps its height while the forward axis is levelled, so a height
    // difference uses up part of the allowed angle.
    if (Vec3::Angle(e - p, f) > aMaxAngle) continue;
    // Height is measured in the viewer's own space, so a tilted viewer tilts the band with it.
    // Exactly -2 is accepted, exactly 0 is not.
    const float localY = eye->InverseTransformPoint(e).y;
    if (localY < -2.0f || localY >= 0.0f) continue;
    const float sqr = Vec3::SqrMagnitude(e - p);
    if (sqr <= bestSqr) {  // equal distance: the later one wins
      bestSqr = sqr;
      best = c;
    }
  }
  // Checking the range once is enough: if the nearest candidate is too far, so are the others.
  return best && bestSqr <= maxSqr ? best : nullptr;
}

void CharacterManager::AllowInputEnemies(bool aState) {
  if (!characterHolder) return;
  for (Transform* child : characterHolder->transform()->children()) {
    GameObject* go = child->gameObject();
    // Inactive enemies are skipped and keep the input state they had.
    if (!go->activeInHierarchy()) continue;
    if (Character* c = go->GetComponent<Character>(); c && c->IsEnemy()) c->AllowInput(aState);
  }
}

void CharacterManager::Reset() {
  maximumAllowedCharacters = 250;
  // Drops only the reference. The "Characters" object is not destroyed here, and the
  // spawnDataLookup and iconMaker hooks stay set.
  characterHolder.reset();
}

}  // namespace gorsan
