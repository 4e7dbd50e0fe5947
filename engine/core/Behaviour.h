#pragma once
// The base of every script: an enabled flag, the per-frame hooks, timed sequences and delayed
// calls by name.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {

class Collider;
class Collision;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }
  Behaviour* AsBehaviour() final { return this; }

  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Timed sequences: run at once up to their first wait; stop with this object.
  SequenceHandle StartCoroutine(Sequence sequence);
  void StopCoroutine(SequenceHandle handle);
  void StopAllCoroutines();

  // Delayed calls by name on scaled time.
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float seconds, float repeatRate,
                       std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  bool HasStarted() const { return started_; }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

 private:
  friend class World;
  bool enabled_ = true;
  bool started_ = false;
  int updateIndex_ = -1;  // slot in the world's update list, -1 when not listed
  int startIndex_ = -1;   // slot in the world's pending-start list
};

using MonoBehaviour = Behaviour;

}  // namespace engine
