/*
 * Turns argv into CommandLine fields and builds the help and version texts. Parse looks each word
 * up in the CommandLineFlags table, settles whether a value comes with it, and lets the row's
 * apply function store it; Usage prints the same table, so a new row shows up in both. Checks that
 * touch the file system or compare two options wait in CheckPaths until the whole line has been
 * read, so options may come in any order.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

#ifndef GORSAN_VERSION
#define GORSAN_VERSION "0"
#endif

const CommandLineFlag* FindFlag(std::string_view name) {
  if (name == "-h") name = "--help";
  for (const CommandLineFlag& f : CommandLineFlags())
    if (name == f.name) return &f;
  return nullptr;
}

enum class Kind { Missing, File, Folder, Other };

// Follows symbolic links. A path whose status cannot be read counts as Missing, the same as one
// that does not exist.
Kind KindOf(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return Kind::Missing;
  if (fs::is_directory(st)) return Kind::Folder;
  if (fs::is_regular_file(st)) return Kind::File;
  return Kind::Other;
}

std::string FolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

std::string CommandLine::VersionText() { return std::string("gorsan ") + GORSAN_VERSION; }

std::string CommandLine::Usage() {
  std::string text = "Usage: gorsan [OPTION]...\nA third-person action game in an open city.\n\n";
  size_t width = 0;
  for (const CommandLineFlag& f : CommandLineFlags())
    width = std::max(width, std::string_view(f.name).size() + (*f.value ? 1 + std::string_view(f.value).size() : 0));
  for (const CommandLineFlag& f : CommandLineFlags()) {
    std::string left = std::string("  ") + f.name + (*f.value ? std::string(" ") + f.value : "");
    // Two spaces lead and at least two follow: the longest row, --state-trace FILE[:FRAME], takes
    // 26 characters, so each left column is padded to 30 and the help texts line up.
    left.resize(width + 4, ' ');
    text += left + f.help + "\n";
  }
  text += "\nA value follows its option as the next word or after \"=\" (--frames=100).\n";
  return text;
}

bool CommandLine::Parse(int argc, char** argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view word = argv[i];
    std::string_view name = word, inlineValue;
    bool hasInline = false;
    if (word.starts_with("--")) {
      // Only the first "=" splits, so --scene=a=b gives the value "a=b", and --log= gives an empty
      // value.
      if (size_t eq = word.find('='); eq != std::string_view::npos) {
        name = word.substr(0, eq);
        inlineValue = word.substr(eq + 1);
        hasInline = true;
      }
    }
    const CommandLineFlag* flag = FindFlag(name);
    if (!flag) {
      error = "unknown argument " + std::string(word) + " (gorsan --help lists the options)";
      return false;
    }
    std::string_view value;
    if (!*flag->value) {
      if (hasInline) {
        error = std::string(flag->name) + " takes no value";
        return false;
      }
    } else if (hasInline) {
      value = inlineValue;
    } else if (i + 1 < argc) {
      // Stepping i here keeps the value from being read as an option on the next turn.
      value = argv[++i];
    } else {
      error = std::string(flag->name) + " needs a value";
      return false;
    }
    if (!flag->apply(*this, value, error)) return false;
  }
  // GameApp reads headless before it starts SDL, so a replay opens no window even without
  // --headless.
  if (!replayFile.empty()) headless = true;
  return CheckPaths(error);
}

bool CommandLine::CheckPaths(std::string& error) const {
  auto fail = [&](std::string msg) {
    error = std::move(msg);
    return false;
  };
  // Files read: they must be there and be files.
  for (auto [flag, path] : {std::pair{"--input", &inputFile}, std::pair{"--replay", &replayFile}}) {
    if (path->empty()) continue;
    switch (KindOf(*path)) {
      case Kind::File: break;
      case Kind::Missing: return fail(std::string(flag) + ": no file " + *path);
      case Kind::Folder: return fail(std::string(flag) + ": " + *path + " is a folder, not a file");
      case Kind::Other: return fail(std::string(flag) + ": " + *path + " is not a regular file");
    }
  }
  // Files written: not a folder, and in a folder that exists.
  std::vector<std::pair<std::string, const std::string*>> written = {{"--log", &logFile}, {"--record", &recordFile}, {"--report", &reportFile}};
  for (const Screenshot& shot : screenshots) written.emplace_back("--screenshot", &shot.path);
  for (const auto& [flag, path] : written) {
    if (path->empty()) continue;
    if (KindOf(*path) == Kind::Folder) return fail(flag + ": " + *path + " is a folder, not a file");
    // The file itself may be missing; only its folder has to exist.
    if (KindOf(FolderOf(*path)) != Kind::Folder) return fail(flag + ": no folder " + FolderOf(*path) + " for " + *path);
  }
  if (!dataDir.empty() && KindOf(dataDir) != Kind::Folder) return fail("--data-dir: " + dataDir + " is not a folder");
  // Folders written: made by the first save when missing.
  for (auto [flag, path] : {std::pair{"--save-dir", &saveDir}, std::pair{"--config-dir", &configDir}}) {
    if (path->empty()) continue;
    Kind k = KindOf(*path);
    if (k != Kind::Folder && k != Kind::Missing) return fail(std::string(flag) + ": " + *path + " is not a folder");
  }
  // With --frames 100, a picture of frame 100 passes and one of frame 101 is refused. Without
  // --frames there is no last frame to compare with.
  if (frames)
    for (const Screenshot& shot : screenshots)
      if (shot.frame > *frames)
        return fail("--screenshot " + std::to_string(shot.frame) + ":" + shot.path + " is past the last frame " +
                    std::to_string(*frames));
  return true;
}
