/*
 * Creates and copies materials, drawing a fresh id from one counter for each object, so a copy
 * never shares a batch id with its source.
 */
#include "engine/render/Material.h"


namespace engine {

static uint32_t NextMaterialId() {
  static uint32_t next = 1;
  return next++;
}

Material::Material(std::string n) : name(std::move(n)), id_(NextMaterialId()) {}

// Fields are listed by hand: one added to the class but not here would fall back to its default in
// copies. The texture itself stays shared.
Material::Material(const Material& o)
    : name(o.name), color(o.color), mainTexture(o.mainTexture),
      mainTextureOffset(o.mainTextureOffset), mainTextureScale(o.mainTextureScale),
      emissionColor(o.emissionColor), blendMode(o.blendMode), alphaCutoff(o.alphaCutoff),
      lit(o.lit), flatShading(o.flatShading), fog(o.fog), doubleSided(o.doubleSided),
      depthWrite(o.depthWrite), renderQueue(o.renderQueue), id_(NextMaterialId()) {}

MaterialPtr Material::Create(std::string name, Color color, TexturePtr texture) {
  auto m = std::make_shared<Material>(std::move(name));
  m->color = color;
  m->mainTexture = std::move(texture);
  return m;
}

MaterialPtr Material::Copy() const {
  auto m = std::make_shared<Material>(*this);
  m->name = name + " (Instance)";
  return m;
}

// One object for all callers, so editing it changes everything that uses it.
const MaterialPtr& Material::Default() {
  static MaterialPtr m = Create("Default-Material", Color(0.8f, 0.8f, 0.8f, 1.0f));
  return m;
}

}  // namespace engine
