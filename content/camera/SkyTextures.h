#pragma once
// Sky panoramas (equirectangular, zenith in the top row) for the ambient styles, stored as
// "Textures/World/Skybox" + name + "_Texture".
#include <string>

#include "engine/render/Texture.h"

namespace content {

// "Day", "Dawn", "Dusk", "Overcast", "Storm", "Night", newly painted; null for another name.
engine::TexturePtr SkyTexture(const std::string& name);
// Makes "Textures/World/Skybox" + name + "_Texture" load the painted sky.
void RegisterSkyTextures();

}  // namespace content
