// Plays "Interface/Select" at 0.5 s and "MainTheme" from 1.5 s to 3.5 s on the default OpenAL
// device, in real time, then exits at 4.2 s. Exit code 2 when there is no device.
#include <chrono>
#include <cstdio>
#include <thread>

#include "content/audio/GameSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

using namespace engine;

int main() {
  // Clips first: the device's recording starts when it opens.
  content::RegisterGameSounds();
  auto select = Resources::Load<AudioClip>("Audio/SFX/Interface/Select_SFX");
  auto theme = Resources::Load<AudioClip>("Audio/Music/MainTheme_MSC");
  if (!select || !theme) return 3;
  World world;
  AudioModule audio(true);
  if (!audio.HasDevice()) return 2;
  world.AddModule(&audio);

  GameObject* ears = world.CreateObject("GameAudio");
  ears->AddComponent<AudioListener>();
  auto* click = ears->AddComponent<AudioSource>();
  click->playOnAwake = false;
  click->clip = select;
  auto* music = ears->AddComponent<AudioSource>();
  music->playOnAwake = false;
  music->clip = theme;
  music->loop = true;

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto last = start;
  bool clicked = false, started = false, stopped = false;
  for (;;) {
    auto now = Clock::now();
    float t = std::chrono::duration<float>(now - start).count();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    if (!clicked && t >= 0.5f) click->Play(), clicked = true, std::printf("select %.3f\n", t);
    if (!started && t >= 1.5f) music->Play(), started = true, std::printf("music %.3f\n", t);
    if (!stopped && t >= 3.5f) music->Stop(), stopped = true, std::printf("stop %.3f\n", t);
    if (t >= 4.2f) break;
    world.RunFrame(dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  world.RemoveModule(&audio);
  select.reset();
  theme.reset();
  Resources::Reset();
  return 0;
}
