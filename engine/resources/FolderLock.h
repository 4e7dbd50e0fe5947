#pragma once
// One running copy of the game per save folder: an flock on a lock file in the folder, held for
// as long as the store is in use. The file holds the holder's process id, so a second copy can
// say who has the folder.
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Result { Held, HeldByOther, Failed };

  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes <folder>/<name> (settings.lock unless named) without waiting. HeldByOther fills `holder` with the process id
  // written by the copy that holds it (empty when it wrote none); Failed fills `error`.
  Result Take(const std::string& folder, std::string& holder, std::string& error,
              const std::string& name = kDefaultName);
  void Release();
  bool held() const { return fd_ >= 0; }

  static inline const std::string kDefaultName = "settings.lock";
  static std::string PathIn(const std::string& folder, const std::string& name = kDefaultName) {
    return folder + "/" + name;
  }

 private:
  int fd_ = -1;
};

}  // namespace engine
