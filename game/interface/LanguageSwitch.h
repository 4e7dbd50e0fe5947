#pragma once
// Switching the language while the interface stands: the panels were built with the old table's
// texts, so every text that is one of them is swapped for the new table's text of the same key.
// Texts made of several pieces (counts, prices) come right the next time their panel is shown.
#include <string>

namespace engine {
class GameObject;
}

namespace gorsan {

void SwitchLanguage(const std::string& table, engine::GameObject* interfaceRoot);

}  // namespace gorsan
