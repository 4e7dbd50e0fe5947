#pragma once
// Shared helpers: record filling by field name, colours and vectors from lists, time and
// number texts, scene-tree searches and class look-up by name.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/data/DataRecord.h"
#include "game/data/DataTypes.h"
#include "game/data/FieldError.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

class GenericFunctionsScript {
 public:
  static constexpr float COLORINTTOFLOAT = 0.003921569f;

  // Fills every listed field that the dictionary has a key for; the entry type must match.
  template <class Record>
  static Record& ParseDictionaryToClass(const DicDictionary& dictionary, Record& record) {
    record.VisitFields([&](const char* name, auto& field) {
      if (const DicEntry* e = dictionary.Get(name)) {
        try {
          SetField(field, *e);
        } catch (const DataTextError& err) {
          throw FieldError(dictionary, name, err);
        }
      }
    });
    return record;
  }

  // Fills the record from dictionary[key] when that entry is a dictionary; false otherwise.
  template <class Record>
  static bool ParseEntryToClass(const DicDictionary* dictionary, std::string_view key, Record& record) {
    const DicDictionary* fields = dictionary ? dictionary->GetDict(key) : nullptr;
    if (!fields) return false;
    ParseDictionaryToClass(*fields, record);
    return true;
  }

  static engine::Color ColorFromList(const DicList& list);
  static engine::Vector3 VectorFromList(const DicList& list);
  static engine::Vector2 Vector2FromList(const DicList& list);
  static std::string ConvertTimeToStringMSS(float seconds);
  static std::string ConvertTimeToStringMSS(int milliseconds);
  static std::string AddSeparatorInInt(int value, std::string_view separator);

  static engine::GameObject* FindChild(engine::GameObject* object, std::string_view name);
  static engine::GameObject* FindChildSimple(engine::GameObject* object, std::string_view name);
  static engine::Transform* Search(engine::Transform* transform, std::string_view name);
  static engine::GameObject* FindTopParentInCurrentLayer(engine::GameObject* object, int layer);
  static engine::Transform* GetParentBelow(engine::Vector3 position);
  static const TypeRegistry::Entry* GetType(std::string_view name) { return TypeRegistry::Find(name); }

 private:
  static void SetField(bool& f, const DicEntry& e) { f = e.b(); }
  static void SetField(int& f, const DicEntry& e) { f = e.i(); }
  static void SetField(float& f, const DicEntry& e) { f = e.f(); }
  static void SetField(std::string& f, const DicEntry& e) { f = e.s(); }
  static void SetField(std::vector<std::string>& f, const DicEntry& e) {
    std::vector<std::string> out;
    for (const DicEntry& x : e.l()) out.push_back(x.s());
    f = std::move(out);
  }
  static void SetField(engine::Vector3& f, const DicEntry& e) { f = VectorFromList(e.l()); }
  static void SetField(engine::Vector2& f, const DicEntry& e) { f = Vector2FromList(e.l()); }
  template <class T>
  static void SetField(T& f, const DicEntry& e) {
    if constexpr (std::is_enum_v<T> && HasEnumNames<T>::value) {
      auto v = EnumFromName<T>(e.s());
      if (!v) throw DataTextError("\"" + e.s() + "\" is not a value of the enumeration");
      f = *v;
    }
    // Fields of other kinds are left alone.
  }
};

}  // namespace gorsan
