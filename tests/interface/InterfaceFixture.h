#pragma once
// The game scene's interface as the game builds it (every panel, the fades, the HUD, the
// advertising object) over the hero's world, with a level script and a scratch save folder.
#include <filesystem>
#include <string>

#include "engine/input/InputModule.h"
#include "engine/ui/UIModule.h"
#include "game/interface/GamePanel.h"
#include "game/interface/InterfaceScript.h"
#include "tests/hero/HeroFixture.h"

namespace interface_test {

using namespace gorsan;

// Public, so the table-driven cases can reach it.
class InterfaceFixture : public hero_test::HeroFixture {
 public:
  InterfaceFixture();
  ~InterfaceFixture() override;
  using WorldFixture::Step;
  using WorldFixture::world;
  using WorldFixture::log;
  using HeroFixture::BuildHero;

  // Builds the interface in `scene` ("Menu" or "Level") and runs its first frame.
  void Build(const std::string& scene);
  // Runs frames for `seconds` of game time at 50 frames a second.
  void Seconds(float seconds);
  // A frame in which Escape is released.
  void ReleaseEscape();
  bool Visible(const char* panel) const;
  bool Logged(const std::string& line) const;
  // Lines of the log, from `from` on, in order; true when each appears after the one before.
  bool LoggedInOrder(std::initializer_list<std::string> lines) const;
  int CountLogged(const std::string& line) const;

  gorsan::InterfaceScript* ui = nullptr;
  gorsan::GamePanel* hud = nullptr;
  engine::UIModule& uiModule;
  engine::InputModule& input;
  std::filesystem::path saveDir;
};

}  // namespace interface_test
