/*
 * Finds game resources by path: template objects built in code, text files under a data folder,
 * and typed values made by loaders. Templates and typed values are made on the first request and
 * then kept, while text is read from disk each time. The tables are static and shared by all
 * callers, and nothing here locks them. UnloadAll forgets what was made but keeps the means to
 * make it again; Reset forgets those too.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct TemplateEntry {
  Resources::TemplateBuilder builder;
  Ref<GameObject> built;  // per world: a new world builds again
  World* builtIn = nullptr;
};

struct ResourceState {
  std::unordered_map<std::string, TemplateEntry> templates;
  std::string dataFolder = "data";
};

// Built on first use, so code that registers templates during static initialisation finds it
// ready.
ResourceState& State() {
  static ResourceState s;
  return s;
}

// Declared here and defined at the end, so the functions between can use it.
std::unordered_map<std::type_index, std::unique_ptr<Resources::Typed>>& TypedTable();

}  // namespace

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  TemplateEntry& e = State().templates[path];
  e.builder = std::move(builder);
  // A new builder makes the old result stale; the next Load builds again.
  e.built.reset();
  e.builtIn = nullptr;
}

bool Resources::HasTemplate(const std::string& path) {
  return State().templates.count(path) > 0;
}

GameObject* Resources::Load(const std::string& path) {
  auto& t = State().templates;
  auto it = t.find(path);
  World* w = World::Current();
  if (it == t.end() || !w) return nullptr;
  TemplateEntry& e = it->second;
  // The world must match too, or a template from an earlier world would be handed out in this one.
  if (e.built && e.builtIn == w) return e.built.get();
  // The object is named after the last part of the path: "props/street/Lamp" gives "Lamp".
  size_t slash = path.find_last_of('/');
  GameObject* root = w->CreateTemplate(slash == std::string::npos ? path : path.substr(slash + 1));
  root->dontDestroyOnLoad = true;  // built once per world, whatever scene asked first
  // The entry is filled in only after the builder returns, so a builder must not load its own
  // path: it would start itself again without end. Loading other templates is fine, as map entries
  // stay in place when the map grows.
  e.builder(root);
  e.built = Ref<GameObject>(root);
  e.builtIn = w;
  return root;
}

// The paths come in the map's order, which is unspecified; sort them where order matters.
std::vector<std::string> Resources::TemplatePaths() {
  std::vector<std::string> out;
  for (const auto& [k, v] : State().templates) out.push_back(k);
  return out;
}

void Resources::SetDataFolder(std::string folder) { State().dataFolder = std::move(folder); }
const std::string& Resources::DataFolder() { return State().dataFolder; }

std::string Resources::TextPath(const std::string& path) {
  return State().dataFolder + "/" + path + ".txt";
}

// A missing file and a failed read both give nullopt; ReadText keeps them apart.
std::optional<std::string> Resources::LoadText(const std::string& path) {
  FileRead read = ReadText(path);
  if (!read.ok()) return std::nullopt;
  return std::move(read.text);
}

FileRead Resources::ReadText(const std::string& path, std::string* file) {
  // Set before the search, so the caller has a name to report even when nothing is found.
  if (file) *file = TextPath(path);
  // Paths come from the game's own data; refuse anything that climbs out of the data folder.
  if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) return FileRead{};
  // With the default folder, "levels/one" tries "data/levels/one.txt", then "data/levels/one"; the
  // second lets a path bring its own extension.
  for (const std::string& candidate : {TextPath(path), State().dataFolder + "/" + path}) {
    FileRead read = ReadWholeFile(candidate);
    // Only a missing file leads to the next candidate. Another failure is returned as it is, so
    // the fallback cannot hide it.
    if (read.status == FileRead::Status::Missing) continue;
    if (file) *file = candidate;
    return read;
  }
  return FileRead{};
}

std::vector<std::string> Resources::ListTexts(const std::string& folder) {
  std::vector<std::string> out;
  if (folder.find("..") != std::string::npos) return out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(State().dataFolder + "/" + folder, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".txt") continue;
    // Names leave out ".txt", since ReadText adds it again.
    out.push_back(folder + "/" + e.path().stem().string());
  }
  // Directory order is unspecified; sorting gives the same list on each machine.
  std::sort(out.begin(), out.end());
  return out;
}

Resources::Typed& Resources::TypedFor(std::type_index t) {
  auto& table = TypedTable();
  auto it = table.find(t);
  // The first request for a type makes an empty entry, so callers need no check for unknown types.
  if (it == table.end()) it = table.emplace(t, std::make_unique<Typed>()).first;
  return *it->second;
}

std::shared_ptr<void> Resources::LoadTyped(std::type_index t, const std::string& path) {
  Typed& typed = TypedFor(t);
  auto it = typed.cache.find(path);
  if (it != typed.cache.end()) return it->second;
  std::shared_ptr<void> v;
  // Loaders run in the order they are stored, and the first result that is not null wins.
  for (size_t i = 0; i < typed.loaders.size() && !v; ++i) v = typed.loaders[i].second(path);
  // A null result is kept as well, so a failed path is not tried again until the cache is cleared.
  typed.cache.emplace(path, v);
  return v;
}

void Resources::UnloadAll() {
  // Only the cache's share goes; values still held elsewhere live on, and the loaders stay.
  for (auto& [k, v] : TypedTable()) v->cache.clear();
  for (auto& [k, e] : State().templates) {
    e.built.reset();
    e.builtIn = nullptr;
  }
}

// Loaders and builders must be registered again afterwards. The data folder stays as set, and
// references from TypedFor are no longer valid.
void Resources::Reset() {
  TypedTable().clear();
  State().templates.clear();
}

namespace {
std::unordered_map<std::type_index, std::unique_ptr<Resources::Typed>>& TypedTable() {
  static std::unordered_map<std::type_index, std::unique_ptr<Resources::Typed>> table;
  return table;
}
}  // namespace

}  // namespace engine
