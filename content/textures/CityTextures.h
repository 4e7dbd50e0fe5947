#pragma once
// Procedural textures for the city. Each call makes a new texture from a seed; the same seed
// gives the same pixels. RegisterCityTextures() puts the standard ones under "Textures/City/...".
#include <cstdint>

#include "engine/render/Texture.h"

namespace content {

// A facade tile: wall colour with rows of windows (some lit); `floors` x `columns` windows.
engine::TexturePtr FacadeTexture(engine::Color wall, int floors = 4, int columns = 3,
                                 uint32_t seed = 1, int size = 128);
// Asphalt with a dashed centre line and solid edge lines along V.
engine::TexturePtr RoadTexture(int size = 128, uint32_t seed = 2);
// Square paving slabs.
engine::TexturePtr PavementTexture(int size = 128, uint32_t seed = 3);
engine::TexturePtr GrassTexture(int size = 128, uint32_t seed = 4);
// Brushed metal panels with rivets.
engine::TexturePtr MetalTexture(int size = 128, uint32_t seed = 5);
// A soft round dot for particles (white, alpha falling off to the edge).
engine::TexturePtr SoftDotTexture(int size = 64);
// A vertical sky gradient, usable as a panorama.
engine::TexturePtr SkyGradientTexture(engine::Color top, engine::Color horizon,
                                      engine::Color ground, int height = 128);

// Registers a loader for engine::Texture: "Textures/City/Facade0".."Facade5", "Road",
// "Pavement", "Grass", "Metal", "SoftDot". Other paths yield none.
void RegisterCityTextures();

}  // namespace content
