#pragma once
// The reader and writer of the data text format.
//
//   // comment line
//   VersionNumber 1.0.3              STRING (not a number)
//   Music true                       BOOL
//   SaveList [VersionNumber, Music]  LIST of STRING
//   Misc_Begin                       a set: "Misc" -> DICT of the lines up to Misc_End
//       MusicVolume 0.8              FLOAT
//       Weights [#a:1,#b:2.5]        DICT inline
//   Misc_End
//
// Format errors raise DataTextError with the text's name, line and column
// ("Globals:12:5: Did not read ] in the following ...").
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DicEntry.h"

namespace gorsan {

class TextLoader {
 public:
  // "There's no need to create an instance of this class. Use TextLoader.loadText instead."
  TextLoader() = delete;

  // Parses the whole text into the dictionary: existing keys are overwritten, other keys stay.
  // `name` (such as "Globals") only labels errors. On a format error the entries read so far stay
  // in the dictionary. The text must not be owned by the dictionary it is read into.
  static void LoadText(std::string_view text, DicDictionary& dictionary, std::string_view name = {});
  static void LoadText(std::string_view text, const DicDictionaryPtr& dictionary, std::string_view name = {});

  // Writes the keys named by the dictionary's own "SaveList" entry (a list of strings); raises
  // "TextLoader::saveText, no save list was given or found" when there is none.
  static std::string SaveText(const DicDictionary& dictionary);
  static std::string SaveText(const DicDictionaryPtr& dictionary);
  // Writes the named keys in that order, one "key value\r\n" line each; a missing key is skipped
  // with a logged error.
  static std::string SaveText(const DicDictionary& dictionary, const std::vector<std::string>& saveList);
  static std::string SaveText(const DicDictionaryPtr& dictionary, const std::vector<std::string>& saveList);

  // The value text of one entry, as SaveText writes it after the key.
  static std::string ValueText(const DicEntry& entry);
  static void AppendValueText(std::string& out, const DicEntry& entry);
  // The FLOAT text: at most 7 significant digits, always with a "." in the mantissa
  // (3 -> "3.0", 1e-5 -> "1.0E-05", 1e10 -> "1.0E+10").
  static std::string FloatText(float value);

  // The type a base value text gets (INT, FLOAT, BOOL or STRING) and its entry.
  static DicEntry ParseBaseValue(std::string_view text);

  // Deepest nesting of inline dictionaries the reader accepts, and of dictionaries and lists the
  // writer writes (which stops a dictionary that contains itself).
  static constexpr int kMaxDepth = 64;
};

}  // namespace gorsan
