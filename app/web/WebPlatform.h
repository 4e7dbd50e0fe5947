#pragma once
// What the browser build tells the engine about where it runs. Called by the app once the process
// state is fresh, so a reset does not undo it.
namespace web_platform {

// A web page always; a phone or tablet (a coarse pointer, or ?touch=1) plays with the on-screen
// joysticks.
void Apply();

}  // namespace web_platform
