/*
 * Owns a scene object's components and carries activation, messages and lookups through the tree.
 * SetActive changes the object's own flag, UpdateActiveInHierarchy combines it with the parent's
 * state and recurses, and components are woken or disabled on the way. Hooks and message handlers
 * may change the object while it is being walked, so loops go by index or over copies and read the
 * state again.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) {
  name = std::move(n);
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  // Wired by hand instead of through Attach: the transform comes first in the list and counts as
  // awake from the start, so its Awake is not called.
  t->gameObject_ = this;
  t->awake_ = true;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Marks all components while they still exist, before the vector starts destroying them.
  for (auto& c : components_) c->MarkDead();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  World* w = World::Current();
  return w ? w->CreateObject(std::move(name), parent) : nullptr;
}

// On an inactive object the component is only stored; its Awake waits for ActivateComponents.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) {
    raw->awake_ = true;
    raw->Awake();
    // Awake may have deactivated or destroyed the object.
    if (activeInHierarchy_ && raw->IsEnabledSelf() && !raw->pendingDestroy_) raw->SetEffectiveEnabled(true);
  }
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Transform* p = transform_->parent();
  // A root has no parent to hold it back, so it is treated as having an active one.
  UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = activeSelf_ && parentActive && !isTemplate_;
  // With no change here nothing below can change either, so the subtree is skipped: activating a
  // child under an inactive parent ends at this line.
  if (now == activeInHierarchy_) return;
  // Set before the hooks run, so they see the new state.
  activeInHierarchy_ = now;
  if (now) {
    ActivateComponents();
  } else {
    DeactivateComponents();
    if (world_) world_->StopSequencesOfObject(this);
  }
  // Children may be re-parented by a hook; walk a copy.
  std::vector<Transform*> kids = transform_->children();
  // Passes the member and not `now`, because a hook may have switched this object again in the
  // meantime.
  for (Transform* ch : kids) ch->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
  transform_->hasChanged = true;
}

void GameObject::ActivateComponents() {
  // Awake may add components and move the vector's storage, so the size is read again on each
  // turn. The loop ends as soon as a hook deactivates the object.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->pendingDestroy_) continue;
    if (!c->awake_) {
      c->awake_ = true;
      c->Awake();
    }
    if (activeInHierarchy_ && c->IsEnabledSelf()) c->SetEffectiveEnabled(true);
  }
}

void GameObject::DeactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->SetEffectiveEnabled(false);
}

void GameObject::SendMessage(std::string_view msg, const MessageArg& arg, bool requireReceiver) {
  bool handled = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Scripts that are disabled or inactive get no messages; other components get them regardless.
    if (auto* b = c->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
    // The call is made even after an earlier component handled the message, so all receivers hear
    // it.
    handled |= c->OnMessage(msg, arg);
  }
  if (!handled && requireReceiver)
    Debug::LogError("SendMessage " + std::string(msg) + " has no receiver on " + name + "!");
}

void GameObject::BroadcastMessage(std::string_view msg, const MessageArg& arg) {
  if (!activeInHierarchy_) return;
  SendMessage(msg, arg);
  // A copy, since a handler may re-parent children during the walk.
  std::vector<Transform*> kids = transform_->children();
  for (Transform* ch : kids) ch->gameObject()->BroadcastMessage(msg, arg);
}

void GameObject::SendMessageUpwards(std::string_view msg, const MessageArg& arg) {
  for (Transform* t = transform_; t; t = t->parent()) t->gameObject()->SendMessage(msg, arg);
}

GameObject* GameObject::Find(std::string_view n) {
  World* w = World::Current();
  return w ? w->Find(n) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  World* w = World::Current();
  return w ? w->FindWithTag(t) : nullptr;
}

void GameObject::FindGameObjectsWithTag(std::string_view t, std::vector<GameObject*>& out) {
  if (World* w = World::Current()) w->FindGameObjectsWithTag(t, out);
}

}  // namespace engine
