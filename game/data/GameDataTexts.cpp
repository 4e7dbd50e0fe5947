#include "game/data/GameDataTexts.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace gorsan {

using engine::Resources;

namespace {
Data::NamedText Required(const std::string& name) {
  auto text = Resources::LoadText(name);
  if (!text) throw DataTextError("Missing data text " + Resources::TextPath(name));
  return {Resources::TextPath(name), *text};
}
}  // namespace

Data::NamedText GameDataTexts::Globals() { return Required("Globals"); }

std::vector<Data::NamedText> GameDataTexts::SharedParts() {
  std::vector<Data::NamedText> parts;
  for (const std::string& part : Resources::ListTexts("Shared")) parts.push_back(Required(part));
  if (parts.empty()) throw DataTextError("No shared data texts in " + Resources::DataFolder() + "/Shared");
  return parts;
}

void GameDataTexts::Load() { Data::Initialize(Globals(), SharedParts()); }

bool GameDataTexts::EnsureLoaded() {
  if (Data::Shared) return true;
  try {
    Load();
  } catch (const DataTextError& e) {
    engine::Debug::LogError(std::string("[GameDataTexts] ") + e.what());
    return false;
  }
  return true;
}

}  // namespace gorsan
