/*
 * Instantiates a template from the Prefabs resources and names the copy after part of its path.
 */
#include "game/startup/Loader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

engine::GameObject* Loader::LoadSceneObject(const std::string& path) {
  engine::GameObject* original = engine::Resources::Load("Prefabs/" + path);
  if (!original) {
    engine::Debug::LogWarning("[Loader] No object template Prefabs/" + path);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original);
  if (!copy) return nullptr;
  size_t slash = path.find('/');
  // Keeps the piece between the first two slashes: "A/B/C" gives "B", and a plain "A" stays whole.
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (size_t next = name.find('/'); next != std::string::npos) name = name.substr(0, next);
  copy->name = name;
  return copy;
}
