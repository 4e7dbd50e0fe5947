/*
 * Ties a drawable component to the global registry and tracks whether its material is private and
 * whether it was last seen. Enabling registers it; disabling unregisters it and reports it
 * invisible if it was visible. While it is registered, the render module calls SetVisible() after
 * drawing when visibility has changed.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Renderer::Renderer(RendererKind kind) : material_(Material::Default()), kind_(kind) {}

// A copy shares the material; if the original had its own, the copy makes its own on first use.
Renderer::Renderer(const Renderer& o)
    : Component(o), castShadows(o.castShadows), receiveShadows(o.receiveShadows),
      sortingOrder(o.sortingOrder), material_(o.material_), enabled_(o.enabled_), kind_(o.kind_) {}

// A virtual call in a destructor runs this class's Unregister(), not an override. If the slot is
// already -1 it does nothing.
Renderer::~Renderer() { Unregister(); }

void Renderer::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EnabledChanged();
}

void Renderer::set_sharedMaterial(MaterialPtr m) {
  // Null falls back to the default, so material_ can be dereferenced unchecked. Clearing
  // ownsMaterial_ makes the next material() call copy again instead of editing the caller's
  // material.
  material_ = m ? std::move(m) : Material::Default();
  ownsMaterial_ = false;
}

Material* Renderer::material() {
  if (!ownsMaterial_) {
    material_ = material_->Copy();
    ownsMaterial_ = true;
  }
  return material_.get();
}

void Renderer::OnEnable() { Register(); }

void Renderer::OnDisable() {
  Unregister();
  SetVisible(false);
}

void Renderer::OnCloned(const CloneMap&) {}

void Renderer::Register() { RenderRegistry::Add(RenderRegistry::renderers, this, registryIndex); }
void Renderer::Unregister() {
  RenderRegistry::Remove(RenderRegistry::renderers, this, registryIndex);
}

void Renderer::SetVisible(bool on) {
  // Behaviours hear only about changes, not about each frame.
  if (visible_ == on) return;
  visible_ = on;
  GameObject* go = gameObject();
  if (!go) return;
  // Index loop: a callback may add components.
  const auto& comps = go->components();
  for (size_t i = 0; i < comps.size(); ++i) {
    auto* b = comps[i]->AsBehaviour();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (on)
      b->OnBecameVisible();
    else
      b->OnBecameInvisible();
  }
}

}  // namespace engine
