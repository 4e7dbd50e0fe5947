/*
 * Implements the typed value, the insertion-ordered dictionary and the located error that the data
 * texts are read into. An entry holds one type at a time, and its accessors throw DataTextError on
 * any other type. Dictionaries and lists are held by shared pointers, so copies of an entry refer
 * to the same container. A dictionary keeps its items in a vector and searches it directly while
 * small; beyond kLinearLimit a hash table of item indexes is used. Set, Remove, Reserve and Clear
 * must keep that table in step with the vector.
 */
#include "game/data/DicEntry.h"

#include <functional>

namespace gorsan {

namespace {

// Gives "Shared:12:5: message", or "12:5: message" when the text has no name.
std::string Located(const std::string& message, const std::string& name, int line, int column) {
  std::string out;
  if (!name.empty()) {
    out += name;
    out += ':';
  }
  out += std::to_string(line);
  out += ':';
  out += std::to_string(column);
  out += ": ";
  out += message;
  return out;
}

// The hash is stored with each item, so most mismatches are settled without comparing strings and
// a rehash need not hash the keys again.
size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

DataTextError::DataTextError(const std::string& message) : std::runtime_error(message), message_(message) {}

// The base class gets the text with its location, while message_ keeps the bare one. The base is
// initialized first, so name is still intact when Located reads it.
DataTextError::DataTextError(const std::string& message, std::string name, int line, int column, size_t position)
    : std::runtime_error(Located(message, name, line, column)),
      message_(message),
      name_(std::move(name)),
      line_(line),
      column_(column),
      position_(position) {}

// ---------------------------------------------------------------------------------------------
// DicEntry

DicEntry::DicEntry(DicDictionaryPtr value)
    : type(EntryType::DICT), _d(value ? std::move(value) : std::make_shared<DicDictionary>()) {}

// A null pointer becomes an empty list, as it becomes an empty dictionary in the constructor
// above.
DicEntry::DicEntry(DicListPtr value)
    : type(EntryType::LIST), _l(value ? std::move(value) : std::make_shared<DicList>()) {}

DicEntry DicEntry::MakeDict() { return DicEntry(std::make_shared<DicDictionary>()); }
DicEntry DicEntry::MakeList() { return DicEntry(std::make_shared<DicList>()); }
DicEntry DicEntry::MakeList(std::vector<DicEntry> elements) {
  return DicEntry(std::make_shared<DicList>(std::move(elements)));
}

// Shallow for containers: a key changed through the copy's dictionary changes in the original too.
// An entry of type NONE has no case here and throws.
DicEntry DicEntry::Copy(const DicEntry& other) {
  DicEntry out;
  out.type = other.type;
  switch (other.type) {
    case EntryType::BOOL: out._b = other._b; break;
    case EntryType::INT: out._i = other._i; break;
    case EntryType::FLOAT: out._f = other._f; break;
    case EntryType::STRING: out._s = other._s; break;
    case EntryType::DICT: out._d = other._d; break;
    case EntryType::LIST: out._l = other._l; break;
    default: throw DataTextError("Copy constructor: unknown type");
  }
  return out;
}

// The accessors do not convert: calling f() on an INT throws, as does b() on one.
bool DicEntry::b() const {
  if (type != EntryType::BOOL) throw DataTextError("Got uninitialized boolean");
  return _b;
}

int32_t DicEntry::i() const {
  if (type != EntryType::INT) throw DataTextError("Got uninitialized int");
  return _i;
}

float DicEntry::f() const {
  if (type != EntryType::FLOAT) throw DataTextError("Got uninitialized float");
  return _f;
}

const std::string& DicEntry::s() const {
  if (type != EntryType::STRING) throw DataTextError("Got uninitialized string");
  return _s;
}

const DicDictionaryPtr& DicEntry::dPtr() const {
  if (type != EntryType::DICT || !_d) throw DataTextError("Got uninitialized dictionary");
  return _d;
}

const DicListPtr& DicEntry::lPtr() const {
  if (type != EntryType::LIST || !_l) throw DataTextError("Got uninitialized list");
  return _l;
}

// A const entry still gives a mutable container, because constness covers the pointer and not what
// it points to.
DicDictionary& DicEntry::d() const { return *dPtr(); }
DicList& DicEntry::l() const { return *lPtr(); }

// Throws both when this entry is not a dictionary and when the key is missing; it does not insert.
DicEntry& DicEntry::operator[](std::string_view key) const { return d().At(key); }

bool operator==(const DicEntry& a, const DicEntry& b) {
  // Types are compared before values, so INT 1 and FLOAT 1.0 differ.
  if (a.type != b.type) return false;
  using T = DicEntry::EntryType;
  switch (a.type) {
    case T::NONE: return true;
    case T::BOOL: return a._b == b._b;
    case T::INT: return a._i == b._i;
    case T::FLOAT: return a._f == b._f;
    case T::STRING: return a._s == b._s;
    case T::DICT:
      // Entries sharing one container are equal without a walk through it; otherwise the contents
      // are compared in depth.
      if (a._d == b._d) return true;
      if (!a._d || !b._d) return false;
      return *a._d == *b._d;
    case T::LIST:
      if (a._l == b._l) return true;
      if (!a._l || !b._l) return false;
      return *a._l == *b._l;
  }
  return false;
}

const char* EntryTypeName(DicEntry::EntryType type) {
  using T = DicEntry::EntryType;
  switch (type) {
    case T::NONE: return "NONE";
    case T::BOOL: return "BOOL";
    case T::INT: return "INT";
    case T::FLOAT: return "FLOAT";
    case T::STRING: return "STRING";
    case T::DICT: return "DICT";
    case T::LIST: return "LIST";
  }
  // Reached only by a value outside the enumeration, such as one made by a cast.
  return "UNKNOWN";
}

// ---------------------------------------------------------------------------------------------
// DicDictionary

DicDictionary::DicDictionary(std::initializer_list<std::pair<std::string_view, DicEntry>> items) {
  // A key listed twice keeps its first position and takes its last value.
  for (const auto& [key, value] : items) Set(key, value);
}

std::vector<std::string> DicDictionary::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(items_.size());
  for (const auto& item : items_) keys.push_back(item.key);
  return keys;
}

uint32_t DicDictionary::Find(std::string_view key) const { return Find(key, HashKey(key)); }

// Without a table the items are scanned in order. With one, probing starts at the masked hash and
// moves on one slot at a time: in 32 slots a hash of 70 starts at slot 6, then tries 7. An empty
// slot proves the key absent, and the loop ends because at least half of the slots are empty.
uint32_t DicDictionary::Find(std::string_view key, size_t h) const {
  if (table_.empty()) {
    for (size_t n = 0; n < items_.size(); ++n)
      if (items_[n].hash == h && items_[n].key == key) return static_cast<uint32_t>(n);
    return kNone;
  }
  // Works as a remainder only because the bucket count is a power of two.
  const size_t mask = table_.size() - 1;
  for (size_t slot = h & mask;; slot = (slot + 1) & mask) {
    const uint32_t index = table_[slot];
    if (index == kNone) return kNone;
    if (items_[index].hash == h && items_[index].key == key) return index;
  }
}

// Expects a free slot and an item not yet in the table; it does not check for either.
void DicDictionary::IndexItem(uint32_t index) {
  const size_t mask = table_.size() - 1;
  size_t slot = items_[index].hash & mask;
  while (table_[slot] != kNone) slot = (slot + 1) & mask;
  table_[slot] = index;
}

void DicDictionary::Rehash(size_t buckets) {
  table_.assign(buckets, kNone);
  for (size_t n = 0; n < items_.size(); ++n) IndexItem(static_cast<uint32_t>(n));
}

// The pointer leads into the item vector, so an insertion that makes it grow, or a Remove, can
// invalidate it.
DicEntry* DicDictionary::Get(std::string_view key) {
  const uint32_t index = Find(key);
  return index == kNone ? nullptr : &items_[index].value;
}

const DicEntry* DicDictionary::Get(std::string_view key) const {
  const uint32_t index = Find(key);
  return index == kNone ? nullptr : &items_[index].value;
}

DicDictionary* DicDictionary::GetDict(std::string_view key) {
  DicEntry* e = Get(key);
  return e && e->Is(DicEntry::EntryType::DICT) ? &e->d() : nullptr;
}

const DicDictionary* DicDictionary::GetDict(std::string_view key) const {
  const DicEntry* e = Get(key);
  return e && e->Is(DicEntry::EntryType::DICT) ? &e->d() : nullptr;
}

DicEntry& DicDictionary::At(std::string_view key) {
  DicEntry* entry = Get(key);
  if (!entry) throw DataTextError("Dictionary has no key " + std::string(key));
  return *entry;
}

const DicEntry& DicDictionary::At(std::string_view key) const {
  const DicEntry* entry = Get(key);
  if (!entry) throw DataTextError("Dictionary has no key " + std::string(key));
  return *entry;
}

namespace {

// The names of the texts entries were read from; few (one per data text), kept for the process.
std::vector<std::string>& OriginNames() {
  // Index 0 is the empty name, which stands for "no origin".
  static std::vector<std::string> names{""};
  return names;
}

}  // namespace

uint16_t DicDictionary::OriginIndex(std::string_view name) {
  // Names are only ever appended, so an index stored in a Place stays valid.
  if (name.empty()) return 0;
  auto& names = OriginNames();
  for (size_t i = 1; i < names.size(); ++i)
    if (names[i] == name) return static_cast<uint16_t>(i);
  if (names.size() >= 0xffff) return 0;  // more texts than anyone has: just no name
  names.emplace_back(name);
  return static_cast<uint16_t>(names.size() - 1);
}

// Setting an existing key this way also replaces its recorded place with a blank one.
DicEntry& DicDictionary::Set(std::string_view key, DicEntry value) { return Set(key, std::move(value), Place{}); }

// Gives "name:line:column", just "line:column" for an unnamed text, and an empty string for a
// missing key or an unknown place.
std::string DicDictionary::Where(std::string_view key) const {
  const uint32_t index = Find(key);
  if (index == kNone || !items_[index].place.known()) return {};
  const Place& p = items_[index].place;
  std::string out = OriginNames()[p.origin];
  if (!out.empty()) out += ':';
  return out + std::to_string(p.line) + ':' + std::to_string(p.column);
}

// Reports the first named origin in item order, even if other items came from different texts.
std::string DicDictionary::OriginName() const {
  for (const Item& item : items_)
    if (item.place.origin) return OriginNames()[item.place.origin];
  return {};
}

DicEntry& DicDictionary::Set(std::string_view key, DicEntry value, Place place) {
  // `key` may point into this dictionary: hash and copy it before the vectors grow.
  const size_t h = HashKey(key);
  const uint32_t found = Find(key, h);
  // Replacing keeps the item's position, key and hash, so the table needs no change.
  if (found != kNone) {
    items_[found].value = std::move(value);
    items_[found].place = place;
    return items_[found].value;
  }
  // Indexes must stay below kNone, which marks an empty slot.
  if (items_.size() >= kNone - 1) throw DataTextError("Dictionary is full");
  if (items_.capacity() == items_.size()) items_.reserve(items_.empty() ? 4 : items_.size() * 2);
  items_.emplace_back(std::string(key), std::move(value), h);
  items_.back().place = place;
  const uint32_t index = static_cast<uint32_t>(items_.size() - 1);
  // A table made ahead by Reserve must index the first few keys too.
  if (!table_.empty() || items_.size() > kLinearLimit) {
    // Keep the load factor at most 1/2.
    if (table_.size() < items_.size() * 2) {
      // With 33 items a table of 64 falls short of the 66 needed, so the size goes 32, 64, 128.
      // Rehash covers the new item too, which is why IndexItem is called only in the other branch.
      size_t buckets = 32;
      while (buckets < items_.size() * 2) buckets *= 2;
      Rehash(buckets);
    } else {
      IndexItem(index);
    }
  }
  return items_.back().value;
}

bool DicDictionary::Remove(std::string_view key) {
  const uint32_t found = Find(key);
  if (found == kNone) return false;
  // Later items move down by one, which makes their indexes in the table stale; hence the full
  // rebuild, or no table at all once the items are few enough to scan.
  items_.erase(items_.begin() + found);
  if (items_.size() > kLinearLimit)
    Rehash(table_.size());
  else
    table_.clear();
  return true;
}

// Only grows. Room for 40 items, if that is above kLinearLimit, needs 80 slots and so gets 128.
void DicDictionary::Reserve(size_t count) {
  if (count <= items_.capacity()) return;
  items_.reserve(count);
  if (count > kLinearLimit && table_.size() < count * 2) {
    size_t buckets = 32;
    while (buckets < count * 2) buckets *= 2;
    Rehash(buckets);
  }
}

void DicDictionary::Clear() {
  items_.clear();
  // Must go with the items, or its old indexes would point past the end of the vector.
  table_.clear();
}

// Order counts: the same pairs inserted in another order compare unequal. Recorded places are
// ignored.
bool operator==(const DicDictionary& a, const DicDictionary& b) {
  if (a.items_.size() != b.items_.size()) return false;
  for (size_t n = 0; n < a.items_.size(); ++n)
    if (a.items_[n].key != b.items_[n].key || !(a.items_[n].value == b.items_[n].value)) return false;
  return true;
}

}  // namespace gorsan
