#pragma once
// The HUD's sprites, drawn from shapes and glyphs on first use: weapon and explosive icons
// ("Icons/AK47"), crosshairs ("Crosshairs/DefaultOn"), portraits and target kinds ("Targets/..."),
// the hit overlay frames and kill-streak badges ("Interface/Hit1", "Interface/DoubleKill").
namespace content {

void RegisterHudSprites();

}  // namespace content
