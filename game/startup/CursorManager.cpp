/*
 * Passes the cursor state and its opposite to the application, except on mobile.
 */
#include "game/startup/CursorManager.h"

#include "engine/core/Application.h"
#include "game/startup/GameData.h"

void CursorManager::SetCursor(bool state) {
  if (GameData::mobile) return;
  engine::Application::SetCursor(state, !state);
}
