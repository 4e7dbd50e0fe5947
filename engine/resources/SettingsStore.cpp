#include "engine/resources/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

using json = nlohmann::json;

struct StoreState {
  std::string folder;
  bool loaded = false;
  bool dirty = false;
  json values = json::object();
  std::string note;
};

StoreState& S() {
  static StoreState s;
  return s;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<json> ParseStore(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

bool MakeFolders(const std::string& path) {
  std::string cur;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!cur.empty() && mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (i < path.size()) cur += path[i];
  }
  return true;
}

bool WriteAndSync(const std::string& path, const std::string& data) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    done += size_t(n);
  }
  bool ok = ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  return ok;
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void EnsureLoaded() {
  StoreState& s = S();
  if (s.loaded) return;
  s.loaded = true;
  s.dirty = false;
  s.values = json::object();
  s.note.clear();
  if (s.folder.empty()) s.folder = SettingsStore::DefaultFolder();
  auto main = ReadFile(SettingsStore::FilePath());
  if (main) {
    if (auto j = ParseStore(*main)) {
      s.values = *j;
      return;
    }
    Debug::LogError("[SettingsStore] " + SettingsStore::FilePath() +
                    " is corrupt; using the previous store");
    // Keep the unreadable file for inspection; the next save replaces the main file.
    std::string aside = SettingsStore::FilePath() + ".corrupt";
    std::rename(SettingsStore::FilePath().c_str(), aside.c_str());
  }
  auto backup = ReadFile(SettingsStore::BackupPath());
  if (backup) {
    if (auto j = ParseStore(*backup)) {
      s.values = *j;
      s.note = "backup";
      s.dirty = main.has_value();  // write a sound main file again
      return;
    }
    Debug::LogError("[SettingsStore] " + SettingsStore::BackupPath() + " is corrupt too");
  }
  s.note = "none";
}

}  // namespace

std::string SettingsStore::DefaultFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/gorsan";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/gorsan";
  return ".gorsan";
}

void SettingsStore::SetFolder(std::string folder) {
  S().folder = std::move(folder);
  Unload();
}

const std::string& SettingsStore::Folder() {
  if (S().folder.empty()) S().folder = DefaultFolder();
  return S().folder;
}

std::string SettingsStore::FilePath() { return Folder() + "/settings.json"; }
std::string SettingsStore::BackupPath() { return Folder() + "/settings.json.bak"; }

bool SettingsStore::HasKey(std::string_view key) {
  EnsureLoaded();
  return S().values.contains(std::string(key));
}

void SettingsStore::DeleteKey(std::string_view key) {
  EnsureLoaded();
  if (S().values.erase(std::string(key)) > 0) S().dirty = true;
}

void SettingsStore::DeleteAll() {
  EnsureLoaded();
  S().values = json::object();
  S().dirty = true;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) {
  EnsureLoaded();
  auto it = S().values.find(std::string(key));
  if (it == S().values.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

int SettingsStore::GetInt(std::string_view key, int fallback) {
  EnsureLoaded();
  auto it = S().values.find(std::string(key));
  if (it == S().values.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}

float SettingsStore::GetFloat(std::string_view key, float fallback) {
  EnsureLoaded();
  auto it = S().values.find(std::string(key));
  if (it == S().values.end() || !it->is_number()) return fallback;
  return it->get<float>();
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  EnsureLoaded();
  S().values[std::string(key)] = std::string(value);
  S().dirty = true;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  EnsureLoaded();
  S().values[std::string(key)] = value;
  S().dirty = true;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  EnsureLoaded();
  S().values[std::string(key)] = double(value);
  S().dirty = true;
}

bool SettingsStore::Save() {
  EnsureLoaded();
  StoreState& s = S();
  if (!s.dirty) return true;
  const std::string folder = Folder();
  if (!MakeFolders(folder)) {
    Debug::LogError("[SettingsStore] cannot create " + folder + ": " + std::strerror(errno));
    return false;
  }
  const std::string file = FilePath(), tmp = file + ".tmp", bak = BackupPath();
  if (!WriteAndSync(tmp, s.values.dump(1))) {
    Debug::LogError("[SettingsStore] cannot write " + tmp + ": " + std::strerror(errno));
    std::remove(tmp.c_str());
    return false;
  }
  // Keep the previous store: hard-link it as the backup, so a main file exists at every moment.
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) {
    std::string bakTmp = bak + ".tmp";
    std::remove(bakTmp.c_str());
    if (::link(file.c_str(), bakTmp.c_str()) == 0) std::rename(bakTmp.c_str(), bak.c_str());
  }
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    Debug::LogError("[SettingsStore] cannot replace " + file + ": " + std::strerror(errno));
    std::remove(tmp.c_str());
    return false;
  }
  SyncFolder(folder);
  s.dirty = false;
  return true;
}

void SettingsStore::Unload() {
  S().loaded = false;
  S().dirty = false;
  S().values = json::object();
}

const std::string& SettingsStore::LastLoadNote() {
  EnsureLoaded();
  return S().note;
}

}  // namespace engine
