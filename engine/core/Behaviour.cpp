/*
 * Gives scripts their enabled switch, coroutines and delayed calls. No timer state is kept here:
 * requests go to the World of the owning game object, with this behaviour as the key. Without an
 * object or a world, requests are dropped and queries answer false.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the call, because EnabledChanged reads the new value back through IsEnabledSelf.
  enabled_ = on;
  EnabledChanged();
}

SequenceHandle Behaviour::StartCoroutine(Sequence sequence) {
  GameObject* go = gameObject();
  // Needs an object that is active along with all its ancestors, since deactivation stops its
  // sequences. Otherwise the caller gets a warning and an empty handle.
  if (!go || !go->activeInHierarchy() || !go->world()) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                      (go ? go->name : std::string("?")) + "' is inactive");
    return {};
  }
  return go->world()->StartSequence(this, std::move(sequence));
}

void Behaviour::StopCoroutine(SequenceHandle h) {
  if (GameObject* go = gameObject(); go && go->world()) go->world()->StopSequence(h);
}

void Behaviour::StopAllCoroutines() {
  if (GameObject* go = gameObject(); go && go->world()) go->world()->StopSequencesOf(this);
}

// Differs from InvokeRepeating only in passing a repeat rate of 0.
void Behaviour::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  if (GameObject* go = gameObject(); go && go->world())
    go->world()->AddInvoke(this, name, seconds, 0.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float seconds, float repeatRate,
                                std::function<void()> fn) {
  if (GameObject* go = gameObject(); go && go->world())
    go->world()->AddInvoke(this, name, seconds, repeatRate, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) {
  if (GameObject* go = gameObject(); go && go->world()) go->world()->CancelInvoke(this, &name);
}

void Behaviour::CancelInvoke() {
  // A null name stands for every pending call of this behaviour, where the overload above passes
  // one name to match.
  if (GameObject* go = gameObject(); go && go->world()) go->world()->CancelInvoke(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
  GameObject* go = gameObject();
  return go && go->world() && go->world()->IsInvoking(this, &name);
}

bool Behaviour::IsInvoking() const {
  GameObject* go = gameObject();
  return go && go->world() && go->world()->IsInvoking(this, nullptr);
}

}  // namespace engine
