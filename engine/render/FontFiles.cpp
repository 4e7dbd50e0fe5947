/*
 * Locates a font file by name, first in an ordered list of likely folders and then by a bounded
 * walk below the system font roots. Find returns the first hit and records each place that failed,
 * so the caller can report where it looked.
 */
#include "engine/render/FontFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/UserFolders.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Deep enough for every distribution's layout (truetype/dejavu/, TTF/), shallow enough to stay quick.
constexpr int kSearchDepth = 3;
const char* const kSystemFontRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

// Errors go to ec instead of being thrown; a missing root ends the loop at once and gives an empty
// string.
std::string SearchBelow(const fs::path& root, const std::string& fileName) {
  std::error_code ec;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Entries directly in the root have depth 0. Folders at depth 3 are still looked at but not
    // entered.
    if (it.depth() >= kSearchDepth) it.disable_recursion_pending();
    if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
  }
  return "";
}

}  // namespace

std::vector<std::string> FontFiles::Folders() {
  std::vector<std::string> folders;
  if (const char* env = std::getenv("GORSAN_FONT_DIR"); env && *env) folders.emplace_back(env);
  if (!Resources::DataFolder().empty()) folders.push_back(Resources::DataFolder() + "/Fonts");
  const std::string home = UserFolders::Home();
  // A relative XDG_DATA_HOME is ignored and the default below the home folder is used instead.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') folders.push_back(std::string(xdg) + "/fonts");
  else if (!home.empty()) folders.push_back(home + "/.local/share/fonts");
  if (!home.empty()) folders.push_back(home + "/.fonts");
  for (const char* f : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                        "/usr/share/fonts/dejavu-sans-fonts"})
    folders.emplace_back(f);
  return folders;
}

// Order decides which copy wins, so an override folder beats an installed font. On success tried
// holds just the places passed over before the hit.
std::string FontFiles::Find(const std::string& fileName, std::string& tried) {
  tried.clear();
  std::error_code ec;
  for (const std::string& folder : Folders()) {
    const fs::path p = fs::path(folder) / fileName;
    if (fs::is_regular_file(p, ec)) return p.string();
    tried += (tried.empty() ? "" : ", ") + folder;
  }
  for (const char* root : kSystemFontRoots) {
    if (std::string found = SearchBelow(root, fileName); !found.empty()) return found;
    tried += std::string(", ") + root + "/...";
  }
  return "";
}

}  // namespace engine
