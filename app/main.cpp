/*
 * Parses the command line, starts the app and runs frames until RunFrame returns false.
 * Command-line errors exit with 2.
 */
#include <cstdio>

#include "app/GameApp.h"
#include "engine/core/PrintableText.h"

int main(int argc, char** argv) {
  CommandLine options;
  std::string error;
  if (!options.Parse(argc, argv, error)) {
    std::fprintf(stderr, "gorsan: %s\n", engine::PrintableText(error).c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", CommandLine::Usage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("%s\n", CommandLine::VersionText().c_str());
    return 0;
  }
  GameApp app(options);
  if (!app.Start(error)) {
    std::fprintf(stderr, "gorsan: %s\n", engine::PrintableText(error).c_str());
    // A failed start with an exit code of 0 still returns 1, so the caller sees the failure.
    return app.exitCode() ? app.exitCode() : 1;
  }
  while (app.RunFrame()) {
  }
  return app.exitCode();
}
