/*
 * Turns the quality name in Data into an engine level and passes it on to the two camera
 * callbacks, and switches between windowed and full screen.
 */
#include "game/services/Options.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"

namespace gorsan {

using namespace engine;

void Options::SetVisuals() {
  std::string level = Data::quality;
  // "Fantastic" is looked up as "WebGLFantastic" here, while the log and the callbacks below still
  // get the plain name.
  if (Application::isWebPlatform || GameData::testWebGL) level = "WebGL" + level;
  Debug::Log("[Options] SetVisuals quality: " + Data::quality);
  const auto& names = QualitySettings::names();
  int index = -1;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == level) index = int(i);
  if (index < 0) {
    Debug::LogError("Unknown quality setting!");
    // Leaves before the callbacks, so an unknown name changes neither the engine level nor the
    // camera.
    return;
  }
  QualitySettings::SetQualityLevel(index, true);
  if (setPostProcessingEffects) setPostProcessingEffects(Data::quality == "Fantastic");
  if (setCullingDistances) setCullingDistances(Data::quality);
}

void Options::ToggleFullScreen() {
  if (Screen::fullScreen) {
    // Leaving full screen keeps the current size; entering it takes the size from Data.
    Screen::SetResolution(Screen::width, Screen::height, false);
  } else {
    Screen::SetResolution(Data::fullScreenWidth, Data::fullScreenHeight, true);
  }
}

}  // namespace gorsan
