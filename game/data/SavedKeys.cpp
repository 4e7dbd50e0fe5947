/*
 * Merges a saved text into globals that already hold the data's values. ReadLines comes first and
 * builds a separate dictionary; Apply then picks the save list's names from it. Fitted compares
 * each saved value with the current one and goes down into lists and dictionaries, with Misfit as
 * the single test of whether one value may replace another. Problems are added as texts to the
 * caller's warnings.
 */
#include "game/data/SavedKeys.h"

#include <cmath>
#include <optional>

#include "engine/core/PrintableText.h"

namespace gorsan {
namespace {

// A value as the warning quotes it: short and printable.
std::string Shown(std::string_view text) {
  constexpr size_t kMax = 40;
  std::string shown = engine::PrintableText(text.substr(0, kMax));
  if (text.size() > kMax) shown += "...";
  return "\"" + shown + "\"";
}

std::string Shown(const DicEntry& entry) {
  // Nested values are only named, not written out; ValueText would also throw on an empty
  // dictionary.
  if (entry.IsComplexProp()) return entry.Is(DicEntry::EntryType::DICT) ? "the data's dictionary" : "the data's list";
  try {
    return Shown(std::string_view(TextLoader::ValueText(entry)));
  } catch (const DataTextError&) {
    return EntryTypeName(entry.type);
  }
}

std::string Article(const char* typeName) {
  const char c = typeName[0];
  return std::string(c == 'I' || c == 'N' ? "an " : "a ") + typeName;
}

// The key of a line: its first word.
std::string_view LineKey(std::string_view line) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  // A comma ends the key just as it does in TextLoader's identifiers, so the warning names the key
  // the loader saw.
  size_t end = line.find_first_of(" \t,", start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The entry made of `loaded` that fits `current`, or none; `where` names it in warnings.
std::optional<DicEntry> Fitted(const DicEntry& loaded, const DicEntry& current, const std::string& where,
                               std::vector<std::string>& warnings);

// Elements are tested one by one against a single prototype, so the result may be shorter than
// either list: with current [1,2], a loaded [3,x,5] becomes [3,5] and the warning names index 1.
// Later elements move up, so positions are not kept.
DicEntry FittedList(const DicList& loaded, const DicList& current, const std::string& where,
                    std::vector<std::string>& warnings) {
  // The data's own elements tell the type; an empty list in the data holds names.
  const DicEntry prototype = current.empty() ? DicEntry(std::string()) : current.front();
  auto out = std::make_shared<DicList>();
  out->reserve(loaded.size());
  for (size_t i = 0; i < loaded.size(); ++i) {
    std::string why = SavedKeys::Misfit(loaded[i], prototype);
    if (why.empty()) {
      out->push_back(loaded[i]);
    } else {
      warnings.push_back(where + "[" + std::to_string(i) + "] " + why + "; dropped");
    }
  }
  return DicEntry(out);
}

DicEntry FittedDict(const DicDictionary& loaded, const DicDictionary& current, const std::string& where,
                    std::vector<std::string>& warnings) {
  // The data gives the keys and their order; a saved key the data no longer has is left out.
  auto out = std::make_shared<DicDictionary>();
  out->Reserve(current.size());
  for (const auto& item : current) {
    const std::string at = where + "." + item.key;
    const DicEntry* saved = loaded.Get(item.key);
    if (!saved) {
      warnings.push_back(at + " is missing; using " + Shown(item.value));
      out->Set(item.key, item.value);
    } else if (auto fit = Fitted(*saved, item.value, at, warnings)) {
      out->Set(item.key, std::move(*fit));
    } else {
      // Fitted has already added the warning for this key.
      out->Set(item.key, item.value);
    }
  }
  return DicEntry(out);
}

// Calls itself through FittedDict for nested dictionaries, extending the name on the way, so a
// warning can read "a.b.c". No value means the caller must keep the current one.
std::optional<DicEntry> Fitted(const DicEntry& loaded, const DicEntry& current, const std::string& where,
                               std::vector<std::string>& warnings) {
  const std::string why = SavedKeys::Misfit(loaded, current);
  if (!why.empty()) {
    warnings.push_back(where + " " + why + "; using " + Shown(current));
    return std::nullopt;
  }
  // Both list pointers must be set before they are followed; otherwise the loaded entry is taken
  // as it is.
  if (loaded.Is(DicEntry::EntryType::LIST) && loaded._l && current._l) return FittedList(*loaded._l, *current._l, where, warnings);
  if (loaded.Is(DicEntry::EntryType::DICT) && loaded._d && current._d) return FittedDict(*loaded._d, *current._d, where, warnings);
  return loaded;
}

}  // namespace

// Types must match exactly, with no conversion: a saved 5 reads as INT and does not fit a FLOAT.
// SaveText writes floats with a point or fraction, as in 5.0, so its own output keeps the type.
std::string SavedKeys::Misfit(const DicEntry& loaded, const DicEntry& current) {
  if (loaded.type != current.type)
    return "is " + Shown(loaded) + ", " + Article(EntryTypeName(loaded.type)) + " where " +
           Article(EntryTypeName(current.type)) + " belongs";
  // An infinite float is saved as 1.0E+39 and reads back as infinity, so it is stopped here; NaN
  // reads back as a STRING and already fails the type test.
  if (loaded.Is(DicEntry::EntryType::FLOAT) && !std::isfinite(loaded._f)) return "is not a finite number";
  return {};
}

DicDictionaryPtr SavedKeys::ReadLines(std::string_view text, std::vector<std::string>& warnings) {
  auto loaded = DicDictionary::Make();
  size_t pos = 0;
  int lineNo = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are skipped after lineNo was raised, so warnings still give the line's true
    // number in the text.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    // Each line alone, so a broken one cannot take the lines after it along.
    auto one = DicDictionary::Make();
    try {
      TextLoader::LoadText(line, one, "Save");
    } catch (const DataTextError& e) {
      warnings.push_back("line " + std::to_string(lineNo) + " (key " + Shown(LineKey(line)) +
                         ") does not read: " + engine::PrintableText(e.message()));
      // LoadText leaves the entries read before an error in its target, for example the first
      // elements of an unclosed list. Skipping the line here drops them with `one`, so no
      // half-read value reaches `loaded`.
      continue;
    }
    // A key that appears on several lines ends up with the value of the last line that reads.
    for (auto& item : *one) loaded->Set(item.key, std::move(item.value));
  }
  return loaded;
}

void SavedKeys::Apply(const DicDictionary& loaded, DicDictionary& globals, const std::vector<std::string>& saveList,
                      std::vector<std::string>& warnings) {
  for (const std::string& name : saveList) {
    DicEntry* current = globals.Get(name);
    if (!current) continue;  // the data text itself lacks it; its own check reports that
    const DicEntry* saved = loaded.Get(name);
    if (!saved) {
      warnings.push_back("Property " + name + " not found in loaded text; using " + Shown(*current));
      continue;
    }
    // A fitted list or dictionary is newly built and replaces the globals entry, rather than being
    // written into the old one. When nothing fits, Fitted has already warned and the entry stays.
    if (auto fit = Fitted(*saved, *current, name, warnings)) globals.Set(name, std::move(*fit));
  }
}

}  // namespace gorsan
