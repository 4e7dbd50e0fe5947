/*
 * Keeps process-wide state in static members and passes quit and scene questions to the current
 * World. With no current World, Quit does nothing and scenes count as not loadable.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace engine {

void Application::Reset() {
  isMobilePlatform = isWebPlatform = isEditor = runInBackground = false;
  isFocused = true;
  targetFrameRate = -1;
  headless = false;
  setCursor = nullptr;
  cursorVisible = true;
  cursorLocked = false;
  openURL = nullptr;
}

void Application::Quit() {
  // Only raises a flag on the world; nothing stops inside this call.
  if (World* w = World::Current()) w->quitRequested = true;
}

bool Application::CanStreamedLevelBeLoaded(int buildIndex) {
  World* w = World::Current();
  return w && w->IsSceneRegistered(buildIndex);
}

bool Application::CanStreamedLevelBeLoaded(const std::string& name) {
  World* w = World::Current();
  return w && w->IsSceneRegistered(name);
}

float Application::GetStreamProgressForLevel(const std::string& name) {
  return CanStreamedLevelBeLoaded(name) ? 1.0f : 0.0f;
}

void Application::SetCursor(bool visible, bool locked) {
  cursorVisible = visible;
  cursorLocked = locked;
  // The wish is recorded first, so the flags are right even when no hook is installed.
  if (setCursor) setCursor(visible, locked);
}

}  // namespace engine
