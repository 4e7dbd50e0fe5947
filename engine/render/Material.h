#pragma once
// How a surface looks: colour, texture with offset and scale, emission, transparency.
// Shared by default (batched together); Renderer::material() makes a per-object copy.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Opaque, Cutout, Transparent, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(std::string name = "Material");
  Material(const Material& o);
  Material& operator=(const Material&) = delete;

  static MaterialPtr Create(std::string name = "Material", Color color = Color::White(),
                            TexturePtr texture = nullptr);
  MaterialPtr Copy() const;
  // The material every new renderer starts with.
  static const MaterialPtr& Default();

  std::string name;
  Color color = Color::White();
  TexturePtr mainTexture;
  Vector2 mainTextureOffset{0, 0};
  Vector2 mainTextureScale{1, 1};
  Color emissionColor = Color::Black();  // added after lighting
  BlendMode blendMode = BlendMode::Opaque;
  float alphaCutoff = 0.5f;
  bool lit = true;           // false: colour and texture as they are (sky, effects, decals)
  bool flatShading = true;   // face normals: the low-poly look
  bool fog = true;
  bool doubleSided = false;
  bool depthWrite = true;    // transparent materials usually turn it off
  int renderQueue = 0;       // within a pass: lower first

  // Unique per material object; batches group on it.
  uint32_t id() const { return id_; }
  bool IsTransparent() const { return blendMode == BlendMode::Transparent || blendMode == BlendMode::Additive; }

 private:
  uint32_t id_;
};

}  // namespace engine
