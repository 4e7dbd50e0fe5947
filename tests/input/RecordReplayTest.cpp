/*
 * Plays a 40-frame session from hand-made device events while recording it, then replays the
 * recorded file in a fresh world while recording a second file. The Echo behaviour turns the time,
 * input and random state of a frame into one log line, and the test compares those lines and the
 * two files. Both halves keep the same order: fresh world, seed, module, recorder, and then for a
 * frame the recorder's BeginFrame before RunFrame, with the same dt.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/world/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "tests/input/InputTestSupport.h"

using namespace engine;

namespace {

// Writes what the game would see each frame.
class Echo : public Behaviour {
  GORSAN_CLONEABLE(Echo)
 public:
  void Update() override {
    char buf[256];
    Vector2 m = Input::mousePosition();
    // Each line draws one random value, so a wrong seed or an extra draw in one run shows up in
    // the lines that follow. Text longer than the buffer is cut at 255 characters.
    std::snprintf(buf, sizeof buf, "[Echo] f=%d dt=%.6f h=%.4f v=%.4f jump=%d fire=%d m=%.1f,%.1f r=%.6f t=%s",
                  Time::frameCount, double(Time::deltaTime), double(Input::GetAxis("Horizontal")),
                  double(Input::GetAxis("Vertical")), int(Input::GetButtonDown("Jump")),
                  int(Input::GetButton("Fire1")), double(m.x), double(m.y), double(Random::value()),
                  Input::inputString().c_str());
    Debug::Log(buf);
  }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode sc) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  return e;
}

class RecordReplay : public gorsan_test::InputFixture {
 protected:
  // Runs even when an ASSERT leaves the test early, so no recording stays behind in the temp
  // directory.
  ~RecordReplay() override {
    std::remove(first.c_str());
    std::remove(second.c_str());
  }
  std::vector<std::string> EchoLines() const {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    for (const auto& l : log.lines)
      if (l.text.rfind("[Echo]", 0) == 0) out.push_back(l.text);
    return out;
  }
  // The frame number is part of the echoed line and also drives the replay loop, so both runs must
  // start from the same reset state.
  void FreshWorld() {
    world.reset();
    engine::ResetEngineState();
    UseGameBindings();
    world = std::make_unique<World>();
    GameObject::Create("echo")->AddComponent<Echo>();
  }
  std::string first = (std::filesystem::temp_directory_path() / "gorsan_rec_1.txt").string();
  std::string second = (std::filesystem::temp_directory_path() / "gorsan_rec_2.txt").string();
};

}  // namespace

TEST_F(RecordReplay, AReplayedRunSeesTheSameFramesAndRecordsTheSameFile) {
  const uint64_t seed = 4242;
  // A live session: device events arrive between frames with uneven frame times.
  FreshWorld();
  Random::InitState(seed);
  InputModule live;
  world->AddModule(&live);
  InputRecorder rec;
  ASSERT_TRUE(rec.Open(first, seed));
  live.SetRecorder(&rec);
  const float dts[] = {0.016f, 0.021f, 0.033f, 0.008f};
  for (int f = 0; f < 40; ++f) {
    if (f == 3) live.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
    if (f == 9) live.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    if (f == 10) live.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    if (f == 15) live.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_D));
    if (f == 20) {
      SDL_Event m{};
      m.type = SDL_MOUSEMOTION;
      m.motion.x = 300;
      m.motion.y = 200;
      live.HandleEvent(m);
      SDL_Event b{};
      b.type = SDL_MOUSEBUTTONDOWN;
      b.button.button = SDL_BUTTON_LEFT;
      b.button.x = 300;
      b.button.y = 200;
      live.HandleEvent(b);
      SDL_Event t{};
      t.type = SDL_TEXTINPUT;
      std::snprintf(t.text.text, sizeof t.text.text, "hi");
      live.HandleEvent(t);
    }
    // The four frame times repeat: frame 5 takes dts[1], 0.021.
    float dt = dts[f % 4];
    rec.BeginFrame(dt);
    world->RunFrame(dt);
  }
  rec.Close();
  // The module is a local while the world belongs to the fixture and outlives it, so it is
  // detached first.
  world->RemoveModule(&live);
  std::vector<std::string> liveLines = EchoLines();
  ASSERT_EQ(liveLines.size(), 40u);

  // Played back headless from the file alone, and recorded again.
  log.Clear();
  FreshWorld();
  ScriptedInput script;
  ASSERT_TRUE(script.Load(first));
  ASSERT_TRUE(script.seed());
  Random::InitState(*script.seed());
  InputModule replay;
  world->AddModule(&replay);
  replay.SetScript(&script);
  InputRecorder rec2;
  ASSERT_TRUE(rec2.Open(second, *script.seed()));
  replay.SetRecorder(&rec2);
  while (!script.finished(Time::frameCount)) {
    // Asks for the frame about to run, hence the + 1. 0.02 is none of the four recorded times, so
    // a frame run with it would differ in its dt field.
    float dt = script.DeltaForFrame(Time::frameCount + 1, 0.02f);
    rec2.BeginFrame(dt);
    world->RunFrame(dt);
  }
  rec2.Close();
  world->RemoveModule(&replay);

  EXPECT_EQ(EchoLines(), liveLines);
  EXPECT_EQ(ReadFile(second), ReadFile(first));
  // The run really did something.
  EXPECT_TRUE(std::any_of(liveLines.begin(), liveLines.end(),
                          [](const std::string& l) { return l.find("jump=1") != std::string::npos; }));
  EXPECT_NE(ReadFile(first).find("text \"hi\""), std::string::npos);
}
