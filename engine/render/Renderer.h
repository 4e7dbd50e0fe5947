#pragma once
// Base of everything drawn in the 3D scene: material, enabled flag, world bounds and the
// visible/invisible notifications to the object's behaviours.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

enum class RendererKind { Mesh, Sprite, Trail, Line };

class Renderer : public Component {
 public:
  RendererKind rendererKind() const { return kind_; }
  ~Renderer() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }

  // The shared material (changing it changes every renderer using it).
  const MaterialPtr& sharedMaterial() const { return material_; }
  void set_sharedMaterial(MaterialPtr m);
  // This renderer's own copy, made on first use: changing it changes only this object.
  Material* material();
  void set_material(MaterialPtr m) { set_sharedMaterial(std::move(m)); }

  // World-space bounds of what is drawn.
  virtual Bounds bounds() const = 0;
  // Seen by any camera in the last rendered frame.
  bool isVisible() const { return visible_; }

  bool castShadows = false;     // kept for game code; the renderer draws no shadow maps
  bool receiveShadows = false;
  int sortingOrder = 0;         // among transparent and 2D renderers: higher drawn later

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap&) override;

  // Internal to the renderer.
  int registryIndex = -1;
  bool visibleThisFrame = false;
  void SetVisible(bool on);

 protected:
  explicit Renderer(RendererKind kind = RendererKind::Mesh);
  Renderer(const Renderer& o);
  virtual void Register();
  virtual void Unregister();

 private:
  MaterialPtr material_;
  bool ownsMaterial_ = false;
  bool enabled_ = true;
  bool visible_ = false;
  RendererKind kind_;
};

}  // namespace engine
