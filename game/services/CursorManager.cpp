/*
 * Passes the flag and its inverse to the engine in one call, unless GameData::mobile is set.
 */
#include "game/services/CursorManager.h"

#include "engine/core/Application.h"
#include "game/data/GameData.h"

namespace gorsan {

void CursorManager::SetCursor(bool state) {
  if (GameData::mobile) return;
  engine::Application::SetCursor(state, !state);
}

}  // namespace gorsan
