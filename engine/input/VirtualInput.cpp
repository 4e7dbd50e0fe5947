/*
 * Keeps one map of axes and one of buttons, keyed by name, which the static VirtualInput calls
 * share across the process. Setters register an unknown name, while getters answer 0 or false for
 * it and add nothing. Objects are held by shared_ptr, so a caller's handle outlives its
 * registration, and registered_ tells whether the map still points to it. Button edges are stored
 * as frame numbers and compared with Time::frameCount, so no per-frame clearing is needed. Nothing
 * here locks the maps, so concurrent callers need their own synchronisation.
 */
#include "engine/input/VirtualInput.h"

#include <string>
#include <unordered_map>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Together with equal_to<>, is_transparent lets find take a string_view without building a
// std::string.
struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Registry {
  std::unordered_map<std::string, VirtualAxisPtr, Hash, std::equal_to<>> axes;
  std::unordered_map<std::string, VirtualButtonPtr, Hash, std::equal_to<>> buttons;
};

Registry& Reg() {
  static Registry r;
  return r;
}

// Returns a copy of the shared_ptr, so the object stays alive even if its entry is erased while
// the caller uses it.
template <class Map>
auto Lookup(Map& m, std::string_view name) -> typename Map::mapped_type {
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

}  // namespace

void VirtualButton::Pressed() {
  // A repeated call while held must not move downFrame_: with calls in frames 100 and 101,
  // GetButtonDown is true in 100 only.
  if (pressed_) return;
  pressed_ = true;
  downFrame_ = Time::frameCount;
}

void VirtualButton::Released() {
  // Releasing a button that is not held leaves no up edge.
  if (!pressed_) return;
  pressed_ = false;
  upFrame_ = Time::frameCount;
}

bool VirtualButton::GetButtonDown() const { return downFrame_ == Time::frameCount; }
// A press and release within one frame make both edge queries true, while GetButton already reads
// false.
bool VirtualButton::GetButtonUp() const { return upFrame_ == Time::frameCount; }

VirtualAxisPtr VirtualInput::RegisterVirtualAxis(std::string_view name) {
  auto& axes = Reg().axes;
  auto axis = std::make_shared<VirtualAxis>(std::string(name));
  axis->registered_ = true;
  auto it = axes.find(name);
  if (it != axes.end()) {
    // The flag is cleared before the assignment, which may drop the last reference to the old
    // axis.
    it->second->registered_ = false;
    it->second = axis;
  } else {
    axes.emplace(std::string(name), axis);
  }
  return axis;
}

void VirtualInput::UnRegisterVirtualAxis(std::string_view name) {
  auto& axes = Reg().axes;
  auto it = axes.find(name);
  if (it == axes.end()) return;
  it->second->registered_ = false;
  axes.erase(it);
}

bool VirtualInput::UnRegisterVirtualAxis(const VirtualAxisPtr& axis) {
  if (!axis) return false;
  auto& axes = Reg().axes;
  auto it = axes.find(axis->name());
  // The name alone is not enough: if A registered "Horizontal" and B then replaced it, A's late
  // cleanup must leave B in place.
  if (it == axes.end() || it->second != axis) return false;
  axis->registered_ = false;
  axes.erase(it);
  return true;
}

bool VirtualInput::AxisExists(std::string_view name) { return Reg().axes.contains(name); }

VirtualAxisPtr VirtualInput::VirtualAxisReference(std::string_view name) {
  return Lookup(Reg().axes, name);
}

void VirtualInput::SetAxis(std::string_view name, float value) {
  auto axis = Lookup(Reg().axes, name);
  if (!axis) axis = RegisterVirtualAxis(name);
  axis->Update(value);
}

float VirtualInput::GetAxis(std::string_view name) {
  auto it = Reg().axes.find(name);
  return it == Reg().axes.end() ? 0.0f : it->second->GetValue();
}

float VirtualInput::GetAxisRaw(std::string_view name) {
  auto it = Reg().axes.find(name);
  return it == Reg().axes.end() ? 0.0f : it->second->GetValueRaw();
}

VirtualButtonPtr VirtualInput::RegisterVirtualButton(std::string_view name) {
  auto& buttons = Reg().buttons;
  // The new button starts unpressed, so replacing a held one ends the hold without an up edge.
  auto button = std::make_shared<VirtualButton>(std::string(name));
  button->registered_ = true;
  auto it = buttons.find(name);
  if (it != buttons.end()) {
    it->second->registered_ = false;
    it->second = button;
  } else {
    buttons.emplace(std::string(name), button);
  }
  return button;
}

void VirtualInput::UnRegisterVirtualButton(std::string_view name) {
  auto& buttons = Reg().buttons;
  auto it = buttons.find(name);
  if (it == buttons.end()) return;
  it->second->registered_ = false;
  buttons.erase(it);
}

bool VirtualInput::UnRegisterVirtualButton(const VirtualButtonPtr& button) {
  if (!button) return false;
  auto& buttons = Reg().buttons;
  auto it = buttons.find(button->name());
  if (it == buttons.end() || it->second != button) return false;
  button->registered_ = false;
  buttons.erase(it);
  return true;
}

bool VirtualInput::ButtonExists(std::string_view name) { return Reg().buttons.contains(name); }

VirtualButtonPtr VirtualInput::VirtualButtonReference(std::string_view name) {
  return Lookup(Reg().buttons, name);
}

void VirtualInput::SetButtonDown(std::string_view name) {
  auto b = Lookup(Reg().buttons, name);
  if (!b) b = RegisterVirtualButton(name);
  b->Pressed();
}

void VirtualInput::SetButtonUp(std::string_view name) {
  auto b = Lookup(Reg().buttons, name);
  // An unknown name gets registered here, but Released then returns early, so GetButtonUp stays
  // false.
  if (!b) b = RegisterVirtualButton(name);
  b->Released();
}

bool VirtualInput::GetButton(std::string_view name) {
  auto b = Lookup(Reg().buttons, name);
  return b && b->GetButton();
}

bool VirtualInput::GetButtonDown(std::string_view name) {
  auto b = Lookup(Reg().buttons, name);
  return b && b->GetButtonDown();
}

bool VirtualInput::GetButtonUp(std::string_view name) {
  auto b = Lookup(Reg().buttons, name);
  return b && b->GetButtonUp();
}

void VirtualInput::Reset() {
  // Flags go first: once the maps are cleared, handles still held elsewhere can no longer be
  // reached from here.
  for (auto& [n, a] : Reg().axes) a->registered_ = false;
  for (auto& [n, b] : Reg().buttons) b->registered_ = false;
  Reg().axes.clear();
  Reg().buttons.clear();
}

}  // namespace engine
