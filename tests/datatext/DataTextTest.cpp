// DicEntry, DicDictionary and the data text reader and writer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/DicEntry.h"
#include "game/data/TextLoader.h"

using namespace gorsan;

using gorsan::DataTextError;
using gorsan::DicDictionary;
using gorsan::DicDictionaryPtr;
using gorsan::DicEntry;
using gorsan::DicList;
using gorsan::TextLoader;
using T = gorsan::DicEntry::EntryType;

namespace {

// Loads into a new dictionary under the name Test, which leads the error texts. A DataTextError is
// not caught here, so bad text fails the calling test.
DicDictionary Load(std::string_view text) {
  DicDictionary d;
  TextLoader::LoadText(text, d, "Test");
  return d;
}

// The message of the DataTextError that loading `text` raises ("" when none is raised).
DataTextError LoadError(std::string_view text, DicDictionary* into = nullptr) {
  // Used when the caller passes no dictionary. Tests that want to see what was read before the
  // error pass their own through into.
  DicDictionary local;
  try {
    TextLoader::LoadText(text, into ? *into : local, "Test");
  } catch (const DataTextError& e) {
    return e;
  }
  // FAIL() contains a return without a value and cannot be used in a function that returns
  // something, so the failure is recorded and a placeholder error goes back.
  ADD_FAILURE() << "no error for: " << text;
  return DataTextError("none");
}

// With start position 0, rfind tries the very beginning and nothing later, which makes this a
// prefix test.
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reader

TEST(DataTextReader, EmptyAndCommentOnlyTextsLeaveTheDictionaryUnchanged) {
  for (std::string_view text : {"", "\n", "\r\n", "   \t ", "// only a comment", "// a\n\n   // b\r\n\t\n",
                                "\n\n\n"}) {
    // LoadText adds to the dictionary it is given and does not clear it first, so the entry put in
    // beforehand must survive.
    DicDictionary d{{"Keep", DicEntry(1)}};
    TextLoader::LoadText(text, d);
    ASSERT_EQ(d.size(), 1u) << text;
    EXPECT_EQ(d["Keep"].i(), 1);
  }
}

TEST(DataTextReader, PartExample) {
  const char* text =
      "// comment line\n"
      "VersionNumber 1.0.3\n"
      "Music true\n"
      "SaveList [VersionNumber, Music]\n"
      "Misc_Begin\n"
      "    MusicVolume 0.8   // a value ends at a comment\n"
      "    MusicPauseVolume 0\n"
      "Misc_End\n";
  DicDictionary d = Load(text);
  // The set is stored under Misc, without the _Begin, and the keys stand in the order of the text.
  ASSERT_EQ(d.Keys(), (std::vector<std::string>{"VersionNumber", "Music", "SaveList", "Misc"}));
  // A second dot makes 1.0.3 no number, so it stays a string. In the set below, 0.8 becomes a
  // FLOAT and the bare 0 an INT.
  EXPECT_EQ(d["VersionNumber"].type, T::STRING);
  EXPECT_EQ(d["VersionNumber"].s(), "1.0.3");
  EXPECT_EQ(d["Music"].type, T::BOOL);
  EXPECT_TRUE(d["Music"].b());
  ASSERT_EQ(d["SaveList"].l().size(), 2u);
  EXPECT_EQ(d["SaveList"].l()[0].s(), "VersionNumber");
  EXPECT_EQ(d["SaveList"].l()[1].s(), "Music");
  const DicDictionary& misc = d["Misc"].d();
  ASSERT_EQ(misc.size(), 2u);
  EXPECT_EQ(misc["MusicVolume"].type, T::FLOAT);
  EXPECT_FLOAT_EQ(misc["MusicVolume"].f(), 0.8f);
  EXPECT_EQ(misc["MusicPauseVolume"].type, T::INT);
  EXPECT_EQ(misc["MusicPauseVolume"].i(), 0);
}

struct LineCase {
  const char* line;
  DicEntry expected;
};

TEST(DataTextReader, PartLineCases) {
  // A comma or a closing bracket ends a plain value and the rest of the line is dropped: "5, 6"
  // and "5]" both give 5. A # makes a dictionary only straight after the bracket, so "[ #a:1]" is
  // a list holding the string "#a:1". A comma before the closing bracket adds an empty string:
  // "[1,]" has two elements. One slash belongs to the value, two start a comment.
  const std::vector<LineCase> cases = {
      {"Key 5, 6", DicEntry(5)},
      {"Key 5 extra", DicEntry("5 extra")},
      {"Key []", DicEntry::MakeList()},
      {"Key [ ]", DicEntry::MakeList()},
      {"Key [ #a:1]", DicEntry::MakeList({DicEntry("#a:1")})},
      {"Key 007", DicEntry(7)},
      {"Key [#a:1,#b:2.5]", DicEntry(std::make_shared<DicDictionary>(DicDictionary{{"a", 1}, {"b", 2.5f}}))},
      {"Key 5]", DicEntry(5)},
      {"Key a/b", DicEntry("a/b")},
      {"Key a b // comment", DicEntry("a b")},
      {"Key 5// comment", DicEntry(5)},
      {"\t Key \t 5 \t", DicEntry(5)},
      {"Key [1, 2 ,3]", DicEntry::MakeList({DicEntry(1), DicEntry(2), DicEntry(3)})},
      {"Key [a b,c]// x", DicEntry::MakeList({DicEntry("a b"), DicEntry("c")})},
      {"Key [1,]", DicEntry::MakeList({DicEntry(1), DicEntry("")})},
      {"Key [#a : 1 , #b:x y ]",
       DicEntry(std::make_shared<DicDictionary>(DicDictionary{{"a", 1}, {"b", "x y"}}))},
      {"Key [#a:[#b:true],#c:[1,2.0]]",
       DicEntry(std::make_shared<DicDictionary>(DicDictionary{
           {"a", DicEntry(std::make_shared<DicDictionary>(DicDictionary{{"b", true}}))},
           {"c", DicEntry::MakeList({DicEntry(1), DicEntry(2.0f)})}}))},
      {"Key [#a:]", DicEntry(std::make_shared<DicDictionary>(DicDictionary{{"a", ""}}))},
      {"Key [1,2] trailing text", DicEntry::MakeList({DicEntry(1), DicEntry(2)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The same line must read alike at the end of the text, before a line feed and before a
    // carriage return with line feed.
    for (const char* ending : {"", "\n", "\r\n"}) {
      DicDictionary d = Load(std::string(c.line) + ending);
      ASSERT_EQ(d.size(), 1u);
      // The expected lists and dictionaries are separate objects, so this equality has to compare
      // contents, not pointers.
      EXPECT_EQ(d["Key"], c.expected) << TextLoader::ValueText(d["Key"]);
    }
  }
  EXPECT_EQ(TextLoader::ValueText(Load("Key 007")["Key"]), "7");
}

struct TypeCase {
  const char* text;
  T type;
};

TEST(DataTextReader, BaseValueTypes) {
  // A whole number is an INT while it fits 32 bits and a FLOAT beyond: 2147483647 is an INT,
  // 2147483648 a FLOAT. Leading zeros do not count towards the size. A dot or an exponent makes a
  // FLOAT if at least one digit stands in the mantissa and one after the e. Just the spellings
  // true, True, false and False give a BOOL; inf, nan and 0x10 stay strings.
  const std::vector<TypeCase> cases = {
      {"0", T::INT},          {"-12", T::INT},           {"+5", T::INT},          {"2147483647", T::INT},
      {"-2147483648", T::INT}, {"2147483648", T::FLOAT}, {"-2147483649", T::FLOAT}, {"99999999999999999999", T::FLOAT},
      {"000000000000000000000000012", T::INT},
      {"1.5", T::FLOAT},      {"-3.5e-7", T::FLOAT},     {"1E-05", T::FLOAT},     {"1.0E+10", T::FLOAT},
      {".5", T::FLOAT},       {"5.", T::FLOAT},          {"1e5", T::FLOAT},       {"-.5e+2", T::FLOAT},
      {"true", T::BOOL},      {"True", T::BOOL},         {"false", T::BOOL},      {"False", T::BOOL},
      {"TRUE", T::STRING},    {"yes", T::STRING},        {"-", T::STRING},        {"+", T::STRING},
      {".", T::STRING},       {"1e", T::STRING},         {"e5", T::STRING},       {"1.0.3", T::STRING},
      {"1E-05.0", T::STRING}, {"inf", T::STRING},        {"nan", T::STRING},      {"Infinity", T::STRING},
      {"0x10", T::STRING},    {"12a", T::STRING},        {"1 2", T::STRING},      {"- 1", T::STRING},
      {"1e+", T::STRING},     {"--1", T::STRING},
  };
  for (const auto& c : cases) {
    DicEntry e = TextLoader::ParseBaseValue(c.text);
    EXPECT_EQ(e.type, c.type) << c.text;
    if (c.type == T::STRING) {
      EXPECT_EQ(e.s(), c.text);
    }
  }
  // The lowest int32_t has no positive counterpart, so the reader cannot read the digits into that
  // type and negate them afterwards.
  EXPECT_EQ(TextLoader::ParseBaseValue("-2147483648").i(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(TextLoader::ParseBaseValue("2147483647").i(), std::numeric_limits<int32_t>::max());
  EXPECT_FLOAT_EQ(TextLoader::ParseBaseValue("2147483648").f(), 2147483648.0f);
  EXPECT_FLOAT_EQ(TextLoader::ParseBaseValue("-.5e+2").f(), -50.0f);
  EXPECT_EQ(TextLoader::ParseBaseValue("0.1").f(), 0.1f);
  // A number too large for a float becomes infinity with its sign, and one too small becomes 0;
  // neither is an error.
  EXPECT_EQ(TextLoader::ParseBaseValue("1e40").f(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(TextLoader::ParseBaseValue("-1e400").f(), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(TextLoader::ParseBaseValue("1e-50").f(), 0.0f);
  EXPECT_EQ(TextLoader::ParseBaseValue("0.0000001e-400").f(), 0.0f);
  // This exponent does not fit a 32-bit integer. If it wrapped round while being read, the result
  // could be anything, so it has to come out as 0.
  EXPECT_EQ(TextLoader::ParseBaseValue("100000e-999999999999").f(), 0.0f);
  // A zero mantissa stays 0 however large the exponent is, so size must not be judged by the
  // exponent alone.
  EXPECT_EQ(TextLoader::ParseBaseValue("0e999999999999").f(), 0.0f);
  EXPECT_EQ(TextLoader::ParseBaseValue("1e-45").f(), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(TextLoader::ParseBaseValue("True").b());
  EXPECT_FALSE(TextLoader::ParseBaseValue("False").b());
}

TEST(DataTextReader, CrLfAndLfReadTheSame) {
  const std::string lf =
      "A 1\nB 2.5\n// c\n\nC hello world\nD [1,2]\nE [#x:1,#y:[a,b]]\nS_Begin\n  F true\n\n  // in set\nS_End\nG "
      "last";
  std::string crlf;
  // Puts a carriage return before each line feed, so the two texts differ in their line endings
  // and nothing else.
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  DicDictionary a = Load(lf);
  DicDictionary b = Load(crlf);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.size(), 7u);
  EXPECT_EQ(a["C"].s(), "hello world");
  // A carriage return left at the end of the value would show up here.
  EXPECT_EQ(b["C"].s(), "hello world");
  EXPECT_EQ(b["G"].s(), "last");
}

TEST(DataTextReader, ExistingKeysAreOverwrittenOthersStay) {
  DicDictionary d{{"A", 1}, {"B", 2}, {"C", 3}};
  TextLoader::LoadText("B hello\nD 4\n", d);
  // B keeps its place although its value changes from an INT to a STRING, and the new key D goes
  // to the end.
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(d["A"].i(), 1);
  EXPECT_EQ(d["B"].s(), "hello");
  EXPECT_EQ(d["D"].i(), 4);
}

TEST(DataTextReader, RepeatedKeyKeepsLastValue) {
  DicDictionary d = Load("K 1\nL 2\nK 3\n");
  // K stays first, where it was first met, but holds the last value, 3. Inline dictionaries follow
  // the same rule.
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"K", "L"}));
  EXPECT_EQ(d["K"].i(), 3);
  DicDictionary inl = Load("K [#a:1,#b:2,#a:3]");
  EXPECT_EQ(inl["K"].d().Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(inl["K"]["a"].i(), 3);
}

TEST(DataTextReader, Sets) {
  DicDictionary d = Load(
      "Before 1\n"
      "Misc_Begin // the misc set\n"
      "\n"
      "  // a comment inside\n"
      "  \t\n"
      "  A 1\n"
      "  A 2\n"
      "  Inline [#x:1]\n"
      "  Misc_Endurance 5\n"
      "Misc_End trailing ignored\n"
      "After 2\n"
      "Misc_Begin\n"
      "  B 3\n"
      "Misc_End\n"
      "Other_Begin\n"
      "Other_End");
  // The line with Misc_Endurance begins like the end mark but is an ordinary key, so the end mark
  // must match as a whole word. Text after the real end mark is ignored, and After is read at the
  // top level again.
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"Before", "Misc", "After", "Other"}));
  // The second set of the same name replaced the first one's dictionary.
  EXPECT_EQ(d["Misc"].d().Keys(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(d["Misc"]["B"].i(), 3);
  EXPECT_TRUE(d["Other"].d().empty());
  EXPECT_EQ(d["After"].i(), 2);

  // The second Misc set above replaced these entries, so the first one is read once more by itself
  // to check its contents.
  DicDictionary first = Load("Misc_Begin\n A 1\n A 2\n Inline [#x:1]\n Misc_Endurance 5\nMisc_End\n");
  const DicDictionary& misc = first["Misc"].d();
  EXPECT_EQ(misc.Keys(), (std::vector<std::string>{"A", "Inline", "Misc_Endurance"}));
  EXPECT_EQ(misc["A"].i(), 2);
  EXPECT_EQ(misc["Inline"]["x"].i(), 1);

  // A set replaces a top-level key of its name, in place.
  DicDictionary replaced{{"Misc", 5}, {"Z", 1}};
  TextLoader::LoadText("Misc_Begin\nA 1\nMisc_End\n", replaced);
  EXPECT_EQ(replaced.Keys(), (std::vector<std::string>{"Misc", "Z"}));
  EXPECT_EQ(replaced["Misc"]["A"].i(), 1);
}

TEST(DataTextReader, SetsDoNotNest) {
  // Inside a set, "Inner_Begin" is a key without a value.
  DataTextError e = LoadError("Outer_Begin\nInner_Begin\nA 1\nInner_End\nOuter_End\n");
  EXPECT_TRUE(StartsWith(e.message(), "Did not read a value for Inner_Begin")) << e.what();
  EXPECT_EQ(e.line(), 2);
}

TEST(DataTextReader, SingleTrailingCharacterEndsTheText) {
  // One character left over at the end is dropped without an error. A longer lone word there, such
  // as Key, raises "Did not read a value for Key".
  DicDictionary d = Load("A 1\n   x");
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"A"}));
}

// A text that must fail, with the start of its message and the place reported. Line and column
// count from 1; the messages that quote the text are compared by their beginning.
struct FailCase {
  const char* text;
  const char* messageStart;
  int line;
  int column;
};

TEST(DataTextReader, FailureMessages) {
  const std::vector<FailCase> cases = {
      {"Key [1,2", "Did not read ] in the following ", 1, 9},
      {"Key [1,2\nNext 1", "Did not read ] in the following ", 1, 9},
      {"Key [1,2\r\nNext 1", "Did not read ] in the following ", 1, 9},
      {"Key [1 2 // ]", "Did not read ] in the following ", 1, 10},
      {"Key [", "Did not read ] in the following ", 1, 6},
      {"Key [#a:1", "Did not read ] in the following ", 1, 10},
      {"Key [#a:[1] x]", "Did not read ] in the following ", 1, 13},
      {"Key [#a:1 x", "Did not read ] in the following ", 1, 12},
      {"Key [#a", "Did not read : in the following ", 1, 8},
      {"Key [#a 1]", "Did not read : in the following ", 1, 9},
      {"Key [#a:1,b:2]", "Did not read # in the following ", 1, 11},
      {"Key [#:1]", "Failed to read identifier at character 6", 1, 7},
      {"Key [#a:1,#,]", "Failed to read identifier at character 11", 1, 12},
      {"A 1\n ,x 5", "Failed to read identifier at character 5", 2, 2},
      {"_Begin", "Failed to read identifier at character 0", 1, 1},
      {"My_Set_Begin", "Did not read _Begin in the following ", 1, 4},
      {"Key some_Begin", "Did not read _Begin in the following ", 1, 4},
      {"A 1\rB 2", "No Line Feed (/n) after a Carriage Return (/r)", 1, 4},
      {"\r\r\n", "No Line Feed (/n) after a Carriage Return (/r)", 1, 1},
      {"A 1\n\rB 2", "No Line Feed (/n) after a Carriage Return (/r)", 2, 1},
      {"Key", "Did not read a value for Key", 1, 4},
      {"Key\nNext 1", "Did not read a value for Key", 1, 4},
      {"Key   \r\n", "Did not read a value for Key", 1, 7},
      {"Key // comment", "Did not read a value for Key", 1, 5},
      {"Key ,5", "Did not read a value for Key", 1, 5},
      {"Key [[1]]", "Did not read a base value (a list or dictionary cannot be inside a list)", 1, 6},
      {"Key [1, [#a:1]]", "Did not read a base value (a list or dictionary cannot be inside a list)", 1, 9},
      {"Misc_Begin\nA 1\n", "Did not read Misc_End in the following ", 3, 1},
      {"S_Begin\nA 1\nS_En", "Did not read a value for S_En", 3, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DataTextError e = LoadError(c.text);
    EXPECT_TRUE(StartsWith(e.message(), c.messageStart)) << e.message();
    EXPECT_EQ(e.name(), "Test");
    EXPECT_EQ(e.line(), c.line);
    EXPECT_EQ(e.column(), c.column);
    EXPECT_EQ(std::string(e.what()),
              "Test:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": " + e.message());
  }
}

TEST(DataTextReader, ErrorQuotesTenCharactersAroundThePosition) {
  DataTextError e = LoadError("A 1\nB 2\nLongKeyName [#k:[1,2] and more text after it");
  // Column 23 is the a of "and", where the outer closing bracket was expected. The quote takes the
  // ten characters before it, "[#k:[1,2] ", and ten from it on, "and more t".
  EXPECT_EQ(e.message(), "Did not read ] in the following [#k:[1,2] and more t");
  EXPECT_EQ(e.line(), 3);
  EXPECT_EQ(e.column(), 23);
  EXPECT_STREQ(e.what(), "Test:3:23: Did not read ] in the following [#k:[1,2] and more t");

  // The text is shorter than the window, so the quote is cut at its start and end.
  DataTextError shortText = LoadError("K [x");
  EXPECT_EQ(shortText.message(), "Did not read ] in the following K [x");

  // Without a name the location still leads.
  DicDictionary d;
  try {
    TextLoader::LoadText("K [x", d);
    FAIL();
  } catch (const DataTextError& err) {
    EXPECT_STREQ(err.what(), "1:5: Did not read ] in the following K [x");
    EXPECT_EQ(err.name(), "");
  }
}

TEST(DataTextReader, EntriesReadBeforeAnErrorStay) {
  DicDictionary d;
  // A failed load is not undone. A caller who catches the error holds whatever was read before it,
  // here A and the started list B; C was not reached.
  LoadError("A 1\nB [1,2\nC 3\n", &d);
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(d["A"].i(), 1);
  EXPECT_EQ(d["B"].l().size(), 2u);  // partly read list stays

  // Inside a set and inside inline dictionaries too.
  DicDictionary s;
  LoadError("S_Begin\nA 1\nA 2\nB [#x:1,#y:[1,2\nC 3\nS_End\n", &s);
  ASSERT_EQ(s.Keys(), (std::vector<std::string>{"S"}));
  const DicDictionary& set = s["S"].d();
  // The set and its inner dictionary are already attached to their owners while they are being
  // read, so their contents can be reached from the outermost dictionary after the error.
  EXPECT_EQ(set.Keys(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(set["A"].i(), 2);
  EXPECT_EQ(set["B"]["x"].i(), 1);
  EXPECT_EQ(set["B"]["y"].l().size(), 2u);

  DicDictionary unclosed;
  LoadError("S_Begin\nA 1\n", &unclosed);
  EXPECT_EQ(unclosed["S"]["A"].i(), 1);
}

TEST(DataTextReader, DeepNestingIsAnErrorNotACrash) {
  std::string text = "K ";
  // The reader has to stop at a depth limit; with one nested call per bracket, a hundred thousand
  // levels could exhaust the stack.
  for (int n = 0; n < 100000; ++n) text += "[#a:";
  DataTextError e = LoadError(text);
  EXPECT_TRUE(StartsWith(e.message(), "Dictionaries nested deeper than")) << e.message();

  std::string ok = "K ";
  for (int n = 0; n < 10; ++n) ok += "[#a:";
  ok += "1";
  for (int n = 0; n < 10; ++n) ok += "]";
  DicDictionary d = Load(ok);
  const DicEntry* e2 = &d["K"];
  // Steps down one level per round, so after ten rounds it stands on the innermost value.
  for (int n = 0; n < 10; ++n) e2 = &(*e2)["a"];
  EXPECT_EQ(e2->i(), 1);
}

TEST(DataTextReader, EveryPrefixOfATextParsesOrFailsCleanly) {
  // Under the sanitizers this shows that nothing reads past the end of the text.
  const std::string text =
      "// c\r\nA 1\r\nB [1, 2.5 ,x]\r\nC [#a:[#b:1,#c:[true,False]],#d:e]\r\nS_Begin\r\n  D -3.5E-07 // c\r\n"
      "  E [ ]\r\nS_End\r\nF str ing\r\n";
  for (size_t n = 0; n <= text.size(); ++n) {
    // Copy into an exact-size buffer so ASan catches any read past the end.
    std::vector<char> buf(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    DicDictionary d;
    // A DataTextError is a fine result for a text that was cut off. Another exception or a read
    // past the buffer still fails the test.
    try {
      TextLoader::LoadText(std::string_view(buf.data(), buf.size()), d);
    } catch (const DataTextError&) {
    }
  }
  DicDictionary full = Load(text);
  // The whole text is valid and gives A, B, C, S and F, so the prefixes do pass through each kind
  // of line.
  EXPECT_EQ(full.size(), 5u);
}

// ---------------------------------------------------------------------------------------------
// Writer

TEST(DataTextWriter, WritesTheSaveListInOrder) {
  DicDictionary d = Load(
      "VersionNumber 1.0.3\nMusic true\nCash 1500\nVolume 0.5\nItems [Jetpack,Magnet]\nEmpty []\n"
      "Medals [#FirstBlood:1,#Master:[#level:2]]\nSaveList [Music, Cash, VersionNumber, Volume, Items, Empty, "
      "Medals]\nNotSaved 5\n");
  const std::string text = TextLoader::SaveText(d);
  // The save list decides what is written and in which order. NotSaved and SaveList itself are not
  // named in it and so are left out. Lines end with a carriage return and a line feed.
  EXPECT_EQ(text,
            "Music true\r\nCash 1500\r\nVersionNumber 1.0.3\r\nVolume 0.5\r\nItems [Jetpack,Magnet]\r\n"
            "Empty []\r\nMedals [#FirstBlood:1,#Master:[#level:2]]\r\n");
  EXPECT_EQ(TextLoader::SaveText(d), text);  // saving twice gives the same text
  EXPECT_EQ(TextLoader::SaveText(d, {"Cash", "Music"}), "Cash 1500\r\nMusic true\r\n");
  // A given list wins over the dictionary's own.
  auto ptr = std::make_shared<DicDictionary>(d);
  EXPECT_EQ(TextLoader::SaveText(ptr, {"Cash"}), "Cash 1500\r\n");
  EXPECT_EQ(TextLoader::SaveText(ptr), text);
}

TEST(DataTextWriter, MissingKeyIsSkippedWithLoggedError) {
  engine::LogCapture cap;
  DicDictionary d{{"A", 1}, {"B", 2}};
  // A missing name does not stop the save: B is still written, and one error line names the key
  // that was skipped.
  EXPECT_EQ(TextLoader::SaveText(d, {"A", "Missing", "B"}), "A 1\r\nB 2\r\n");
  EXPECT_TRUE(cap.Contains(
      "TextLoader::saveText, property Missing was not found in given dictionary! Saving of this property is "
      "skipped."));
  ASSERT_EQ(cap.lines.size(), 1u);
  EXPECT_EQ(cap.lines[0].level, engine::LogLevel::Error);
}

TEST(DataTextWriter, NoSaveListRaises) {
  DicDictionary d{{"A", 1}};
  try {
    TextLoader::SaveText(d);
    FAIL();
  } catch (const DataTextError& e) {
    EXPECT_STREQ(e.what(), "TextLoader::saveText, no save list was given or found");
    // The error belongs to no place in a text, so its line is 0 and what() has no location in
    // front.
    EXPECT_EQ(e.line(), 0);
  }
  // A save list that is not a list of strings is an accessor error.
  DicDictionary wrong{{"SaveList", "A"}};
  // Here the save list exists but is a string, so reading it as a list is what raises the error.
  EXPECT_THROW(TextLoader::SaveText(wrong), DataTextError);
}

TEST(DataTextWriter, EmptyDictionaryRaises) {
  DicDictionary d{{"E", DicEntry::MakeDict()}};
  try {
    // An empty dictionary has no text of its own: "[]" is read as an empty list, so writing that
    // would change the type.
    TextLoader::SaveText(d, {"E"});
    FAIL();
  } catch (const DataTextError& e) {
    EXPECT_STREQ(e.what(), "Attempted to write an empty dictionary, this is currently not possible.");
  }
  // The same holds one level down, so the check has to be made for inner dictionaries too.
  auto inner = std::make_shared<DicDictionary>(DicDictionary{{"x", DicEntry::MakeDict()}});
  EXPECT_THROW(TextLoader::ValueText(DicEntry(inner)), DataTextError);
}

TEST(DataTextWriter, ValueTexts) {
  EXPECT_EQ(TextLoader::ValueText(DicEntry(true)), "true");
  EXPECT_EQ(TextLoader::ValueText(DicEntry(false)), "false");
  EXPECT_EQ(TextLoader::ValueText(DicEntry(-42)), "-42");
  EXPECT_EQ(TextLoader::ValueText(DicEntry(std::numeric_limits<int32_t>::min())), "-2147483648");
  EXPECT_EQ(TextLoader::ValueText(DicEntry("a b/c")), "a b/c");
  EXPECT_EQ(TextLoader::ValueText(DicEntry()), "");
  EXPECT_EQ(TextLoader::ValueText(DicEntry::MakeList()), "[]");
  // A whole FLOAT gets ".0", so that it is not read back as an INT.
  EXPECT_EQ(TextLoader::ValueText(DicEntry::MakeList({DicEntry(1), DicEntry(2.0f), DicEntry("x")})), "[1,2.0,x]");
  auto dict = std::make_shared<DicDictionary>();
  dict->Set("z", 1);
  dict->Set("a", DicEntry::MakeList({DicEntry(true)}));
  dict->Set("m", 0.25f);
  dict->Set("z", 2);  // replacing keeps the position
  EXPECT_EQ(TextLoader::ValueText(DicEntry(dict)), "[#z:2,#a:[true],#m:0.25]");
  DicDictionary top{{"None", DicEntry()}};
  EXPECT_EQ(TextLoader::SaveText(top, {"None"}), "None \r\n");
}

TEST(DataTextWriter, SelfContainingDictionaryRaisesInsteadOfRecursingForever) {
  auto dict = std::make_shared<DicDictionary>();
  dict->Set("self", DicEntry(dict));
  // Following the entry leads back to the same dictionary without end, so the writer must give up
  // with an error before the stack runs out.
  EXPECT_THROW(TextLoader::ValueText(DicEntry(dict)), DataTextError);
  // The dictionary holds a shared pointer to itself, so its count would not reach zero and it
  // would not be freed.
  dict->Clear();  // break the cycle
}

struct FloatCase {
  float value;
  const char* text;
};

TEST(DataTextWriter, FloatTextsReadBackAsTheSameFloat) {
  // The fault mended here: a general form with an exponent (1E-05) used to become "1E-05.0",
  // which reads back as a STRING. The "." now goes into the mantissa.
  const std::vector<FloatCase> cases = {
      {1e-5f, "1.0E-05"},       {1e10f, "1.0E+10"},        {-3.5e-7f, "-3.5E-07"}, {0.1f, "0.1"},
      {3.0f, "3.0"},            {100000000.0f, "1.0E+08"}, {2.0f, "2.0"},          {0.0f, "0.0"},
      {-0.0f, "-0.0"},          {1234567.0f, "1234567.0"}, {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},      {0.8f, "0.8"},             {-1.5f, "-1.5"},        {3.4028235e38f, "3.402823E+38"},
      {1.17549435e-38f, "1.175494E-38"}, {1e-45f, "1.401298E-45"}, {123.456f, "123.456"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextLoader::FloatText(c.value), c.text);
    DicDictionary d{{"F", c.value}};
    const std::string saved = TextLoader::SaveText(d, {"F"});
    EXPECT_EQ(saved, std::string("F ") + c.text + "\r\n");
    DicDictionary back = Load(saved);
    ASSERT_EQ(back["F"].type, T::FLOAT);
    // Short texts hold the value fully and must read back exactly. Longer ones may have been
    // rounded: 12345678 comes back as 12345680, which is 2 off, where a millionth of the value
    // allows about 12. For 0 the allowance is 0 as well.
    if (std::fabs(c.value) >= 1e-37f && std::string(c.text).size() <= 9) {
      EXPECT_EQ(back["F"].f(), c.value);
    } else {
      EXPECT_NEAR(back["F"].f(), c.value, std::fabs(c.value) * 1e-6f);
    }
    // -0.0 and 0.0 compare as equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(back["F"].f()), std::signbit(c.value));
  }
  // Infinity writes a text that reads back as infinity.
  for (float inf : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    // The reader takes the word Infinity as a string, so FloatText has to write a form that is
    // read as a FLOAT; f() would raise an error on a string.
    DicDictionary back = Load("F " + TextLoader::FloatText(inf));
    EXPECT_EQ(back["F"].f(), inf);
  }
  // A float 2 and an int 2 keep their types.
  DicDictionary d{{"F", 2.0f}, {"I", 2}};
  DicDictionary back = Load(TextLoader::SaveText(d, {"F", "I"}));
  EXPECT_EQ(back["F"].type, T::FLOAT);
  EXPECT_EQ(back["I"].type, T::INT);
}

TEST(DataTextWriter, FloatsWithSevenDigitsRoundTrip) {
  // Values as they come from the texts (up to 6 significant digits) read back exactly.
  for (int n = -100000; n <= 100000; n += 37) {
    for (float scale : {1e-7f, 1e-3f, 1.0f, 1e3f, 1e9f}) {
      // The multiplication rounds, so v can lie slightly beside the short decimal. The check below
      // therefore allows a difference of 2e-7 of the value.
      const float v = static_cast<float>(n) * scale;
      DicDictionary back = Load("F " + TextLoader::FloatText(v));
      ASSERT_EQ(back["F"].type, T::FLOAT) << v;
      ASSERT_NEAR(back["F"].f(), v, std::fabs(v) * 2e-7f) << v;
    }
  }
}

TEST(DataTextWriter, RoundTripGivesEqualEntries) {
  auto inner = std::make_shared<DicDictionary>(DicDictionary{
      {"hp", 100}, {"speed", 3.5f}, {"name", "Soldier"}, {"alive", true},
      {"path", DicEntry::MakeList({DicEntry(1.0f), DicEntry(2.0f), DicEntry(-3.25f)})},
      {"nested", DicEntry(std::make_shared<DicDictionary>(DicDictionary{{"deep", -7}}))}});
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
  // literal would take a wider type. The strings contain no commas or double slashes, which would
  // end a value when read.
  DicDictionary d{
      {"VersionNumber", "v1 beta"},
      {"Cash", 1500},
      {"Negative", -2147483647 - 1},
      {"Volume", 0.75f},
      {"Tiny", 1e-5f},
      {"Huge", 1e10f},
      {"Whole", 100000000.0f},
      {"On", true},
      {"Off", false},
      {"Empty", DicEntry::MakeList()},
      {"Items", DicEntry::MakeList({DicEntry("Jetpack"), DicEntry(5), DicEntry(0.5f), DicEntry(false)})},
      {"Record", DicEntry(inner)},
      {"Path", "Audio/SFX/Shot"},
  };
  // The dictionary has no SaveList, so its own keys, in order, serve as the list.
  std::vector<std::string> names = d.Keys();
  const std::string text = TextLoader::SaveText(d, names);
  DicDictionary back = Load(text);
  EXPECT_EQ(back, d) << text;
  // Saving what was read back must give the same text again, so repeated saving and loading does
  // not change a value little by little.
  EXPECT_EQ(TextLoader::SaveText(back, names), text);
}

// ---------------------------------------------------------------------------------------------
// DicEntry and DicDictionary

TEST(DicEntryTest, ConstructorsSetTypeAndValue) {
  EXPECT_EQ(DicEntry().type, T::NONE);
  EXPECT_EQ(DicEntry(true).type, T::BOOL);
  EXPECT_EQ(DicEntry(5).type, T::INT);
  EXPECT_EQ(DicEntry(5.5f).type, T::FLOAT);
  EXPECT_EQ(DicEntry(5.5).type, T::FLOAT);
  // A string literal converts to bool by the language's own rules, so without a constructor for
  // character pointers this entry would become a BOOL.
  EXPECT_EQ(DicEntry("x").type, T::STRING);
  EXPECT_EQ(DicEntry(std::string("x")).type, T::STRING);
  EXPECT_EQ(DicEntry(DicDictionary::Make()).type, T::DICT);
  EXPECT_EQ(DicEntry(std::make_shared<DicList>()).type, T::LIST);
  // These pin the numbers of two enum values, so reordering the enum shows up here.
  EXPECT_EQ(static_cast<int32_t>(T::BOOL), 1);
  EXPECT_EQ(static_cast<int32_t>(T::LIST), 6);
  EXPECT_TRUE(DicEntry::MakeDict().IsComplexProp());
  EXPECT_TRUE(DicEntry::MakeList().IsComplexProp());
  EXPECT_FALSE(DicEntry(1).IsComplexProp());
  EXPECT_FALSE(DicEntry("s").IsComplexProp());
  EXPECT_FALSE(DicEntry().IsComplexProp());
  static_assert(!std::is_default_constructible_v<TextLoader>);
}

TEST(DicEntryTest, AccessorTypeErrors) {
  const std::vector<std::pair<std::string, std::function<void(const DicEntry&)>>> readers = {
      {"Got uninitialized boolean", [](const DicEntry& e) { (void)e.b(); }},
      {"Got uninitialized int", [](const DicEntry& e) { (void)e.i(); }},
      {"Got uninitialized float", [](const DicEntry& e) { (void)e.f(); }},
      {"Got uninitialized string", [](const DicEntry& e) { (void)e.s(); }},
      {"Got uninitialized dictionary", [](const DicEntry& e) { (void)e.d(); }},
      {"Got uninitialized list", [](const DicEntry& e) { (void)e.l(); }},
  };
  // Listed in the same order as the readers: equal indices are the pair that must work, and the
  // other combinations must raise the reader's message. A new type has to be added at the same
  // position in both lists.
  const std::vector<DicEntry> entries = {DicEntry(true), DicEntry(1), DicEntry(1.0f), DicEntry("s"),
                                         DicEntry::MakeDict(), DicEntry::MakeList()};
  for (size_t e = 0; e < entries.size(); ++e) {
    for (size_t r = 0; r < readers.size(); ++r) {
      if (e == r) {
        EXPECT_NO_THROW(readers[r].second(entries[e]));
        continue;
      }
      try {
        readers[r].second(entries[e]);
        ADD_FAILURE() << "no error reading entry " << e << " with reader " << r;
      } catch (const DataTextError& err) {
        EXPECT_EQ(std::string(err.what()), readers[r].first);
        EXPECT_EQ(err.message(), readers[r].first);
      }
    }
    // An entry of type NONE cannot be read by any of the six readers.
    for (const auto& reader : readers) EXPECT_THROW(reader.second(DicEntry()), DataTextError);
  }
  // No conversion: an INT read as a float fails.
  DicDictionary d = Load("Speed 5");
  // The text "Speed 5" gives an INT. A value that code reads with f() has to be written with a
  // dot, as in 5.0.
  EXPECT_THROW((void)d["Speed"].f(), DataTextError);
}

TEST(DicEntryTest, WritingAnAccessorKeepsTheType) {
  DicEntry e(5);
  // The setter for another type changes neither the type nor the int that i() returns, and reading
  // f() still raises an error afterwards.
  e.f(2.5f);
  EXPECT_EQ(e.type, T::INT);
  EXPECT_EQ(e.i(), 5);
  EXPECT_THROW((void)e.f(), DataTextError);
  e.i(9);
  EXPECT_EQ(e.i(), 9);
  DicDictionary d = Load("Cash 10");
  d["Cash"].i(20);  // in place
  EXPECT_EQ(d["Cash"].i(), 20);
}

TEST(DicEntryTest, CopiesAreShallow) {
  DicDictionary d = Load("Rec [#a:1]\nList [1,2]\nN 5");
  DicEntry rec = d["Rec"];
  DicEntry list = DicEntry::Copy(d["List"]);
  // The copies share their dictionary and list with the original, so changes made through them
  // show up in d. Numbers are held by value, as N shows below.
  rec.d().Set("b", 2);
  list.l().push_back(DicEntry(3));
  EXPECT_EQ(d["Rec"].d().size(), 2u);
  EXPECT_EQ(d["Rec"]["b"].i(), 2);
  EXPECT_EQ(d["List"].l().size(), 3u);
  EXPECT_EQ(rec.dPtr(), d["Rec"].dPtr());
  DicEntry n = DicEntry::Copy(d["N"]);
  n.i(6);
  EXPECT_EQ(d["N"].i(), 5);
  try {
    (void)DicEntry::Copy(DicEntry());
    FAIL();
  } catch (const DataTextError& e) {
    EXPECT_STREQ(e.what(), "Copy constructor: unknown type");
  }
  // A type number outside the enum must be refused just like NONE.
  DicEntry bad;
  bad.type = static_cast<T>(42);
  EXPECT_THROW((void)DicEntry::Copy(bad), DataTextError);
}

TEST(DicDictionaryTest, InsertionOrderLookupAndReplace) {
  DicDictionary d;
  std::vector<std::string> keys;
  for (int n = 0; n < 500; ++n) {
    // 7919 shares no factor with 1000, so the remainders of n = 0 to 499 are all different: 0,
    // 919, 838 and so on. The keys are distinct and arrive unsorted, so insertion order cannot be
    // mistaken for sorted order.
    const std::string key = "Key" + std::to_string((n * 7919) % 1000);
    d.Set(key, n);
    keys.push_back(key);
  }
  ASSERT_EQ(d.size(), 500u);
  EXPECT_EQ(d.Keys(), keys);
  for (int n = 0; n < 500; ++n) {
    ASSERT_TRUE(d.Has(keys[n]));
    EXPECT_EQ(d[keys[n]].i(), n);
  }
  EXPECT_FALSE(d.Has("Nope"));
  EXPECT_EQ(d.Get("Nope"), nullptr);
  EXPECT_FALSE(d.Has("key0"));  // case-sensitive
  d.Set(keys[3], "replaced");
  EXPECT_EQ(d.Keys()[3], keys[3]);
  EXPECT_EQ(d[keys[3]].s(), "replaced");
  EXPECT_TRUE(d.Remove(keys[0]));
  EXPECT_FALSE(d.Remove(keys[0]));
  EXPECT_EQ(d.size(), 499u);
  EXPECT_EQ(d.begin()->key, keys[1]);
  // Removing the first entry moves the later ones up, so the remaining keys are looked up again to
  // catch stale positions.
  for (int n = 1; n < 500; ++n) ASSERT_EQ(d.Get(keys[n]) != nullptr, true);
  while (d.size() > 3) d.Remove(d.begin()->key);
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{keys[497], keys[498], keys[499]}));
  EXPECT_EQ(d[keys[498]].i(), 498);
  // Setting a key taken from the dictionary itself is safe while it grows.
  DicDictionary grow;
  grow.Set("k0", 0);
  for (int n = 1; n < 100; ++n) grow.Set(grow.Keys().back() + "x", n);
  // The key passed in lives inside the dictionary that is being changed. It exists already, so Set
  // replaces the value and adds no entry while the loop is running.
  for (const auto& item : grow) grow.Set(item.key, -1);
  EXPECT_EQ(grow.size(), 100u);
  d.Clear();
  EXPECT_TRUE(d.empty());
}

TEST(DicDictionaryTest, MissingKeyRaises) {
  DicDictionary d{{"A", 1}};
  try {
    (void)d["Missing"];
    FAIL();
  } catch (const DataTextError& e) {
    EXPECT_STREQ(e.what(), "Dictionary has no key Missing");
  }
  // The const reference makes sure that At can be called on a dictionary that must not change.
  const DicDictionary& c = d;
  EXPECT_THROW((void)c.At("Missing"), DataTextError);
  EXPECT_EQ(d.size(), 1u);  // lookup never inserts
}

// Dictionaries the reader sizes ahead must still find every key, the first few included.
TEST(DicDictionaryTest, EveryKeyOfAReadDictionaryIsFound) {
  // Builds an inline dictionary and a set with n entries each. For n = 1 the text is "r [#k0:0]",
  // then Set_Begin, "s0 0" and Set_End on lines of their own.
  for (int n : {1, 8, 9, 12, 40}) {
    std::string text = "r [";
    // The comma comes before each entry but the first, so none is left before the closing bracket,
    // where the reader would expect another #.
    for (int i = 0; i < n; ++i) text += (i ? ",#k" : "#k") + std::to_string(i) + ":" + std::to_string(i);
    text += "]\nSet_Begin\n";
    for (int i = 0; i < n; ++i) text += "  s" + std::to_string(i) + " " + std::to_string(i) + "\n";
    text += "Set_End\n";
    DicDictionary d;
    TextLoader::LoadText(text, d);
    for (int i = 0; i < n; ++i) {
      const DicEntry* e = d.At("r").d().Get("k" + std::to_string(i));
      ASSERT_NE(e, nullptr) << "k" << i << " of " << n;
      EXPECT_EQ(e->i(), i);
      ASSERT_NE(d.At("Set").d().Get("s" + std::to_string(i)), nullptr) << "s" << i << " of " << n;
    }
  }
}
