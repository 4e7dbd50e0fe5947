#pragma once
// Sky panoramas (equirectangular, zenith in the top row) for the ambient styles, stored as
// "Textures/World/Skybox" + name + "_Texture".
#include <string>

#include "engine/render/Texture.h"

namespace content {

// "Day", "Dawn", "Dusk", "Overcast", "Storm", "Night"; null for another name.
engine::TexturePtr SkyTexture(const std::string& name);
// Puts every sky in the resource cache (again, after a cache reset).
void StoreSkyTextures();

}  // namespace content
