#include "engine/resources/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <nlohmann/json.hpp>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/UserFolders.h"
#include "engine/resources/FolderLock.h"
#include "engine/resources/KeptCopies.h"
#include "engine/resources/PreferenceKeys.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Far above anything the game writes (a few kilobytes); a bigger file is not a store of ours.
constexpr size_t kMaxStoreBytes = 16u << 20;

// One file of the store: progress or preferences.
struct Shelf {
  const char* what;      // "store" or "preferences", for messages
  std::string fileName;  // in the folder
  std::string lockName;
  std::string folder;
  bool folderKnown = false;
  bool loaded = false;
  bool dirty = false;
  json values = json::object();
  std::string note;
  std::string savingOff;  // why this run does not write the file; empty while it may
  FolderLock lock;

  std::string File() const { return folder + "/" + fileName; }
  std::string Backup() const { return File() + ".bak"; }
};

struct StoreState {
  Shelf progress{"store", "settings.json", FolderLock::kDefaultName};
  Shelf prefs{"preferences", "preferences.json", "preferences.lock"};
  bool prefsFolderSet = false;  // else the preferences follow the progress folder's choice
  unsigned tempCounter = 0;
};

StoreState& S() {
  static StoreState s;
  return s;
}

Shelf& ShelfOf(std::string_view key) {
  return PreferenceKeys::IsPreference(key) ? S().prefs : S().progress;
}

std::optional<json> ParseStore(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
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

// Keeps the previous file as `bakTmp`: a hard link where the file system has them; the
// browser's has none, so there it is a copy.
bool KeepPrevious(const std::string& file, const std::string& bakTmp) {
#ifdef __EMSCRIPTEN__
  const FileRead previous = ReadWholeFile(file, kMaxStoreBytes);
  return previous.ok() && WriteAndSync(bakTmp, previous.text);
#else
  return ::link(file.c_str(), bakTmp.c_str()) == 0;
#endif
}

// A name no other save of this or another process uses at the same time.
std::string TempName(const std::string& path) {
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++S().tempCounter);
}

void StopSaving(Shelf& s, std::string why) {
  if (s.savingOff.empty()) s.savingOff = std::move(why);
}

// Takes the folder's lock; a folder held by another copy of the game turns saving off.
void TakeLock(Shelf& s) {
  if (s.lock.held()) return;
  std::string holder, error;
  switch (s.lock.Take(s.folder, holder, error, s.lockName)) {
    case FolderLock::Result::Held: return;
    case FolderLock::Result::HeldByOther: {
      std::string who = holder.empty() ? "another copy of the game" : "another copy of the game (process " + holder + ")";
      std::string msg = s.folder + " is in use by " + who + "; this run will not save";
      if (&s == &S().prefs) msg += " its " + std::string(s.what);
      Debug::LogError("[SettingsStore] " + msg);
      StopSaving(s, msg);
      return;
    }
    case FolderLock::Result::Failed:
      // Without a lock file the folder is most likely not writable; the save says so itself.
      Debug::LogWarning("[SettingsStore] " + error);
      return;
  }
}

std::string MoveAside(const std::string& path) {
  std::string error;
  std::string aside = KeptCopies::MoveAside(path, "corrupt", error);
  if (aside.empty()) Debug::LogError("[SettingsStore] " + error);
  return aside;
}

// The previous file, when the main file could not be used. `mainWhy` is what was wrong with it.
void LoadBackup(Shelf& s, const std::string& mainWhy, bool mainCorrupt) {
  const std::string bak = s.Backup();
  FileRead backup = ReadWholeFile(bak, kMaxStoreBytes);
  std::string backupWhy;
  const std::string previous = std::string("the previous ") + s.what + " ";
  if (backup.ok()) {
    if (auto j = ParseStore(backup.text)) {
      s.values = *j;
      s.note = "backup";
      if (!mainWhy.empty()) Debug::LogError("[SettingsStore] " + mainWhy + "; using " + previous + bak);
      s.dirty = mainCorrupt;  // write a sound main file again
      return;
    }
    backupWhy = previous + bak + " is corrupt too";
    if (std::string aside = MoveAside(bak); !aside.empty()) backupWhy += " (kept as " + aside + ")";
  } else if (backup.exists()) {
    backupWhy = previous + bak + " cannot be read either: " + backup.reason;
  }
  s.note = "none";
  if (mainWhy.empty()) return;  // no file yet: a first start
  if (backupWhy.empty()) backupWhy = std::string("there is no previous ") + s.what;
  Debug::LogError("[SettingsStore] " + mainWhy + " and " + backupWhy + "; starting from an empty " + s.what);
}

void LoadShelf(Shelf& s) {
  if (s.loaded) return;
  s.loaded = true;
  s.dirty = false;
  s.values = json::object();
  s.note.clear();
  s.savingOff.clear();
  if (s.folder.empty()) {
    std::string msg = std::string("no folder for ") + (&s == &S().prefs ? "preferences" : "saves") +
                      ": HOME is not set and the user has no home folder; this run will not save";
    Debug::LogError("[SettingsStore] " + msg);
    StopSaving(s, msg);
    s.note = "none";
    return;
  }
  // Lock before reading: the copy that holds the folder may be replacing the files right now.
  if (IsFolder(s.folder)) TakeLock(s);
  const std::string file = s.File();
  FileRead main = ReadWholeFile(file, kMaxStoreBytes);
  switch (main.status) {
    case FileRead::Status::Ok:
      if (auto j = ParseStore(main.text)) {
        s.values = *j;
        return;
      }
      break;
    case FileRead::Status::Missing:
      LoadBackup(s, "", false);
      return;
    case FileRead::Status::Unreadable:
    case FileRead::Status::NotAFile: {
      // It is there and holds what it holds: never write over what we could not read.
      std::string msg = file + " cannot be read (" + main.reason + "); this run will not save, so it stays as it is";
      Debug::LogError("[SettingsStore] " + msg);
      StopSaving(s, msg);
      LoadBackup(s, file + " cannot be read", false);
      s.note = s.note == "backup" ? "backup" : "unreadable";
      return;
    }
    case FileRead::Status::TooLarge: break;
  }
  // Corrupt: keep it for inspection under a name of its own; the next save writes a new main file.
  std::string why = file + " is corrupt (" + (main.ok() ? std::string("not a settings object") : main.reason) + ")";
  if (std::string aside = MoveAside(file); !aside.empty()) Debug::LogWarning("[SettingsStore] " + file + " was kept as " + aside);
  LoadBackup(s, why, true);
}

bool SaveShelf(Shelf& s);

// Older builds kept preferences in the progress file. The first start that finds them there
// writes them to the preferences file, then takes them out of the progress file; the single
// file as it was is kept beside it. Until both writes succeed, both files keep what they had.
void SplitOldSingleFile() {
  Shelf& progress = S().progress;
  Shelf& prefs = S().prefs;
  std::vector<std::string> moved;
  for (auto it = progress.values.begin(); it != progress.values.end(); ++it)
    if (PreferenceKeys::IsPreference(it.key())) moved.push_back(it.key());
  if (moved.empty()) return;
  for (const std::string& key : moved)
    if (!prefs.values.contains(key)) {
      prefs.values[key] = progress.values[key];
      prefs.dirty = true;
    }
  if (!progress.savingOff.empty() || !prefs.savingOff.empty()) return;  // read both, write neither
  std::string error;
  const std::string original = progress.values.dump(1, ' ', false, json::error_handler_t::replace);
  const std::string kept = KeptCopies::KeepText(progress.folder, "settings-before-split", ".json", original, error);
  if (kept.empty()) {
    Debug::LogError("[SettingsStore] preferences stay in " + progress.File() + " for now: " + error);
    return;
  }
  if (prefs.dirty && !SaveShelf(prefs)) return;
  for (const std::string& key : moved) progress.values.erase(key);
  progress.dirty = true;
  if (!SaveShelf(progress)) return;
  Debug::Notice("[SettingsStore] moved " + std::to_string(moved.size()) + " preferences from " + progress.File() +
             " to " + prefs.File() + " (the file as it was is kept as " + kept + ")");
}

void EnsureLoaded() {
  StoreState& st = S();
  const bool first = !st.progress.loaded || !st.prefs.loaded;
  SettingsStore::Folder();
  SettingsStore::PreferencesFolder();
  LoadShelf(st.progress);
  LoadShelf(st.prefs);
  if (first) SplitOldSingleFile();
}

bool SaveShelf(Shelf& s) {
  if (!s.dirty) return true;
  if (!s.savingOff.empty()) {
    Debug::LogWarning("[SettingsStore] not saved: " + s.savingOff);
    return false;
  }
  const std::string folder = s.folder;
  if (!MakeFolders(folder)) {
    Debug::LogError("[SettingsStore] cannot create " + folder + ": " + std::strerror(errno));
    return false;
  }
  TakeLock(s);
  if (!s.savingOff.empty()) return false;
  const std::string file = s.File(), tmp = TempName(file), bak = s.Backup();
  // dump() refuses strings that are not UTF-8; replace those bytes rather than lose the save.
  const std::string text = s.values.dump(1, ' ', false, json::error_handler_t::replace);
  if (!WriteAndSync(tmp, text)) {
    Debug::LogError("[SettingsStore] cannot write " + tmp + ": " + std::strerror(errno));
    std::remove(tmp.c_str());
    return false;
  }
  // Keep the previous file: hard-link it as the backup, so a main file exists at every moment.
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) {
    const std::string bakTmp = TempName(bak);
    if (!KeepPrevious(file, bakTmp) || std::rename(bakTmp.c_str(), bak.c_str()) != 0) {
      Debug::LogWarning("[SettingsStore] cannot keep the previous " + std::string(s.what) + " as " + bak + ": " +
                        std::strerror(errno));
      std::remove(bakTmp.c_str());
    }
  }
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    Debug::LogError("[SettingsStore] cannot replace " + file + ": " + std::strerror(errno));
    std::remove(tmp.c_str());
    return false;
  }
  SyncFolder(folder);
  s.dirty = false;
#ifdef __EMSCRIPTEN__
  // The page writes the folder back to the browser's storage.
  EM_ASM({ if (Module.gorsanSaved) Module.gorsanSaved(); });
#endif
  return true;
}

void UnloadShelf(Shelf& s) {
  s.loaded = false;
  s.dirty = false;
  s.values = json::object();
  s.savingOff.clear();
  s.lock.Release();
}

}  // namespace

std::string SettingsStore::DefaultFolder() { return UserFolders::Data(); }
std::string SettingsStore::DefaultPreferencesFolder() { return UserFolders::Config(); }

void SettingsStore::SetFolder(std::string folder) {
  Unload();
  S().progress.folder = std::move(folder);
  S().progress.folderKnown = true;
  S().prefsFolderSet = false;
}

void SettingsStore::SetPreferencesFolder(std::string folder) {
  Unload();
  S().prefs.folder = std::move(folder);
  S().prefs.folderKnown = true;
  S().prefsFolderSet = true;
}

const std::string& SettingsStore::Folder() {
  Shelf& s = S().progress;
  if (!s.folderKnown) {
    s.folder = DefaultFolder();
    s.folderKnown = true;
  }
  return s.folder;
}

const std::string& SettingsStore::PreferencesFolder() {
  StoreState& st = S();
  // A store pointed at a folder of its own (a test, --save-dir) keeps its preferences there too,
  // so it never touches the player's.
  if (!st.prefsFolderSet)
    st.prefs.folder = st.progress.folderKnown ? Folder() : DefaultPreferencesFolder();
  st.prefs.folderKnown = true;
  return st.prefs.folder;
}

std::string SettingsStore::FilePath() { return Folder() + "/" + S().progress.fileName; }
std::string SettingsStore::BackupPath() { return FilePath() + ".bak"; }
std::string SettingsStore::PreferencesPath() { return PreferencesFolder() + "/" + S().prefs.fileName; }

bool SettingsStore::HasKey(std::string_view key) {
  EnsureLoaded();
  return ShelfOf(key).values.contains(std::string(key));
}

void SettingsStore::DeleteKey(std::string_view key) {
  EnsureLoaded();
  Shelf& s = ShelfOf(key);
  if (s.values.erase(std::string(key)) > 0) s.dirty = true;
}

void SettingsStore::DeleteAll() {
  EnsureLoaded();
  for (Shelf* s : {&S().progress, &S().prefs}) {
    s->values = json::object();
    s->dirty = true;
  }
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) {
  EnsureLoaded();
  const json& values = ShelfOf(key).values;
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

int SettingsStore::GetInt(std::string_view key, int fallback) {
  EnsureLoaded();
  const json& values = ShelfOf(key).values;
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_number_integer()) return fallback;
  // Out of int's range is as wrong as a wrong type.
  if (it->is_number_unsigned()) {
    const auto v = it->get<uint64_t>();
    return v > uint64_t(INT32_MAX) ? fallback : int(v);
  }
  const auto v = it->get<int64_t>();
  return v < INT32_MIN || v > INT32_MAX ? fallback : int(v);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) {
  EnsureLoaded();
  const json& values = ShelfOf(key).values;
  auto it = values.find(std::string(key));
  if (it == values.end() || !it->is_number()) return fallback;
  return it->get<float>();
}

std::optional<std::string> SettingsStore::ValueText(std::string_view key) {
  EnsureLoaded();
  const json& values = ShelfOf(key).values;
  auto it = values.find(std::string(key));
  if (it == values.end()) return std::nullopt;
  return it->dump(-1, ' ', false, json::error_handler_t::replace);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  EnsureLoaded();
  Shelf& s = ShelfOf(key);
  s.values[std::string(key)] = std::string(value);
  s.dirty = true;
}

void SettingsStore::SetInt(std::string_view key, int value) {
  EnsureLoaded();
  Shelf& s = ShelfOf(key);
  s.values[std::string(key)] = value;
  s.dirty = true;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  EnsureLoaded();
  Shelf& s = ShelfOf(key);
  s.values[std::string(key)] = double(value);
  s.dirty = true;
}

bool SettingsStore::Save() {
  EnsureLoaded();
  const bool progress = SaveShelf(S().progress);
  const bool prefs = SaveShelf(S().prefs);
  return progress && prefs;
}

void SettingsStore::Unload() {
  UnloadShelf(S().progress);
  UnloadShelf(S().prefs);
}

const std::string& SettingsStore::LastLoadNote() {
  EnsureLoaded();
  return S().progress.note;
}

bool SettingsStore::SavingAllowed() {
  EnsureLoaded();
  return S().progress.savingOff.empty();
}

const std::string& SettingsStore::SavingOffReason() {
  EnsureLoaded();
  return S().progress.savingOff;
}

std::string SettingsStore::KeepBeside(std::string_view stem, std::string_view text) {
  const std::string& folder = Folder();
  if (folder.empty() || !MakeFolders(folder)) return {};
  std::string error;
  std::string path = KeptCopies::KeepText(folder, stem, ".txt", text, error);
  if (path.empty()) Debug::LogError("[SettingsStore] " + error);
  return path;
}

}  // namespace engine
