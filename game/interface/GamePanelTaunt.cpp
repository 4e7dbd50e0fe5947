// A boss's taunt on the HUD: his name and the line, long enough to read, then faded out.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/interface/GamePanel.h"
#include "game/interface/QTweenAlpha.h"
#include "game/services/QLocalization.h"

namespace gorsan {

namespace {
constexpr float kFadeSeconds = 0.6f;
}  // namespace

float GamePanel::TauntSeconds(const std::string& aLine) {
  // About reading speed: a short jeer still stays a moment, a long one not past the next.
  return std::clamp(2.0f + 0.06f * float(aLine.size()), 3.5f, 6.0f);
}

void GamePanel::ShowTaunt(const std::string& aBossType, const std::string& aLine) {
  if (!taunt || aLine.empty()) return;
  const std::string key = aBossType + "Name";
  const std::string name = QLocalization::Get(key);
  // A table without the boss's name shows the line alone.
  if (tauntSpeaker) tauntSpeaker->text = name == key ? std::string() : name;
  if (tauntLine) tauntLine->text = aLine;
  tauntTimer = TauntSeconds(aLine);
  taunt->SetActive(true);
  if (auto* fade = taunt->GetComponent<QTweenAlpha>()) {
    fade->startDelay = tauntTimer - kFadeSeconds;
    fade->duration = kFadeSeconds;
    fade->set_enabled(false);
    fade->set_enabled(true);
  }
}

void GamePanel::UpdateTaunt() {
  if (tauntTimer <= 0.0f) return;
  // Real seconds: bullet time must not hold a line on screen for half a minute.
  tauntTimer -= engine::Time::unscaledDeltaTime;
  if (tauntTimer <= 0.0f && taunt) taunt->SetActive(false);
}

}  // namespace gorsan
