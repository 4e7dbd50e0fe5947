/*
 * Splits a language table into key and text pairs in one pass over the lines, with a set of known
 * keys to keep the first of any duplicates.
 */
#include "game/services/LanguageTable.h"

#include <unordered_set>

#include "engine/core/Log.h"

namespace gorsan {

using engine::Debug;

void ParseLanguageTable(std::string_view text, std::vector<std::pair<std::string, std::string>>& out) {
  static constexpr std::string_view kSep = " = ";
  std::unordered_set<std::string> seen;
  for (const auto& [k, v] : out) seen.insert(k);
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Without a further newline, pos lands past the end and stops the loop; a trailing newline
    // gives one last empty line, which has no separator and is skipped.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // The first separator splits the line, so "a = b = c" gives key "a" and text "b = c".
    size_t sep = line.find(kSep);
    if (sep == std::string_view::npos) continue;  // fewer than two fields
    std::string key(line.substr(0, sep));
    std::string_view rest = line.substr(sep + kSep.size());
    std::string value;
    value.reserve(rest.size());
    for (size_t i = 0; i < rest.size(); ++i) {
      // Only a backslash followed by n is converted; any other backslash, even one ending the
      // line, is copied as it stands.
      if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == 'n') {
        value += '\n';
        ++i;
      } else {
        value += rest[i];
      }
    }
    if (!seen.insert(key).second) {
      Debug::LogWarning("[Localization] Identical keys (" + key + ") found while loading localization");
      continue;
    }
    out.emplace_back(std::move(key), std::move(value));
  }
}

}  // namespace gorsan
