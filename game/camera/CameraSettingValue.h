#pragma once
// One camera setting read or written by name ("lerp", "target", "fov"...): the interface and
// the vehicles change single values of the running rig without a named setting.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/camera/CameraData.h"

namespace gorsan {

// std::monostate is "none": no such field.
using CameraSettingValue = std::variant<std::monostate, bool, int, float, std::string,
                                        engine::Vector2, engine::Vector3, engine::Transform*,
                                        CameraStates>;

namespace camera_fields {

template <class Field>
bool Assign(Field& field, const CameraSettingValue& value) {
  if constexpr (std::is_same_v<Field, engine::Ref<engine::Transform>>) {
    if (auto* t = std::get_if<engine::Transform*>(&value)) {
      field = *t;
      return true;
    }
    if (std::holds_alternative<std::monostate>(value)) {
      field.reset();
      return true;
    }
    return false;
  } else if constexpr (std::is_same_v<Field, float>) {
    if (auto* f = std::get_if<float>(&value)) field = *f;
    else if (auto* i = std::get_if<int>(&value)) field = float(*i);
    else return false;
    return true;
  } else {
    if (auto* v = std::get_if<Field>(&value)) {
      field = *v;
      return true;
    }
    return false;
  }
}

template <class Field>
CameraSettingValue Read(const Field& field) {
  if constexpr (std::is_same_v<Field, engine::Ref<engine::Transform>>) {
    return CameraSettingValue(field.get());
  } else if constexpr (std::is_constructible_v<CameraSettingValue, Field>) {
    return CameraSettingValue(field);
  } else {
    return CameraSettingValue{};
  }
}

// True when the record has a field of that name (whether or not the value's type fitted).
template <class Record>
bool Set(Record& record, std::string_view name, const CameraSettingValue& value, bool& typeFitted) {
  bool found = false;
  record.VisitFields([&](const char* fieldName, auto& field) {
    if (found || name != fieldName) return;
    found = true;
    typeFitted = Assign(field, value);
  });
  return found;
}

template <class Record>
bool Get(Record& record, std::string_view name, CameraSettingValue& out) {
  bool found = false;
  record.VisitFields([&](const char* fieldName, auto& field) {
    if (found || name != fieldName) return;
    found = true;
    out = Read(field);
  });
  return found;
}

}  // namespace camera_fields

}  // namespace gorsan
