#pragma once
// The interface's icons, drawn from shapes and glyphs the first time they are asked for:
// "Icons/Play", "Icons/Pause", "Icons/Close", ... and the "Icons" atlas holding them all.
namespace content {

void RegisterInterfaceSprites();

}  // namespace content
