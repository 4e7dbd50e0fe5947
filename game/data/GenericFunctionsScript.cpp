/*
 * Stateless helpers that convert data lists to engine values, format numbers for display and
 * search the object hierarchy. The list converters raise DataTextError for lists that are too
 * short, and the entry accessors raise it for wrong types. The searches return null when nothing
 * matches, but they differ in visiting order and in whether the start object counts, so they are
 * not interchangeable when names repeat.
 */
#include "game/data/GenericFunctionsScript.h"

#include <cmath>

#include "engine/physics/Physics.h"

namespace gorsan {

using namespace engine;

// The first element decides how all are read: FLOAT components are taken as they are, INT
// components are scaled. A mixed list such as 1.0, 0, 0 raises at its second element. Alpha is 1
// when absent, and elements after the fourth are ignored.
Color GenericFunctionsScript::ColorFromList(const DicList& list) {
  if (list.size() < 3) throw DataTextError("A colour needs 3 or 4 numbers");
  float c[4] = {0, 0, 0, 1};
  bool floats = list[0].Is(DicEntry::EntryType::FLOAT);
  for (size_t i = 0; i < list.size() && i < 4; ++i)
    c[i] = floats ? list[i].f() : float(list[i].i()) * COLORINTTOFLOAT;
  return {c[0], c[1], c[2], c[3]};
}

// Integers are not converted here, so whole numbers must also be stored as FLOAT.
Vector3 GenericFunctionsScript::VectorFromList(const DicList& list) {
  if (list.size() < 3) throw DataTextError("A vector needs 3 numbers");
  return {list[0].f(), list[1].f(), list[2].f()};
}

Vector2 GenericFunctionsScript::Vector2FromList(const DicList& list) {
  if (list.size() < 2) throw DataTextError("A 2-vector needs 2 numbers");
  return {list[0].f(), list[1].f()};
}

std::string GenericFunctionsScript::ConvertTimeToStringMSS(float seconds) {
  // The cheat keys can push the mission clock below zero: show 0:00 then.
  if (!(seconds > 0.0f)) return "0:00";
  int s = int(std::floor(seconds));
  // The display has one minute digit, so 600 seconds and more stay at 9:59. Below that, fractions
  // are dropped: 125.9 becomes 125 and prints as 2:05.
  if (s >= 600) return "9:59";
  char buf[16];
  std::snprintf(buf, sizeof(buf), "%d:%02d", s / 60, s % 60);
  return buf;
}

std::string GenericFunctionsScript::ConvertTimeToStringMSS(int milliseconds) {
  return ConvertTimeToStringMSS(float(milliseconds) * 0.001f);
}

// Works on the digit text with the sign set aside, so the lowest int needs no negation. A
// separator goes in wherever the digits left are a multiple of three: 1234567 has seven, giving
// breaks before the 2 and the 5.
std::string GenericFunctionsScript::AddSeparatorInInt(int value, std::string_view separator) {
  std::string digits = std::to_string(value);
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  std::string out;
  int n = int(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[size_t(i)];
  }
  return negative ? "-" + out : out;
}

// Goes through children from last to first and looks inside each child before testing the child
// itself, so a deeper match wins over its own ancestor. The start object is never tested.
GameObject* GenericFunctionsScript::FindChild(GameObject* object, std::string_view name) {
  if (!object || name.empty()) return nullptr;
  const auto& kids = object->transform()->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    GameObject* child = (*it)->gameObject();
    if (GameObject* found = FindChild(child, name)) return found;
    if (child->name == name) return child;
  }
  return nullptr;
}

// Looks at direct children only, again from the last, so the latest of several equal names is
// returned.
GameObject* GenericFunctionsScript::FindChildSimple(GameObject* object, std::string_view name) {
  if (!object || name.empty()) return nullptr;
  const auto& kids = object->transform()->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if ((*it)->gameObject()->name == name) return (*it)->gameObject();
  return nullptr;
}

// Tests the start transform first, then children in order, so an ancestor wins over its
// descendants, the reverse of FindChild.
Transform* GenericFunctionsScript::Search(Transform* transform, std::string_view name) {
  if (!transform) return nullptr;
  if (transform->gameObject()->name == name) return transform;
  for (Transform* c : transform->children())
    if (Transform* t = Search(c, name)) return t;
  return nullptr;
}

// Climbs while the parent is in the given layer, at most 15 levels. The object's own layer is not
// checked, so it is returned itself when its parent is elsewhere or absent.
GameObject* GenericFunctionsScript::FindTopParentInCurrentLayer(GameObject* object, int layer) {
  if (!object) return nullptr;
  GameObject* cur = object;
  for (int step = 0; step < 15; ++step) {
    Transform* p = cur->transform()->parent();
    if (!p || p->gameObject()->layer != layer) break;
    cur = p->gameObject();
  }
  return cur;
}

Transform* GenericFunctionsScript::GetParentBelow(Vector3 position) {
  RaycastHit hit;
  // The ray starts slightly above the position, so that a point lying exactly on a surface can
  // still hit it.
  if (Physics::Raycast(position + Vector3(0, 0.025f, 0), Vec3::down, hit, 100.0f))
    return hit.transform();
  return nullptr;
}

}  // namespace gorsan
