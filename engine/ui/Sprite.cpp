/*
 * Names become shared sprites and atlases through one process-wide library. A lookup tries the
 * cache, then runs the matching recipe and caches the result, even a null one. Registering a name
 * drops what was cached under exactly that name, so the next lookup runs a recipe again. Storing a
 * sprite writes the cache directly and needs no recipe.
 */
#include "engine/ui/Sprite.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct Library {
  std::vector<std::pair<std::string, Sprites::Recipe>> recipes;
  std::unordered_map<std::string, Sprites::AtlasRecipe> atlasRecipes;
  std::unordered_map<std::string, SpritePtr> cache;       // null: asked for and missing
  std::unordered_map<std::string, SpriteAtlasPtr> atlases;
};

Library& Lib() {
  static Library l;
  return l;
}

// An exact key wins at once; otherwise the longest key that ends in "/" and starts the name does:
// with "Icons/" and "Icons/Big/" registered, "Icons/Big/Star" takes the second. The pointer leads
// into the vector, so it holds only until the next registration.
const Sprites::Recipe* RecipeFor(const std::string& name) {
  const Sprites::Recipe* best = nullptr;
  size_t bestLen = 0;
  for (const auto& [key, recipe] : Lib().recipes) {
    if (key == name) return &recipe;
    if (!key.empty() && key.back() == '/' && name.rfind(key, 0) == 0 && key.size() > bestLen) {
      best = &recipe;
      bestLen = key.size();
    }
  }
  return best;
}

}  // namespace

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
  for (const auto& s : sprites)
    if (s && s->name == spriteName) return s;
  return nullptr;
}

void Sprites::RegisterRecipe(std::string name, Recipe recipe) {
  Lib().cache.erase(name);
  Lib().recipes.emplace_back(std::move(name), std::move(recipe));
}

void Sprites::RegisterAtlas(std::string name, AtlasRecipe recipe) {
  Lib().atlases.erase(name);
  Lib().atlasRecipes[std::move(name)] = std::move(recipe);
}

SpritePtr Sprites::Get(std::string_view nameView) {
  std::string name(nameView);
  auto& cache = Lib().cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  SpritePtr s;
  if (const Recipe* r = RecipeFor(name)) s = (*r)(name);
  if (!s) Debug::LogWarning("[Sprites] No sprite named " + name);
  // Written by name once the recipe has returned, with no iterator held across the call, because a
  // recipe may itself call Get and rehash the map.
  cache[name] = s;
  return s;
}

SpriteAtlasPtr Sprites::GetAtlas(std::string_view nameView) {
  std::string name(nameView);
  auto& atlases = Lib().atlases;
  if (auto it = atlases.find(name); it != atlases.end()) return it->second;
  SpriteAtlasPtr a;
  if (auto it = Lib().atlasRecipes.find(name); it != Lib().atlasRecipes.end()) a = it->second(name);
  if (!a) Debug::LogWarning("[Sprites] No atlas named " + name);
  atlases[name] = a;
  return a;
}

void Sprites::Store(SpritePtr sprite) {
  if (sprite) Lib().cache[sprite->name] = sprite;
}

void Sprites::InstallResourceLoader() {
  Resources::SetLoader<Sprite>([](const std::string& path) { return Sprites::Get(path); });
}

void Sprites::Reset() { Lib() = Library{}; }

}  // namespace engine
