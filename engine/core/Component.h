#pragma once
// Components live on scene objects. Every component can clone itself so that copying an object
// copies its whole tree.
#include <any>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class Behaviour;
class Collision;
class Collider;

// Maps originals to their copies while an object tree is cloned, so a component can point its
// references into the new tree.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  template <class T>
  T* Find(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

using MessageArg = std::any;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  bool CompareTag(std::string_view tag) const;

  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a whole tree is cloned: re-point references to objects of the copied tree.
  virtual void OnCloned(const CloneMap&) {}

  // Lifecycle hooks every component gets (engine components react to activation here).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Components that can be switched off on their own (behaviours, colliders, renderers).
  virtual bool IsEnabledSelf() const { return true; }
  // This component as a script, else null: what dynamic_cast<Behaviour*> says, at the price of
  // a call (contacts ask it of every component of both objects each step).
  virtual Behaviour* AsBehaviour() { return nullptr; }
  // A message sent by name to the object; return true when handled.
  virtual bool OnMessage(std::string_view, const MessageArg&) { return false; }

  bool isActiveAndEnabled() const;
  bool IsAwake() const { return awake_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

 protected:
  Component() = default;
  Component(const Component& o) : Object(o) {}
  // Call when the own enabled flag changes; runs OnEnable/OnDisable as the state requires.
  void EnabledChanged();

 private:
  friend class GameObject;
  friend class World;
  void SetEffectiveEnabled(bool on);
  GameObject* gameObject_ = nullptr;
  bool awake_ = false;
  bool effectiveEnabled_ = false;  // OnEnable ran and OnDisable did not since
  bool pendingDestroy_ = false;
};

// Copying via the copy constructor; every concrete component says `GORSAN_CLONEABLE(Type)`.
#define GORSAN_CLONEABLE(Type)                                        \
 public:                                                              \
  std::unique_ptr<::engine::Component> Clone() const override {       \
    return std::make_unique<Type>(*this);                             \
  }

}  // namespace engine
