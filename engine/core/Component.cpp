/*
 * Decides when a component counts as switched on and runs OnEnable and OnDisable at the changes.
 * GameObject and EnabledChanged both go through SetEffectiveEnabled, so the hooks alternate.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_ && gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
  return effectiveEnabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::EnabledChanged() {
  // On an inactive object only the component's own flag changes; GameObject reads it when it
  // activates the component.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awake_ || pendingDestroy_) return;
  SetEffectiveEnabled(IsEnabledSelf());
}

void Component::SetEffectiveEnabled(bool on) {
  if (on == effectiveEnabled_) return;
  // Updated before the hooks, so a nested call with the same value returns early instead of
  // running the hook twice.
  effectiveEnabled_ = on;
  auto* b = AsBehaviour();
  World* w = gameObject_ ? gameObject_->world() : nullptr;
  if (on) {
    if (b && w) w->ListBehaviour(b);
    OnEnable();
  } else {
    if (b && w) w->UnlistBehaviour(b);
    OnDisable();
  }
}

}  // namespace engine
