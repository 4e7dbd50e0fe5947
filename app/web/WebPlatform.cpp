/*
 * Sets the engine's platform flags, taking the touch flag from the page's Module object.
 */
#include "app/web/WebPlatform.h"

#include <emscripten.h>

#include "engine/core/Application.h"

namespace web_platform {

void Apply() {
  engine::Application::isWebPlatform = true;
  engine::Application::isMobilePlatform = EM_ASM_INT({ return Module.gorsanTouchScreen ? 1 : 0; }) != 0;
}

}  // namespace web_platform
