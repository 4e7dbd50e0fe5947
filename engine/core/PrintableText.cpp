/*
 * Two public functions walk the text with one shared scanner, so the check and the escaping agree
 * on what may pass. A run of zero fails the check; the writer escapes that single byte and tries
 * again at the next one.
 */
#include "engine/core/PrintableText.h"

namespace engine {
namespace {

// Length of the valid UTF-8 sequence starting at text[i] (1 for plain ASCII), or 0 when the byte
// at i must be escaped.
size_t PrintableRun(std::string_view text, size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c == '\n' || c == '\t') return 1;
  if (c == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 1 : 0;
  if (c < 0x20 || c == 0x7f) return 0;
  if (c < 0x80) return 1;
  size_t need = 0;
  unsigned min = 0;
  if ((c & 0xe0) == 0xc0) need = 1, min = 0x80;
  else if ((c & 0xf0) == 0xe0) need = 2, min = 0x800;
  else if ((c & 0xf8) == 0xf0) need = 3, min = 0x10000;
  else return 0;
  // A sequence cut off by the end of the text is broken; its lead byte gets escaped.
  if (i + need >= text.size()) return 0;
  // Keeps the payload bits of the lead byte: need 1 leaves the low five, need 3 the low three.
  unsigned code = c & (0x3f >> need);
  for (size_t k = 1; k <= need; ++k) {
    const unsigned char n = static_cast<unsigned char>(text[i + k]);
    if ((n & 0xc0) != 0x80) return 0;
    code = (code << 6) | (n & 0x3f);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and codes past
  // the Unicode end fail too.
  if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return need + 1;
}

}  // namespace

bool IsPrintableText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t run = PrintableRun(text, i);
    if (run == 0) return false;
    i += run;
  }
  return true;
}

std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t run = PrintableRun(text, i);
    if (run == 0) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
      continue;
    }
    out.append(text.substr(i, run));
    i += run;
  }
  return out;
}

}  // namespace engine
