/*
 * One table of inputs and expected outputs checks that control bytes and malformed UTF-8 become
 * \xNN escapes, while tabs, line ends and valid UTF-8 pass through unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/PrintableText.h"

using engine::PrintableText;

TEST(PrintableTextTest, EscapesWhatWouldGarbleATerminal) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Cash 5\r\nSFX true\n\tx", "Cash 5\r\nSFX true\n\tx"},  // line ends and tabs stay
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b[2J", "\\x1b[2J"},                                  // a terminal escape
      {"lone\rreturn", "lone\\x0dreturn"},
      {"\x7f", "\\x7f"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // UTF-8 stays
      {"\xc3", "\\xc3"},                                        // cut sequence
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xc0\xaf", "\\xc0\\xaf"},                               // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                      // surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintableText(c.in), c.out);
    // The predicate has to agree with the escaper: text counts as printable exactly when escaping
    // leaves it unchanged.
    EXPECT_EQ(engine::IsPrintableText(c.in), c.in == c.out);
  }
}
