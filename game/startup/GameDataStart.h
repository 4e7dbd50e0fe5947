#pragma once
// The start step of the game data at start-up: platform, medal progression, medal manager,
// visuals, language. It lives above the data because it creates services of the subsystems.
namespace gorsan {

void StartGameData();

}  // namespace gorsan
