#pragma once
// The rules behind the map's icons, apart from the objects that show them: which icon a new
// thing gets, how icons stack, and where a thing off the minimap points from its rim.
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace gorsan {

// The icon name for a new thing of `type` while the running mission hunts `missionTarget`:
// "Target" for what the mission asks for, "Safe" for safes once they are on the map, else the
// type itself. Empty: the thing gets no icon (drinks before they are bought).
struct MapIconQuery {
  std::string_view type;
  std::string_view missionTarget;
  bool isVehicle = false;
  bool safesBought = false;   // ShopItem8
  bool drinksBought = false;  // ShopItem11
};
std::string MapIconName(const MapIconQuery& query);

// The next icon's height above the map plane: later icons lie above earlier ones; back to 1
// after 99 so icons stay within the map camera's depth.
float NextMapIconDepth(float depth);

// A rim pointer of the minimap: hidden while the thing is within the view radius (the map shows
// the thing itself), else its angle in degrees clockwise from the followed thing's forward.
struct RimPointer {
  bool shown = false;
  float angle = 0.0f;
  float distance = 0.0f;
};
RimPointer RimPointerFor(engine::Vector3 item, engine::Vector3 target, engine::Vector3 targetForward,
                         engine::Vector3 targetRight, float viewRadius);

}  // namespace gorsan
