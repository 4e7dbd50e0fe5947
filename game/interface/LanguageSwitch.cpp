#include "game/interface/LanguageSwitch.h"

#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/services/QLocalization.h"

namespace gorsan {

void SwitchLanguage(const std::string& table, engine::GameObject* interfaceRoot) {
  if (table == QLocalization::language() && QLocalization::localizationLoaded) return;
  // Text to key under the old table; the first key with a text wins, as in the table itself.
  std::unordered_map<std::string, std::string> keyOfText;
  keyOfText.reserve(QLocalization::dictionary.size());
  for (const auto& [key, text] : QLocalization::dictionary) keyOfText.emplace(text, key);
  QLocalization::set_language(table);
  engine::Debug::Log("[LanguageSwitch] Language set to: " + QLocalization::language());
  if (!interfaceRoot || !QLocalization::localizationLoaded) return;
  std::vector<engine::Text*> texts;
  interfaceRoot->GetComponentsInChildren(texts, true);
  for (engine::Text* t : texts) {
    auto it = keyOfText.find(t->text);
    if (it != keyOfText.end()) t->text = QLocalization::Get(it->second);
  }
}

}  // namespace gorsan
