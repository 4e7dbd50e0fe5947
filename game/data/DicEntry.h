#pragma once
// One typed value of the data text format (`DicEntry`), the insertion-ordered
// dictionary that holds entries by key (`DicDictionary`) and the error every data fault raises
// (`DataTextError`).
//
// Dictionaries and lists are held by reference: an entry's `_d` / `_l` is a shared_ptr, so copying
// an entry is shallow and every holder sees changes made through any of them. Scalars are held by
// value, so edit an entry in place through a reference (`dict["Cash"].i(5)`), not through a copy.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorsan {

// The error of the data text format. Reader errors carry the text's name, the 1-based line and
// column of the fault and the reader's own message; what() reads "Globals:12:5: Did not read ] in
// the following ...". Other errors (accessor type mismatches, writer errors, a missing key) carry
// just the message, with line and column 0, and what() is the message alone.
class DataTextError : public std::runtime_error {
 public:
  explicit DataTextError(const std::string& message);
  DataTextError(const std::string& message, std::string name, int line, int column, size_t position);

  // The reader's own message without the location prefix.
  const std::string& message() const noexcept { return message_; }
  // The name given to LoadText (may be empty), the 1-based line and column (in bytes) of the fault,
  // and the 0-based character index; all 0 / empty for errors that are not the reader's.
  const std::string& name() const noexcept { return name_; }
  int line() const noexcept { return line_; }
  int column() const noexcept { return column_; }
  size_t position() const noexcept { return position_; }

 private:
  std::string message_;
  std::string name_;
  int line_ = 0;
  int column_ = 0;
  size_t position_ = 0;
};

class DicEntry;
class DicDictionary;
using DicList = std::vector<DicEntry>;
using DicDictionaryPtr = std::shared_ptr<DicDictionary>;
using DicListPtr = std::shared_ptr<DicList>;

class DicEntry {
 public:
  enum class EntryType : int32_t { NONE = 0, BOOL = 1, INT = 2, FLOAT = 3, STRING = 4, DICT = 5, LIST = 6 };

  // The fields, in order. Only the one named by `type` is meaningful.
  EntryType type = EntryType::NONE;
  bool _b = false;
  int32_t _i = 0;
  float _f = 0.0f;
  std::string _s;
  DicDictionaryPtr _d;
  DicListPtr _l;

  // An entry without a type (never produced by the reader; written as nothing).
  DicEntry() = default;
  // One constructor per type, each setting `type` and the one value.
  DicEntry(bool value) : type(EntryType::BOOL), _b(value) {}
  DicEntry(int32_t value) : type(EntryType::INT), _i(value) {}
  DicEntry(float value) : type(EntryType::FLOAT), _f(value) {}
  // Convenience: a double literal makes a FLOAT (stored as float32).
  DicEntry(double value) : type(EntryType::FLOAT), _f(static_cast<float>(value)) {}
  DicEntry(std::string value) : type(EntryType::STRING), _s(std::move(value)) {}
  DicEntry(std::string_view value) : type(EntryType::STRING), _s(value) {}
  DicEntry(const char* value) : type(EntryType::STRING), _s(value) {}
  // DICT / LIST entries sharing the given object (a null pointer gets a new empty one).
  DicEntry(DicDictionaryPtr value);
  DicEntry(DicListPtr value);
  // Other pointers would silently become bool.
  template <class T>
  DicEntry(T*) = delete;

  // A new DICT entry with a new empty dictionary; a new LIST entry with a new empty list.
  static DicEntry MakeDict();
  static DicEntry MakeList();
  static DicEntry MakeList(std::vector<DicEntry> elements);

  // The C++ copy is shallow (DICT and LIST share their object) and never throws, so entries can
  // live in standard containers. `Copy` is the checked copy constructor: the same shallow copy, but
  // it raises "Copy constructor: unknown type" for an entry whose type is not 1-6.
  DicEntry(const DicEntry&) = default;
  DicEntry(DicEntry&&) noexcept = default;
  DicEntry& operator=(const DicEntry&) = default;
  DicEntry& operator=(DicEntry&&) noexcept = default;
  static DicEntry Copy(const DicEntry& other);

  // Typed accessors. Reading raises "Got uninitialized <kind>" unless `type` matches (no
  // conversion: an INT read as float is an error). Writing stores the value without checking or
  // changing `type`.
  bool b() const;
  int32_t i() const;
  float f() const;
  const std::string& s() const;
  DicDictionary& d() const;
  DicList& l() const;
  void b(bool value) { _b = value; }
  void i(int32_t value) { _i = value; }
  void f(float value) { _f = value; }
  void s(std::string value) { _s = std::move(value); }
  void d(DicDictionaryPtr value) { _d = std::move(value); }
  void l(DicListPtr value) { _l = std::move(value); }
  // The shared objects themselves (checked like d() and l()), to hold them elsewhere.
  const DicDictionaryPtr& dPtr() const;
  const DicListPtr& lPtr() const;

  // True exactly for DICT and LIST.
  bool IsComplexProp() const { return type == EntryType::DICT || type == EntryType::LIST; }
  bool Is(EntryType t) const { return type == t; }

  // Shorthand for d()[key] (raises for a non-DICT entry or a missing key).
  DicEntry& operator[](std::string_view key) const;

  // Deep equality: same type and value; dictionaries have the same keys in the same order with
  // equal entries, lists equal elements in order. Entries without a type are equal to each other.
  friend bool operator==(const DicEntry& a, const DicEntry& b);
};

const char* EntryTypeName(DicEntry::EntryType type);

// A map from string keys to entries, compared exactly, enumerated in insertion order. Replacing
// the value of a key keeps the key's position. Lookup is by hash (linear scan while small).
class DicDictionary {
 public:
  // Where an entry was read: the text's name (an index into a table of names), the 1-based
  // line and column of its value. All 0 for entries that were not read from a text.
  struct Place {
    uint32_t line = 0;
    uint16_t column = 0;
    uint16_t origin = 0;
    bool known() const { return line != 0; }
  };
  struct Item {
    Item(std::string k, DicEntry v, size_t h) : key(std::move(k)), value(std::move(v)), hash(h) {}
    std::string key;
    DicEntry value;
    size_t hash;  // of key
    Place place;
  };
  using iterator = std::vector<Item>::iterator;
  using const_iterator = std::vector<Item>::const_iterator;

  DicDictionary() = default;
  DicDictionary(std::initializer_list<std::pair<std::string_view, DicEntry>> items);
  static DicDictionaryPtr Make() { return std::make_shared<DicDictionary>(); }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  // The keys in insertion order.
  std::vector<std::string> Keys() const;

  bool Has(std::string_view key) const { return Find(key) != kNone; }
  // The entry, or null when the key is missing.
  DicEntry* Get(std::string_view key);
  const DicEntry* Get(std::string_view key) const;
  // The entry's dictionary when the key holds a DICT; null otherwise.
  DicDictionary* GetDict(std::string_view key);
  const DicDictionary* GetDict(std::string_view key) const;
  // The entry; a missing key raises "Dictionary has no key <key>".
  DicEntry& At(std::string_view key);
  const DicEntry& At(std::string_view key) const;
  // Same as At: lookup never inserts (add a key with Set).
  DicEntry& operator[](std::string_view key) { return At(key); }
  const DicEntry& operator[](std::string_view key) const { return At(key); }

  // Stores the value under the key: a new key goes last, an existing key is replaced in place.
  // Returns the stored entry.
  DicEntry& Set(std::string_view key, DicEntry value);
  // The same, remembering where the value was read.
  DicEntry& Set(std::string_view key, DicEntry value, Place place);
  // "Weapons.txt:12:7" for a key read from a text; empty otherwise.
  std::string Where(std::string_view key) const;
  // The name of the text the entries were read from (of the first that has one); empty when none.
  std::string OriginName() const;
  // The index under which a text's name is kept for Place (0 stands for no name).
  static uint16_t OriginIndex(std::string_view name);
  // Removes the key (later keys move up one place); false when it was missing.
  bool Remove(std::string_view key);
  void Clear();
  // Room for `count` entries without growing.
  void Reserve(size_t count);

  friend bool operator==(const DicDictionary& a, const DicDictionary& b);

 private:
  static constexpr uint32_t kNone = 0xffffffffu;
  static constexpr size_t kLinearLimit = 8;

  uint32_t Find(std::string_view key) const;
  uint32_t Find(std::string_view key, size_t hash) const;
  void Rehash(size_t buckets);
  void IndexItem(uint32_t index);

  std::vector<Item> items_;
  std::vector<uint32_t> table_;   // open addressing: item index or kNone; empty while small
};

}  // namespace gorsan
