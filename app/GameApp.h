#pragma once
// The program: the world, the engine modules, the content, and the frame loop. One frame per
// call to RunFrame, so a browser build can drive it from its animation callback.
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace engine {
struct RenderConfig;
}

class GameApp {
 public:
  explicit GameApp(CommandLine options);
  ~GameApp();

  // Sets everything up and loads the first scene; false (with a message) when that failed.
  bool Start(std::string& error);
  // One frame; false once the run is over.
  bool RunFrame();
  int exitCode() const { return exitCode_; }

 private:
  bool OpenLog(std::string& error);
  void ApplyWindowPreferences(engine::RenderConfig& rc) const;
  bool RunIsOver() const;
  void CheckScreenshots();
  void WriteReport();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  CommandLine options_;
  int exitCode_ = 0;
};
