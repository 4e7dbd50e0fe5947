#pragma once
// Data records are plain structs whose public fields are filled by name from a data dictionary.
// A record lists its fields once:
//   struct CameraData { float fov = 60.0f; std::string name; GORSAN_FIELDS(fov, name) };
// and an enumeration its values:
//   enum class WEAPONS { Pistol, M4 };  GORSAN_ENUM_NAMES(WEAPONS, Pistol, M4)
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "game/data/Preprocessor.h"

namespace gorsan {

#define GORSAN_VISIT_FIELD(field) visit(#field, field);
#define GORSAN_FIELDS(...)                             \
  template <class Visitor>                             \
  void VisitFields(Visitor&& visit) {                  \
    GORSAN_FOR_EACH(GORSAN_VISIT_FIELD, __VA_ARGS__)   \
  }
// A record that adds fields to another lists only its own: the base's are visited first.
#define GORSAN_MORE_FIELDS(Base, ...)                  \
  template <class Visitor>                             \
  void VisitFields(Visitor&& visit) {                  \
    Base::VisitFields(visit);                          \
    GORSAN_FOR_EACH(GORSAN_VISIT_FIELD, __VA_ARGS__)   \
  }

// Names of an enumeration's values, in declaration order starting at 0. GORSAN_ENUM_NAMES
// stands in namespace gorsan, beside the template.
template <class E>
struct EnumNames;

#define GORSAN_ENUM_NAME(v) #v,
#define GORSAN_ENUM_NAMES(E, ...)                                              \
  template <>                                                                  \
  struct EnumNames<E> {                                                        \
    static constexpr std::string_view names[] = {GORSAN_FOR_EACH(GORSAN_ENUM_NAME, __VA_ARGS__)}; \
  };

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::names)>> : std::true_type {};

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  int i = 0;
  for (std::string_view n : EnumNames<E>::names) {
    if (n == name) return static_cast<E>(i);
    ++i;
  }
  return std::nullopt;
}

template <class E>
std::string_view EnumName(E value) {
  auto i = size_t(static_cast<int>(value));
  constexpr size_t n = std::size(EnumNames<E>::names);
  return i < n ? EnumNames<E>::names[i] : std::string_view{};
}

}  // namespace gorsan
