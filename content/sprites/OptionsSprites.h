#pragma once
// The option row's icons ("Options/SoundOn", "Options/Fullscreen", "Options/QualityHigh", ...)
// and the map button's "Icons/Map", drawn from shapes on first use.
namespace content {

void RegisterOptionsSprites();

}  // namespace content
