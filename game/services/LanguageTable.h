#pragma once
// The text of a language table: one "key = text" entry per line, "\n" in a text for a line break.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorsan {

// Appends the entries of `text` to `out` in file order; a key seen before (in `out` or earlier in
// the text) keeps its first text, with a warning. Lines without " = " are not entries.
void ParseLanguageTable(std::string_view text, std::vector<std::pair<std::string, std::string>>& out);

}  // namespace gorsan
