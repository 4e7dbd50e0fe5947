#pragma once
// Resources by path. Object templates are builders registered under their path and built once
// on first load; text assets are files below the data folder; other kinds (sound clips,
// textures, sprites, materials) are made by a loader registered for their type and cached by
// path. A missing resource yields none and never throws.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FileRead.h"

namespace engine {

class GameObject;

class Resources {
 public:
  using TemplateBuilder = std::function<void(GameObject* root)>;

  // Object templates. The builder fills an inactive template root named after the last part of
  // the path; Instantiate copies it.
  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static bool HasTemplate(const std::string& path);
  static GameObject* Load(const std::string& path);
  static std::vector<std::string> TemplatePaths();

  // Text assets: `path` + ".txt" (or `path` itself) below the data folder.
  static void SetDataFolder(std::string folder);
  static const std::string& DataFolder();
  static std::optional<std::string> LoadText(const std::string& path);
  // The same, saying why a text that is there could not be read (a folder in its place, no
  // permission); `file` is the file looked at.
  static FileRead ReadText(const std::string& path, std::string* file = nullptr);
  static std::string TextPath(const std::string& path);  // where LoadText looks first
  // The text assets directly in a folder below the data folder ("Shared" -> "Shared/Misc", ...),
  // sorted by name.
  static std::vector<std::string> ListTexts(const std::string& folder);

  // Typed resources: loaders per type, each under a name (a second loader of the same name
  // replaces the first), asked in the order added until one makes the resource; results are
  // cached by path (a null result is cached too). Several content folders can each make their
  // own paths: "Textures/City/..." and "Textures/Sky/..." say, each returning null for others.
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
  template <class T>
  static void SetLoader(Loader<T> loader, const std::string& name = "") {
    Typed& t = TypedFor(typeid(T));
    auto fn = [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); };
    bool replaced = false;
    for (auto& [n, l] : t.loaders)
      if (n == name) {
        l = fn;
        replaced = true;
      }
    if (!replaced) t.loaders.emplace_back(name, fn);
    t.cache.clear();
  }
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadTyped(typeid(T), path));
  }
  // Puts a ready object in the cache under a path (for things made at run time).
  template <class T>
  static void Store(const std::string& path, std::shared_ptr<T> value) {
    TypedFor(typeid(T)).cache[path] = std::move(value);
  }

  // Drops every cached object and built template (templates stay registered).
  static void UnloadAll();
  // Forgets everything, registrations included (tests).
  static void Reset();

 public:  // reached by the loader table only
  struct Typed {
    std::vector<std::pair<std::string, std::function<std::shared_ptr<void>(const std::string&)>>> loaders;
    std::unordered_map<std::string, std::shared_ptr<void>> cache;
  };

 private:
  static Typed& TypedFor(std::type_index t);
  static std::shared_ptr<void> LoadTyped(std::type_index t, const std::string& path);
};

}  // namespace engine
