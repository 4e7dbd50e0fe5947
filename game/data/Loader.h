#pragma once
// Resources by path; each returns none when the resource is missing or of another kind.
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {
class GameObject;
class Texture;
class Material;
class AudioClip;
struct PhysicMaterial;
}  // namespace engine

namespace gorsan {

class Loader {
 public:
  // A new instance of "Prefabs/" + path, named after the part of the path behind the folder.
  static engine::GameObject* LoadSceneObject(const std::string& path);
  static std::shared_ptr<engine::Material> LoadMaterial(const std::string& path);
  static std::shared_ptr<engine::Texture> LoadTexture(const std::string& path);
  static std::optional<std::string> LoadTextFile(const std::string& path) {
    return engine::Resources::LoadText(path);
  }
  static std::shared_ptr<engine::AudioClip> LoadAudio(const std::string& name);
  static std::shared_ptr<engine::PhysicMaterial> LoadPhysicMaterial(const std::string& path);
  template <class T>
  static std::shared_ptr<T> LoadObject(const std::string& path) {
    return engine::Resources::Load<T>(path);
  }
};

}  // namespace gorsan
