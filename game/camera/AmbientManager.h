#pragma once
// The look of a level: a named style from the shared "AmbientStyle" entry applied to the
// render settings, the sun light and the sky dome. The last applied values stay readable.
#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/data/DataTypes.h"

namespace gorsan {

// 8 bits per channel, as the styles store them.
struct AmbientColor32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const AmbientColor32&) const = default;
  static AmbientColor32 From(engine::Color c);
  engine::Color ToColor() const;
};

class AmbientManager {
 public:
  static inline AmbientColor32 sunColor{255, 249, 218, 255};
  static inline float sunIntensity = 0.55f;
  static inline float shadowStrength = 0.5f;
  static inline AmbientColor32 ambientColor{40, 55, 55, 255};
  static inline AmbientColor32 fogColor{177, 170, 156, 255};
  static inline float fogDensity = 0.0025f;
  static inline engine::MaterialPtr skyboxMaterial;  // the dome's own material
  static inline engine::TexturePtr skyboxTexture;
  static inline std::string ambientStyleString;
  static inline DicDictionaryPtr ambientStyle = DicDictionary::Make();

  // Applies the named style; stops with an error at the first missing piece, keeping what was
  // applied before it.
  static void SetAmbientStyle(const std::string& style);
  // Back to the values above (tests).
  static void Reset();
};

}  // namespace gorsan
