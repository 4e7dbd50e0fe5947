#pragma once
// Copies of what the game could not use, kept beside the store under names that never repeat:
// the date, the time to the millisecond and a counter ("save-unread-20261225-061530.123-1.txt").
#include <string>
#include <string_view>

namespace engine {

class KeptCopies {
 public:
  // Writes `text` to a new file <folder>/<stem>-<time>-<n><extension>; never replaces a file.
  // Characters of `stem` other than letters, digits, "-", "_" and "." become "_".
  // Returns the path, or empty (with `error`) when it could not be written.
  static std::string KeepText(const std::string& folder, std::string_view stem, std::string_view extension,
                              std::string_view text, std::string& error);
  // Moves the file at `path` to a new name <path>-<stem>-<time>-<n> in the same folder; never
  // replaces a file. Returns the new path, or empty (with `error`).
  static std::string MoveAside(const std::string& path, std::string_view stem, std::string& error);

  // "<time>-<n>" with a counter that grows with every name made in this process.
  static std::string UniqueSuffix();
};

}  // namespace engine
