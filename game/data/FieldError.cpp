/*
 * Builds the error for a dictionary key that failed to read or is absent, putting the place, the
 * key and the cause into one message. Both builders return the error, so the caller does the
 * throwing. The place exists only inside the text: line() and column() of the result stay 0.
 */
#include "game/data/FieldError.h"

#include "engine/core/PrintableText.h"
#include "game/data/TextLoader.h"

namespace gorsan {
namespace {

// The value as it stands in the text, short and printable.
std::string Found(const DicEntry& entry) {
  std::string found = std::string("found ") + EntryTypeName(entry.type);
  if (entry.IsComplexProp()) return found;
  constexpr size_t kMax = 40;
  std::string text = TextLoader::ValueText(entry);
  const bool cut = text.size() > kMax;
  if (cut) text.resize(kMax);
  return found + " \"" + engine::PrintableText(text) + (cut ? "...\"" : "\"");
}

}  // namespace

DataTextError FieldError(const DicDictionary& dictionary, std::string_view key, const DataTextError& cause) {
  std::string where = dictionary.Where(key);
  // An entry stored without a place has no line to report, so the text's name alone has to do.
  if (where.empty()) where = dictionary.OriginName();
  std::string message = (where.empty() ? "" : where + ": ") + "key \"" + engine::PrintableText(key) + "\": " +
                        cause.what();
  // Get gives null for an absent key, and the message then ends after the cause.
  if (const DicEntry* entry = dictionary.Get(key)) message += " (" + Found(*entry) + ")";
  return DataTextError(message);
}

DataTextError MissingKeyError(const DicDictionary* dictionary, std::string_view fallbackName, std::string_view key) {
  std::string where = dictionary ? dictionary->OriginName() : std::string();
  if (where.empty()) where = fallbackName;
  return DataTextError(where + ": missing key \"" + engine::PrintableText(key) + "\"");
}

}  // namespace gorsan
