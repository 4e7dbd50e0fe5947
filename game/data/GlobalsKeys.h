/*
 * Each typed accessor passes a small getter to Read, which finds the entry through Key and runs
 * the getter on it. A null dictionary or an absent key ends in MissingKeyError; a value the getter
 * rejects ends in FieldError.
 */
#pragma once
// Typed reads of the globals keys, with the key named in every error.
#include <string>
#include <string_view>

#include "game/data/DataTypes.h"
#include "game/data/FieldError.h"

namespace gorsan {

namespace globals_keys {

inline const DicEntry& Key(const DicDictionaryPtr& globals, std::string_view key) {
  const DicEntry* e = globals ? globals->Get(key) : nullptr;
  if (!e) throw MissingKeyError(globals.get(), "Globals", key);
  return *e;
}

template <class F>
auto Read(const DicDictionaryPtr& globals, std::string_view key, F&& get) -> decltype(get(Key(globals, key))) {
  const DicEntry& e = Key(globals, key);
  try {
    return get(e);
  } catch (const DataTextError& err) {
    // Dereferencing globals is fine here, since Key has already thrown if it was null.
    throw FieldError(*globals, key, err);
  }
}

inline bool B(const DicDictionaryPtr& g, std::string_view k) { return Read(g, k, [](const DicEntry& e) { return e.b(); }); }
inline int I(const DicDictionaryPtr& g, std::string_view k) { return Read(g, k, [](const DicEntry& e) { return int(e.i()); }); }
inline float F(const DicDictionaryPtr& g, std::string_view k) { return Read(g, k, [](const DicEntry& e) { return e.f(); }); }
inline std::string S(const DicDictionaryPtr& g, std::string_view k) { return Read(g, k, [](const DicEntry& e) { return e.s(); }); }
// The lambda spells out its reference return type; a deduced one would be a copy, which cannot
// bind to DicList&.
inline DicList& L(const DicDictionaryPtr& g, std::string_view k) { return Read(g, k, [](const DicEntry& e) -> DicList& { return e.l(); }); }

}  // namespace globals_keys

}  // namespace gorsan
