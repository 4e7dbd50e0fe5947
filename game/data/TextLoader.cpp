#include "game/data/TextLoader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"

namespace gorsan {

namespace {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal text that passed the FLOAT grammar ([+-]? digits [. digits] [e [+-] digits]) as a
// float32, rounded to nearest; out-of-range values become infinity or zero.
float DecimalToFloat(std::string_view v) {
  const bool negative = !v.empty() && v[0] == '-';
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  float value = 0.0f;
  auto r = std::from_chars(v.data(), v.data() + v.size(), value, std::chars_format::general);
  if (r.ec == std::errc()) return negative ? -value : value;
  double wide = 0.0;
  auto rd = std::from_chars(v.data(), v.data() + v.size(), wide, std::chars_format::general);
  if (rd.ec == std::errc()) {
    float out;
    if (wide > double(std::numeric_limits<float>::max()))
      out = std::numeric_limits<float>::infinity();
    else
      out = static_cast<float>(wide);
    return negative ? -out : out;
  }
  // Out of double's range too: decide by the decimal magnitude (far from the boundary here).
  long long magnitude = 0;
  size_t i = 0;
  bool seenNonZero = false;
  for (; i < v.size() && IsDigit(v[i]); ++i) {
    if (v[i] != '0') seenNonZero = true;
    if (seenNonZero) ++magnitude;
  }
  if (i < v.size() && v[i] == '.') {
    for (++i; i < v.size() && IsDigit(v[i]); ++i) {
      if (seenNonZero) break;
      if (v[i] != '0') {
        seenNonZero = true;
        break;
      }
      --magnitude;
    }
    while (i < v.size() && IsDigit(v[i])) ++i;
  }
  if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) expNegative = v[i++] == '-';
    long long exponent = 0;
    for (; i < v.size() && IsDigit(v[i]); ++i)
      if (exponent < 1000000000LL) exponent = exponent * 10 + (v[i] - '0');
    magnitude += expNegative ? -exponent : exponent;
  }
  const float out = (seenNonZero && magnitude > 0) ? std::numeric_limits<float>::infinity() : 0.0f;
  return negative ? -out : out;
}

class Reader {
 public:
  Reader(std::string_view text, DicDictionary& target, std::string_view name)
      : text_(text), len_(text.size()), target_(target), name_(name), origin_(DicDictionary::OriginIndex(name)) {}

  void Run() {
    try {
      while (pos_ < len_) {
        ++line_;
        lineStart_ = pos_;
        ReadLine();
      }
      if (setDict_) Fail("Did not read " + setName_ + "_End in the following " + Context(len_), len_);
    } catch (...) {
      // The entries read so far stay: hand the open set its pending entries.
      if (setDict_) Flush(*setDict_, 0);
      throw;
    }
  }

 private:
  // Entries of a dictionary being read (a set or an inline dictionary) wait here, keyed by views
  // into the text, and move into their dictionary in one go when it closes: the dictionary is
  // allocated once at its final size, and each key string once.
  struct Pending {
    std::string_view key;
    DicEntry value;
    DicDictionary::Place place;
  };

  // The place of a value that starts at `at` on the current line, for messages about it later.
  DicDictionary::Place PlaceOf(size_t at) const {
    const size_t column = at - lineStart_ + 1;
    return {static_cast<uint32_t>(line_), static_cast<uint16_t>(column > 0xffff ? 0xffff : column), origin_};
  }

  // Stores an entry read at `at`: straight into `direct`, or pending for the dictionary being read.
  void Store(DicDictionary* direct, std::string_view key, DicEntry&& entry, size_t at) {
    if (direct)
      direct->Set(key, std::move(entry), PlaceOf(at));
    else
      pending_.push_back(Pending{key, std::move(entry), PlaceOf(at)});
  }

  // Moves the pending entries from `start` on into the dictionary, in order (a repeated key keeps
  // its first place and its last value).
  void Flush(DicDictionary& dict, size_t start) {
    dict.Reserve(dict.size() + (pending_.size() - start));
    for (size_t k = start; k < pending_.size(); ++k)
      dict.Set(pending_[k].key, std::move(pending_[k].value), pending_[k].place);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(start), pending_.end());
  }

  [[noreturn]] void Fail(const std::string& message, size_t at) const {
    if (at > len_) at = len_;
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < at; ++i) {
      const char c = text_[i];
      if (c == '\n' || (c == '\r' && (i + 1 >= len_ || text_[i + 1] != '\n'))) {
        ++line;
        lineStart = i + 1;
      }
    }
    // A binary file quoted raw would garble the terminal the message is shown on.
    throw DataTextError(engine::PrintableText(message), std::string(name_), line, static_cast<int>(at - lineStart) + 1,
                        at);
  }

  // Up to ten characters before and ten after the position.
  std::string Context(size_t at) const {
    if (at > len_) at = len_;
    const size_t from = at >= 10 ? at - 10 : 0;
    return std::string(text_.substr(from, (at - from) + 10));
  }

  void SkipBlanks() {
    while (pos_ < len_ && IsBlank(text_[pos_])) ++pos_;
  }

  bool AtComment(size_t at) const { return text_[at] == '/' && at + 1 < len_ && text_[at + 1] == '/'; }

  void Expect(std::string_view expected) {
    for (char c : expected) {
      if (pos_ >= len_ || text_[pos_] != c)
        Fail("Did not read " + std::string(expected) + " in the following " + Context(pos_), pos_);
      ++pos_;
    }
  }

  // An identifier: every character up to a blank, tab, comma, line end or the end of the text
  // (and `extraStop`, unless it is '\0'); it may not be empty.
  std::string_view ReadIdentifier(char extraStop) {
    const size_t start = pos_;
    while (pos_ < len_) {
      const char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || (extraStop != '\0' && c == extraStop)) break;
      ++pos_;
    }
    if (pos_ == start) Fail("Failed to read identifier at character " + std::to_string(start), start);
    return text_.substr(start, pos_ - start);
  }

  // Is "_Begin" on the rest of the line, before a "//" comment or the line end?
  bool LineHasBegin() const {
    static constexpr std::string_view kBegin = "_Begin";
    for (size_t i = pos_; i < len_; ++i) {
      const char c = text_[i];
      if (c == '\r' || c == '\n') return false;
      if (c == '/' && AtComment(i)) return false;
      if (c == '_' && text_.compare(i, kBegin.size(), kBegin) == 0) return true;
    }
    return false;
  }

  // Does the line continue with set name + "_End" (followed by the end of a word)?
  bool AtSetEnd() const {
    const size_t n = setName_.size();
    if (len_ - pos_ < n + 4) return false;
    if (text_.compare(pos_, n, setName_) != 0 || text_.compare(pos_ + n, 4, "_End") != 0) return false;
    const size_t after = pos_ + n + 4;
    if (after >= len_) return true;
    const char c = text_[after];
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || AtComment(after);
  }

  void ReadLine() {
    SkipBlanks();
    if (pos_ >= len_) return;
    const char c = text_[pos_];
    if (c == '\r' || c == '\n' || AtComment(pos_)) {
      EndOfLine();
      return;
    }
    if (!setDict_) {
      if (LineHasBegin()) {
        const std::string_view setName = ReadIdentifier('_');
        Expect("_Begin");
        setName_.assign(setName);
        setDict_ = std::make_shared<DicDictionary>();
        target_.Set(setName_, DicEntry(setDict_), PlaceOf(lineStart_));
      } else {
        SkipBlanks();
        if (len_ - pos_ == 1) {  // a single character of text left: the text ends here
          pos_ = len_;
          return;
        }
        const std::string_view key = ReadIdentifier('\0');
        SkipBlanks();
        ReadValue(key, &target_, 0, true);
      }
    } else if (AtSetEnd()) {
      pos_ += setName_.size() + 4;
      Flush(*setDict_, 0);
      setDict_.reset();
      setName_.clear();
    } else {
      const std::string_view key = ReadIdentifier('\0');
      SkipBlanks();
      ReadValue(key, nullptr, 0, true);
    }
    EndOfLine();
  }

  // Skips the rest of the line and its line end (LF, or CR followed by LF).
  void EndOfLine() {
    while (pos_ < len_ && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    if (pos_ >= len_) return;
    if (text_[pos_] == '\r') {
      ++pos_;
      if (pos_ >= len_) return;
      if (text_[pos_] != '\n') Fail("No Line Feed (/n) after a Carriage Return (/r)", pos_ - 1);
    }
    ++pos_;
  }

  // Characters up to a line end, ",", "]", "//" or the end of the text, without trailing blanks.
  std::string_view ReadBaseText() {
    const size_t start = pos_;
    while (pos_ < len_) {
      const char c = text_[pos_];
      if (c == '\r' || c == '\n' || c == ',' || c == ']') break;
      if (c == '/' && AtComment(pos_)) break;
      ++pos_;
    }
    size_t end = pos_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    return text_.substr(start, end - start);
  }

  // Reads the value for `key` into `direct`, or (null) into the pending entries.
  void ReadValue(std::string_view key, DicDictionary* direct, int depth, bool lineValue) {
    if (pos_ < len_ && text_[pos_] == '[') {
      if (pos_ + 1 < len_ && text_[pos_ + 1] == '#')
        ReadDictionary(key, direct, depth);
      else
        ReadList(key, direct);
      return;
    }
    const size_t start = pos_;
    const std::string_view value = ReadBaseText();
    if (lineValue && value.empty())
      Fail("Did not read a value for " + std::string(key) + " in the following " + Context(start), start);
    Store(direct, key, TextLoader::ParseBaseValue(value), start);
  }

  void ReadDictionary(std::string_view key, DicDictionary* direct, int depth) {
    if (depth >= TextLoader::kMaxDepth)
      Fail("Dictionaries nested deeper than " + std::to_string(TextLoader::kMaxDepth) + " in the following " +
               Context(pos_),
           pos_);
    ++pos_;  // "["
    auto dict = std::make_shared<DicDictionary>();
    Store(direct, key, DicEntry(dict), pos_ - 1);
    const size_t start = pending_.size();
    try {
      for (;;) {
        SkipBlanks();
        Expect("#");
        const std::string_view entryKey = ReadIdentifier(':');
        SkipBlanks();
        Expect(":");
        SkipBlanks();
        ReadValue(entryKey, nullptr, depth + 1, false);
        SkipBlanks();
        if (pos_ < len_ && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        break;
      }
      SkipBlanks();
      Expect("]");
    } catch (...) {
      Flush(*dict, start);
      throw;
    }
    Flush(*dict, start);
  }

  void ReadList(std::string_view key, DicDictionary* direct) {
    ++pos_;  // "["
    auto list = std::make_shared<DicList>();
    Store(direct, key, DicEntry(list), pos_ - 1);
    SkipBlanks();
    if (pos_ < len_ && text_[pos_] == ']') {
      ++pos_;
      return;
    }
    // Lists hold base values only, so one list is read at a time: gather its elements in a
    // reused buffer and give the list exactly their number.
    pendingList_.clear();
    auto flush = [&] {
      list->assign(std::make_move_iterator(pendingList_.begin()), std::make_move_iterator(pendingList_.end()));
      pendingList_.clear();
    };
    try {
      for (;;) {
        SkipBlanks();
        if (pos_ < len_ && text_[pos_] == '[')
          Fail("Did not read a base value (a list or dictionary cannot be inside a list) in the following " +
                   Context(pos_),
               pos_);
        pendingList_.push_back(TextLoader::ParseBaseValue(ReadBaseText()));
        SkipBlanks();
        if (pos_ < len_ && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        break;
      }
      SkipBlanks();
      Expect("]");
    } catch (...) {
      flush();
      throw;
    }
    flush();
  }

  std::string_view text_;
  size_t len_;
  size_t pos_ = 0;
  int line_ = 0;  // lines started (errors compute their own line; entries keep this one)
  size_t lineStart_ = 0;
  DicDictionary& target_;
  std::string_view name_;
  uint16_t origin_;
  std::string setName_;
  DicDictionaryPtr setDict_;  // the current set's dictionary; null outside a set
  std::vector<Pending> pending_;
  std::vector<DicEntry> pendingList_;
};

// ---------------------------------------------------------------------------------------------
// Writer

void AppendFloat(std::string& out, float value) {
  if (std::isnan(value)) {
    out += "NaN";  // no FLOAT text can say it; reads back as a STRING
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "1.0E+39" : "-1.0E+39";  // reads back as infinity
    return;
  }
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::general, 7);
  const size_t n = static_cast<size_t>(r.ptr - buf);
  bool hasPoint = false;
  size_t exponentAt = n;
  for (size_t k = 0; k < n; ++k) {
    if (buf[k] == '.') hasPoint = true;
    if (buf[k] == 'e' || buf[k] == 'E') {
      buf[k] = 'E';
      exponentAt = k;
    }
  }
  out.append(buf, exponentAt);
  if (!hasPoint) out += ".0";
  out.append(buf + exponentAt, n - exponentAt);
}

void AppendInt(std::string& out, int32_t value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof(buf), value);
  out.append(buf, static_cast<size_t>(r.ptr - buf));
}

void AppendValue(std::string& out, const DicEntry& entry, int depth) {
  using T = DicEntry::EntryType;
  switch (entry.type) {
    case T::BOOL: out += entry._b ? "true" : "false"; return;
    case T::INT: AppendInt(out, entry._i); return;
    case T::FLOAT: AppendFloat(out, entry._f); return;
    case T::STRING: out += entry._s; return;
    case T::DICT: {
      if (!entry._d || entry._d->empty())
        throw DataTextError("Attempted to write an empty dictionary, this is currently not possible.");
      if (depth >= TextLoader::kMaxDepth)
        throw DataTextError("Attempted to write dictionaries or lists nested deeper than " +
                            std::to_string(TextLoader::kMaxDepth) + " (does a dictionary contain itself?)");
      out += '[';
      bool first = true;
      for (const auto& item : *entry._d) {
        if (!first) out += ',';
        first = false;
        out += '#';
        out += item.key;
        out += ':';
        AppendValue(out, item.value, depth + 1);
      }
      out += ']';
      return;
    }
    case T::LIST: {
      if (depth >= TextLoader::kMaxDepth)
        throw DataTextError("Attempted to write dictionaries or lists nested deeper than " +
                            std::to_string(TextLoader::kMaxDepth) + " (does a list contain itself?)");
      out += '[';
      if (entry._l) {
        bool first = true;
        for (const auto& element : *entry._l) {
          if (!first) out += ',';
          first = false;
          AppendValue(out, element, depth + 1);
        }
      }
      out += ']';
      return;
    }
    default: return;  // entries without a type write nothing
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

DicEntry TextLoader::ParseBaseValue(std::string_view v) {
  const size_t n = v.size();
  if (n == 0) return DicEntry(std::string());
  const char first = v[0];
  if (IsDigit(first) || first == '-' || first == '+' || first == '.') {
    size_t i = 0;
    bool negative = false;
    if (first == '-' || first == '+') {
      negative = first == '-';
      ++i;
    }
    const size_t digitsStart = i;
    uint64_t acc = 0;
    bool big = false;
    for (; i < n && IsDigit(v[i]); ++i) {
      if (!big) {
        acc = acc * 10 + static_cast<uint64_t>(v[i] - '0');
        if (acc > 2147483648ULL) big = true;
      }
    }
    const size_t intDigits = i - digitsStart;
    if (i == n && intDigits > 0 && !big && acc <= (negative ? 2147483648ULL : 2147483647ULL))
      return DicEntry(static_cast<int32_t>(negative ? -static_cast<int64_t>(acc) : static_cast<int64_t>(acc)));
    size_t fracDigits = 0;
    if (i < n && v[i] == '.') {
      for (++i; i < n && IsDigit(v[i]); ++i) ++fracDigits;
    }
    bool ok = intDigits + fracDigits > 0;
    if (ok && i < n && (v[i] == 'e' || v[i] == 'E')) {
      ++i;
      if (i < n && (v[i] == '+' || v[i] == '-')) ++i;
      size_t expDigits = 0;
      for (; i < n && IsDigit(v[i]); ++i) ++expDigits;
      ok = expDigits > 0;
    }
    if (ok && i == n) return DicEntry(DecimalToFloat(v));
    return DicEntry(std::string(v));
  }
  if (v == "true" || v == "True") return DicEntry(true);
  if (v == "false" || v == "False") return DicEntry(false);
  return DicEntry(std::string(v));
}

void TextLoader::LoadText(std::string_view text, DicDictionary& dictionary, std::string_view name) {
  Reader(text, dictionary, name).Run();
}

void TextLoader::LoadText(std::string_view text, const DicDictionaryPtr& dictionary, std::string_view name) {
  if (!dictionary) throw DataTextError("TextLoader::loadText, no dictionary was given");
  LoadText(text, *dictionary, name);
}

std::string TextLoader::SaveText(const DicDictionary& dictionary) {
  const DicEntry* saveList = dictionary.Get("SaveList");
  if (!saveList) throw DataTextError("TextLoader::saveText, no save list was given or found");
  std::vector<std::string> names;
  for (const DicEntry& element : saveList->l()) names.push_back(element.s());
  return SaveText(dictionary, names);
}

std::string TextLoader::SaveText(const DicDictionaryPtr& dictionary) {
  if (!dictionary) throw DataTextError("TextLoader::saveText, no dictionary was given");
  return SaveText(*dictionary);
}

std::string TextLoader::SaveText(const DicDictionary& dictionary, const std::vector<std::string>& saveList) {
  std::string out;
  for (const std::string& name : saveList) {
    const DicEntry* entry = dictionary.Get(name);
    if (!entry) {
      engine::Debug::LogError("TextLoader::saveText, property " + name +
                              " was not found in given dictionary! Saving of this property is skipped.");
      continue;
    }
    out += name;
    out += ' ';
    AppendValue(out, *entry, 0);
    out += "\r\n";
  }
  return out;
}

std::string TextLoader::SaveText(const DicDictionaryPtr& dictionary, const std::vector<std::string>& saveList) {
  if (!dictionary) throw DataTextError("TextLoader::saveText, no dictionary was given");
  return SaveText(*dictionary, saveList);
}

std::string TextLoader::ValueText(const DicEntry& entry) {
  std::string out;
  AppendValue(out, entry, 0);
  return out;
}

void TextLoader::AppendValueText(std::string& out, const DicEntry& entry) { AppendValue(out, entry, 0); }

std::string TextLoader::FloatText(float value) {
  std::string out;
  AppendFloat(out, value);
  return out;
}

}  // namespace gorsan
