#pragma once
// Root reads files whatever their permissions say. Tests of "a file that cannot be read" drop
// the two capabilities that let it, for this thread, while a FileRightsHold is alive.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace gorsan_test {

class FileRightsHold {
 public:
  FileRightsHold() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
    dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    changed_ = syscall(SYS_capset, &header_, dropped) == 0;
  }
  ~FileRightsHold() {
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }
  FileRightsHold(const FileRightsHold&) = delete;
  FileRightsHold& operator=(const FileRightsHold&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

}  // namespace gorsan_test
