#pragma once
// Text that is safe to show on a terminal or write to a log: control bytes and bytes that are
// not UTF-8 become \xNN, so a corrupt file quoted in a message cannot garble the screen.
#include <string>
#include <string_view>

namespace engine {

// Keeps line feeds, tabs and a carriage return right before a line feed; escapes every other
// control byte, DEL and each byte of a broken UTF-8 sequence.
std::string PrintableText(std::string_view text);
// True when PrintableText would return the text unchanged.
bool IsPrintableText(std::string_view text);

}  // namespace engine
