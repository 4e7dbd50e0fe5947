#include "game/services/QLocalization.h"

#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/services/QLocalize.h"

namespace gorsan {

using namespace engine;

namespace {

const std::string* Find(std::string_view key) {
  for (const auto& [k, v] : QLocalization::dictionary)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace

void QLocalization::ParseTable(std::string_view text, std::vector<std::pair<std::string, std::string>>& out) {
  static constexpr std::string_view kSep = " = ";
  std::unordered_set<std::string> seen;
  for (const auto& [k, v] : out) seen.insert(k);
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    size_t sep = line.find(kSep);
    if (sep == std::string_view::npos) continue;  // fewer than two fields
    std::string key(line.substr(0, sep));
    std::string_view rest = line.substr(sep + kSep.size());
    std::string value;
    value.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == 'n') {
        value += '\n';
        ++i;
      } else {
        value += rest[i];
      }
    }
    if (!seen.insert(key).second) {
      Debug::LogWarning("[Localization] Identical keys (" + key + ") found while loading localization");
      continue;
    }
    out.emplace_back(std::move(key), std::move(value));
  }
}

void QLocalization::Load() {
  if (localizationLoaded) return;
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
  localizationLoaded = false;
  Load();
  // Refreshing may register more objects; walk by index over a stable count.
  const size_t n = localizeObjects.size();
  for (size_t i = 0; i < n && i < localizeObjects.size(); ++i)
    if (GameObject* go = localizeObjects[i].get())
      if (QLocalize* q = go->GetComponent<QLocalize>()) q->LoadKey();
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

std::string QLocalization::Get(GameObject* object, std::string_view key) {
  if (object) {
    bool known = false;
    for (const auto& r : localizeObjects) known = known || r.get() == object;
    if (!known) localizeObjects.emplace_back(object);
  }
  return Get(key);
}

void QLocalization::Set(const std::string& key, const std::string& value) {
  if (!localizationLoaded) Load();
  for (auto& [k, v] : dictionary)
    if (k == key) {
      v = value;  // keeps its place in the table
      return;
    }
  dictionary.emplace_back(key, value);
}

void QLocalization::Reset() {
  filePath = "Localization/";
  dictionary.clear();
  localizationLoaded = false;
  currentLanguage = "Example";
  localizeObjects.clear();
}

}  // namespace gorsan
