/*
 * Holds the current table in memory and answers lookups by key. set_language loads the new table
 * and then has each registered object's QLocalize look up its key again. Objects register through
 * the Get overload that takes one, and destroyed ones are dropped from the list at a switch or
 * when a new one is added. A missing table or key shows up as the key itself, with a warning.
 */
#include "game/services/QLocalization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/services/LanguageTable.h"
#include "game/services/QLocalize.h"

namespace gorsan {

using namespace engine;

namespace {

const std::string* Find(std::string_view key) {
  // A linear search, because the dictionary is a vector that keeps file order.
  for (const auto& [k, v] : QLocalization::dictionary)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace

void QLocalization::ParseTable(std::string_view text, std::vector<std::pair<std::string, std::string>>& out) {
  ParseLanguageTable(text, out);
}

void QLocalization::Load() {
  if (localizationLoaded) return;
  // Cleared before the read: if the resource is missing, the dictionary stays empty and
  // localizationLoaded false, so Get returns keys rather than texts of the previous language.
  dictionary.clear();
  auto text = Resources::LoadText(filePath + currentLanguage);
  if (!text) {
    Debug::LogWarning("[Localization] Localization not found: " + filePath + currentLanguage);
    return;
  }
  ParseTable(*text, dictionary);
  localizationLoaded = true;
}

void QLocalization::set_language(const std::string& name) {
  currentLanguage = name;
  // Without this, Load would return at once and keep the old table.
  localizationLoaded = false;
  Load();
  DropGone();
  // Refreshing may register more objects; walk by index over a stable count.
  const size_t n = localizeObjects.size();
  // An index survives the vector growing during LoadKey, where an iterator might not. Objects
  // added meanwhile are not visited, and the second bound covers the list getting shorter.
  for (size_t i = 0; i < n && i < localizeObjects.size(); ++i)
    if (GameObject* go = localizeObjects[i].get())
      if (QLocalize* q = go->GetComponent<QLocalize>()) q->LoadKey();
}

void QLocalization::DropGone() {
  // Labels of a scene that is gone: the list holds what can still be shown, not every label made.
  std::erase_if(localizeObjects, [](const Ref<GameObject>& ref) { return !ref; });
}

std::string QLocalization::Get(std::string_view key) {
  if (!localizationLoaded) {
    Debug::LogWarning("[Localization] Localization hasn't been loaded yet.");
    return std::string(key);
  }
  if (const std::string* v = Find(key)) return *v;
  Debug::LogWarning("[Localization] Could not find the key " + std::string(key));
  return std::string(key);
}

// A null object is only a lookup; a known one is not added twice, so it is refreshed once per
// language change.
std::string QLocalization::Get(GameObject* object, std::string_view key) {
  if (object) {
    bool known = false;
    for (const auto& r : localizeObjects) known = known || r.get() == object;
    if (!known) {
      // Runs only when a new object joins, which keeps the list from growing with dead entries
      // from scene to scene.
      DropGone();
      localizeObjects.emplace_back(object);
    }
  }
  return Get(key);
}

void QLocalization::Set(const std::string& key, const std::string& value) {
  // Loads first, since a later Load would clear the dictionary and lose the new entry.
  if (!localizationLoaded) Load();
  for (auto& [k, v] : dictionary)
    if (k == key) {
      v = value;  // keeps its place in the table
      return;
    }
  dictionary.emplace_back(key, value);
}

// Returns to the initial values without loading; the next set_language, Load or Set reads a table.
void QLocalization::Reset() {
  filePath = "Localization/";
  dictionary.clear();
  localizationLoaded = false;
  currentLanguage = "Example";
  localizeObjects.clear();
}

}  // namespace gorsan
