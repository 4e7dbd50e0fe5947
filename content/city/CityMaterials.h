#pragma once
// The few shared materials of the city (so it batches) and the building atlas: cells of facade
// pieces in several wall colours, roofs and plain colours for vertex-coloured props.
#include "content/city/CityMesh.h"
#include "engine/render/Material.h"

namespace content::city {

enum class Cell {
  Wall, Window, WindowLit, Blinds, Shop, Door, Glass, GlassLit, Ledge, Garage,
};
enum class Roof { Gravel, Tar, Concrete, Metal };

constexpr int kWallColours = 12;

// UVs of one atlas cell (bottom-left, top-right), a little inside its edges.
FaceUV AtlasCell(int wallColour, Cell cell);
FaceUV AtlasRoof(Roof roof);
// Plain white: props take their colour from their vertices.
FaceUV AtlasWhite();

struct CityMaterials {
  engine::MaterialPtr atlas;     // buildings and props
  engine::MaterialPtr road;
  engine::MaterialPtr pavement;
  engine::MaterialPtr grass;
  engine::MaterialPtr water;
  engine::MaterialPtr glow;      // lamp bulbs, lit signs
  engine::MaterialPtr concrete;  // military base, quay
};

// Made once and shared by every build of the city.
const CityMaterials& Materials();

}  // namespace content::city
