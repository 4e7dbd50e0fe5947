/*
 * Turns the saved progress text into one MissionData per usable mission and a warning for whatever
 * could not be used. Read restores the commas, parses the text and walks the top-level keys; the
 * helpers check each key and field and word the warnings. A fault in one entry does not stop the
 * others, while text that is not a JSON object yields no entries at all.
 */
#include "game/missions/SavedMissionProgress.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace gorsan {
namespace {

// Ordered: the entries keep the order in which they were first stored.
using json = nlohmann::ordered_json;

// A short, printable quote of a value for a warning.
std::string Quote(const json& value) {
  // Escaping to ASCII keeps the quote printable, and the replace handler stops dump from throwing
  // on invalid UTF-8.
  std::string text = value.dump(-1, ' ', true, json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

std::string QuoteKey(std::string_view key) {
  std::string text = json(std::string(key)).dump(-1, ' ', true, json::error_handler_t::replace);
  // The cut takes off the closing quotation mark, so it is put back here.
  if (text.size() > 40) text = text.substr(0, 37) + "...\"";
  return text;
}

// The N of "Mission<N>": digits only, from 1.
int MissionNumber(std::string_view key) {
  // 0 stands for a rejected key, which works because valid numbers start at 1. "Mission12" gives
  // 12, while "Mission012" and "Mission" give 0.
  constexpr std::string_view kPrefix = "Mission";
  if (key.substr(0, kPrefix.size()) != kPrefix) return 0;
  std::string_view digits = key.substr(kPrefix.size());
  if (digits.empty() || digits[0] == '0' || digits[0] == '+' || digits[0] == '-') return 0;
  int n = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops at the first non-digit, so "Mission12a" is caught by the pointer test; a
  // number too large for int is caught by the error code.
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return 0;
  return n <= SavedMissionProgress::kMaxMission ? n : 0;
}

// On a warning out is left alone, so the "using false" in the text holds only if the caller passes
// in false. ReadInt relies on a 0 in the same way.
void ReadBool(const json& entry, const std::string& where, const char* field, bool& out,
              std::vector<std::string>& warnings) {
  auto it = entry.find(field);
  if (it == entry.end()) {
    warnings.push_back(where + "." + field + " is missing; using false");
  } else if (!it->is_boolean()) {
    warnings.push_back(where + "." + field + " is " + Quote(*it) + ", not true or false; using false");
  } else {
    out = it->get<bool>();
  }
}

void ReadInt(const json& entry, const std::string& where, const char* field, int& out,
             std::vector<std::string>& warnings) {
  auto it = entry.find(field);
  if (it == entry.end()) {
    warnings.push_back(where + "." + field + " is missing; using 0");
    return;
  }
  // The library also reports unsigned values as integers, and a huge one could turn negative when
  // read as int64_t. So they are tested apart: 2147483648 fails the first test, -5 passes the
  // second.
  const bool fits = (it->is_number_unsigned() && it->get<uint64_t>() <= uint64_t(INT32_MAX)) ||
                    (it->is_number_integer() && !it->is_number_unsigned() && it->get<int64_t>() >= INT32_MIN &&
                     it->get<int64_t>() <= INT32_MAX);
  if (!fits) {
    warnings.push_back(where + "." + field + " is " + Quote(*it) + ", not a whole number; using 0");
    return;
  }
  out = int(it->get<int64_t>());
}

}  // namespace

MissionProgressRead SavedMissionProgress::Read(std::string_view text) {
  MissionProgressRead read;
  if (text.empty() || text == "Dynamic") return read;
  std::string jsonText(text);
  // Every point is replaced, wherever it stands, so the format has no room for decimal fractions
  // or for names with a point.
  for (char& c : jsonText)
    if (c == '.') c = ',';
  // With exceptions off, bad text comes back as a discarded value, which the next test catches.
  json j = json::parse(jsonText, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    read.warnings.push_back("the saved mission progress is not a JSON object; no mission progress was read");
    return read;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const int mission = MissionNumber(it.key());
    if (mission == 0) {
      read.warnings.push_back("key " + QuoteKey(it.key()) + " is not Mission1 to Mission" +
                              std::to_string(kMaxMission) + "; dropped");
      continue;
    }
    const std::string where = "Mission" + std::to_string(mission);
    if (!it->is_object()) {
      read.warnings.push_back(where + " is " + Quote(*it) + ", not a record; dropped");
      continue;
    }
    MissionData e;
    e.mission = mission;
    ReadBool(*it, where, "completed", e.completed, read.warnings);
    ReadInt(*it, where, "totalTime", e.totalTime, read.warnings);
    ReadInt(*it, where, "totalScore", e.totalScore, read.warnings);
    ReadBool(*it, where, "hiddenPackage", e.hiddenPackage, read.warnings);
    read.entries.push_back(e);
  }
  return read;
}

}  // namespace gorsan
