#pragma once
// The option row's icons ("Options/SoundOn", "Options/Fullscreen", "Options/QualityHigh", ...),
// drawn from shapes on first use.
namespace content {

void RegisterOptionsSprites();

}  // namespace content
