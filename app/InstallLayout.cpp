/*
 * Finds the data folder from the place of the running executable: FindDataFolder takes the
 * program's folder from the /proc link and tries the candidates built from it in order.
 */
#include "app/InstallLayout.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace install_layout {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "";
  return exe.parent_path().string();
}

std::vector<std::string> DataFolderCandidates(const std::string& exeFolder) {
  if (exeFolder.empty()) return {};
  const fs::path here(exeFolder);
  // For /opt/g/bin this gives /opt/g/bin/share/gorsan/data, then /opt/g/share/gorsan/data.
  return {(here / "share/gorsan/data").string(),                          // a build tree
          (here.parent_path() / "share/gorsan/data").lexically_normal().string()};  // <prefix>/bin
}

std::string FindDataFolder(std::string& tried) {
  tried.clear();
  for (const std::string& folder : DataFolderCandidates(ExecutableFolder())) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(folder) / "Globals.txt", ec)) return folder;
    tried += (tried.empty() ? "" : ", ") + folder;
  }
  // Each candidate that fails is added to tried, so it is empty here only when there were no
  // candidates.
  if (tried.empty()) tried = "(the executable's folder is unknown)";
  return "";
}

}  // namespace install_layout
