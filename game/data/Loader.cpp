/*
 * Each load puts a fixed folder in front of the path and asks Resources for the wanted kind. Scene
 * objects are also instantiated, so the caller gets a copy and the name is set on that, not on the
 * loaded template.
 */
#include "game/data/Loader.h"

#include "engine/core/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace gorsan {

engine::GameObject* Loader::LoadSceneObject(const std::string& path) {
  engine::GameObject* original = engine::Resources::Load("Prefabs/" + path);
  if (!original) {
    // Only a missing template is logged; the other loads just hand back what Resources returns.
    engine::Debug::LogWarning("[Loader] No object template Prefabs/" + path);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original);
  if (!copy) return nullptr;
  // The name is the second part of the path: "Enemies/Tank/Red" gives "Tank", and a path without a
  // slash is used whole.
  size_t slash = path.find('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (size_t next = name.find('/'); next != std::string::npos) name = name.substr(0, next);
  copy->name = name;
  return copy;
}

std::shared_ptr<engine::Material> Loader::LoadMaterial(const std::string& path) {
  return engine::Resources::Load<engine::Material>("Materials/" + path);
}

std::shared_ptr<engine::Texture> Loader::LoadTexture(const std::string& path) {
  return engine::Resources::Load<engine::Texture>("Textures/" + path);
}

std::shared_ptr<engine::AudioClip> Loader::LoadAudio(const std::string& name) {
  return engine::Resources::Load<engine::AudioClip>("Audio/" + name);
}

std::shared_ptr<engine::PhysicMaterial> Loader::LoadPhysicMaterial(const std::string& path) {
  return engine::Resources::Load<engine::PhysicMaterial>("PhysicMaterials/" + path);
}

}  // namespace gorsan
