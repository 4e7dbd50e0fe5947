#pragma once
// Stays on a corpse in place of the character so that the death animation's events still find
// a receiver; it only logs them.
#include <string>

#include "engine/core/Component.h"

namespace gorsan {

class CharacterAnimationEventCatcher : public engine::Component {
  GORSAN_CLONEABLE(CharacterAnimationEventCatcher)
 public:
  CharacterAnimationEventCatcher() = default;
  void SetAnimation(const std::string& name);
  void ResetAnimation(const std::string& name);
  void PlaySFX(const std::string& name);
  bool OnMessage(std::string_view name, const engine::MessageArg& arg) override;
};

}  // namespace gorsan
