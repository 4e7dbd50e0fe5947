/*
 * Keeps the state of keys, mouse, touches and pads in one shared object and answers queries about
 * it. Events go in through Apply, which records held keys, one-frame edges and summed movement;
 * the queries then read that record, partly through the name bindings of InputMap and the
 * VirtualInput controls. In each frame BeginFrame comes first, because it clears what lasts one
 * frame, then the events, then UpdateAxes, which moves key axes towards the held state. The
 * binding caches follow the version of InputMap and are rebuilt on first use after a change.
 */
#include "engine/input/Input.h"

#include <array>
#include <bitset>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/input/InputMap.h"
#include "engine/input/VirtualInput.h"

namespace engine {
namespace {

constexpr int kPadButtons = 20;

// A slot outlives its pad: removal only marks it disconnected, so the indexes of the other pads
// don't shift.
struct PadSlot {
  std::string name;
  bool connected = false;
  std::bitset<kPadButtons> buttons;
  std::array<float, size_t(GamepadAxis::Count)> axes{};
};

// Transparent, so the maps can be searched with a string_view without building a std::string for
// each lookup.
struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct State {
  long long frame = 0;
  // held lasts across frames; down and up are edges that BeginFrame clears. A key pressed and
  // released within one frame ends with held false and both edges set.
  std::bitset<kKeyCodeCount> held, down, up;
  Vector2 mouse{0};
  Vector2 mouseDelta{0};
  float wheel = 0.0f;
  bool mouseSeen = false;
  std::string text;
  std::vector<Touch> touches;
  std::vector<PadSlot> pads;
  std::vector<std::string> clicks;
  // Axis values forced by AxisSet. BeginFrame leaves them alone; they last until AxisClear or
  // Reset.
  std::unordered_map<std::string, float, Hash, std::equal_to<>> overrides;
  float screenHeight = 720.0f;

  // Per binding, aligned with InputMap::bindings(); rebuilt when the map changes.
  unsigned mapVersion = 0;
  std::vector<float> smoothed;
  std::unordered_map<std::string, std::vector<int>, Hash, std::equal_to<>> byName;
  std::unordered_set<std::string, Hash, std::equal_to<>> reportedUnknown;
};

State& S() {
  static State s;
  return s;
}

// Everything that indexes smoothed or byName relies on this having run since the last map change.
// Smoothed values restart at 0, since an index may now belong to another binding.
void SyncMap() {
  State& s = S();
  if (s.mapVersion == InputMap::version()) return;
  s.mapVersion = InputMap::version();
  const auto& bs = InputMap::bindings();
  s.smoothed.assign(bs.size(), 0.0f);
  s.byName.clear();
  for (size_t i = 0; i < bs.size(); ++i) s.byName[bs[i].name].push_back(int(i));
}

// Returns null for a name without bindings. The pointer leads into byName, so it doesn't survive
// the next rebuild.
const std::vector<int>* Bindings(std::string_view name) {
  SyncMap();
  auto it = S().byName.find(name);
  return it == S().byName.end() ? nullptr : &it->second;
}

// Logs each name once per kind until Reset, so a script that polls a missing axis every frame
// doesn't flood the log. The kind is part of the key: the same name can be reported as an axis and
// again as a button.
void ReportUnknown(std::string_view name, const char* what) {
  auto& seen = S().reportedUnknown;
  std::string key = std::string(what) + ":" + std::string(name);
  if (!seen.insert(std::move(key)).second) return;
  Debug::LogError(std::string("[Input] Input ") + what + " " + std::string(name) + " is not set up.");
}

// Opposite keys cancel out (1 - 1 = 0), and holding both the main and the alternative key still
// counts as 1. The result is -1, 0 or 1.
float KeyTarget(const InputBinding& b) {
  const auto& h = S().held;
  auto on = [&](KeyCode k) { return k != KeyCode::None && h[size_t(k)]; };
  float t = (on(b.positive) || on(b.altPositive) ? 1.0f : 0.0f) -
            (on(b.negative) || on(b.altNegative) ? 1.0f : 0.0f);
  return b.invert ? -t : t;
}

// Takes the strongest deflection among the connected pads; a negative b.pad accepts any of them.
// With dead 0.2 and sensitivity 2, pads at 0.1 and -0.6 give -0.6, which passes the dead zone and
// becomes -1.2. The dead zone is tested before scaling, and the result isn't clamped.
float PadValue(const InputBinding& b) {
  float best = 0.0f;
  const auto& pads = S().pads;
  for (size_t p = 0; p < pads.size(); ++p) {
    if (!pads[p].connected || (b.pad >= 0 && size_t(b.pad) != p)) continue;
    float v = pads[p].axes[size_t(b.padAxis)];
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  if (std::fabs(best) < b.dead) return 0.0f;
  best *= b.sensitivity;
  return b.invert ? -best : best;
}

float MouseValue(const InputBinding& b) {
  const State& s = S();
  float v = b.mouseAxis == 0 ? s.mouseDelta.x : b.mouseAxis == 1 ? s.mouseDelta.y : s.wheel;
  v *= b.sensitivity;
  return b.invert ? -v : v;
}

// raw matters for key bindings only, as mouse and pad values are never smoothed here. The caller
// must have synced the map, which ReadAxis does through Bindings.
float BindingValue(int index, bool raw) {
  const InputBinding& b = InputMap::bindings()[size_t(index)];
  switch (b.kind) {
    case InputBinding::Kind::Keys: return raw ? KeyTarget(b) : S().smoothed[size_t(index)];
    case InputBinding::Kind::MouseMovement: return MouseValue(b);
    case InputBinding::Kind::GamepadAxis: return PadValue(b);
  }
  return 0.0f;
}

float ReadAxis(std::string_view name, bool raw) {
  State& s = S();
  // An override wins over every other source and is checked before the name is, so it also works
  // for an axis that is not set up.
  if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
  const auto* idx = Bindings(name);
  bool isVirtual = VirtualInput::AxisExists(name);
  if (!idx && !isVirtual) {
    ReportUnknown(name, "axis");
    return 0.0f;
  }
  // Sources are not added up: the value furthest from 0 wins, and on a tie the earlier one stays.
  // Keys at 0.4 and a pad at -0.7 give -0.7.
  float best = 0.0f;
  if (idx)
    for (int i : *idx) {
      float v = BindingValue(i, raw);
      if (std::fabs(v) > std::fabs(best)) best = v;
    }
  if (isVirtual) {
    float v = raw ? VirtualInput::GetAxisRaw(name) : VirtualInput::GetAxis(name);
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

// A button is held while the positive key of any of its bindings is.
template <class Pred>
bool ReadButton(std::string_view name, Pred keyTest, bool (*virtualTest)(std::string_view)) {
  const auto* idx = Bindings(name);
  bool isVirtual = VirtualInput::ButtonExists(name);
  if (!idx && !isVirtual) {
    ReportUnknown(name, "button");
    return false;
  }
  if (isVirtual && virtualTest(name)) return true;
  if (!idx) return false;
  for (int i : *idx) {
    const InputBinding& b = InputMap::bindings()[size_t(i)];
    // A name bound only to mouse movement or pad axes counts as known, so it reads false without
    // an error report.
    if (b.kind != InputBinding::Kind::Keys) continue;
    if ((b.positive != KeyCode::None && keyTest(b.positive)) ||
        (b.altPositive != KeyCode::None && keyTest(b.altPositive)))
      return true;
  }
  return false;
}

// Grows the list on demand; skipped indexes become disconnected slots. index must not be negative,
// and growth can move the slots, so a reference is good only until the next call that grows the
// list.
PadSlot& Pad(int index) {
  auto& pads = S().pads;
  if (index >= int(pads.size())) pads.resize(size_t(index) + 1);
  return pads[size_t(index)];
}

void SetKey(KeyCode key, bool on) {
  State& s = S();
  size_t k = size_t(key);
  if (k == 0 || k >= size_t(kKeyCodeCount)) return;
  // Edges are set only on a real change, so a repeated KeyDown for a held key doesn't raise down
  // again.
  if (on && !s.held[k]) {
    s.held[k] = true;
    s.down[k] = true;
  } else if (!on && s.held[k]) {
    s.held[k] = false;
    s.up[k] = true;
  }
}

// A pad button key stays held while any pad still holds it.
void SetPadKey(int button) {
  bool any = false;
  for (const auto& p : S().pads) any = any || (p.connected && p.buttons[size_t(button)]);
  SetKey(JoystickButtonKey(button), any);
}

Touch* FindTouch(int finger) {
  for (auto& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

// The first touch in list order that has not ended drives the simulated mouse. Once it ends, the
// next one in the list takes that role.
bool IsFirstTouch(int finger) {
  for (const auto& t : S().touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return t.fingerId == finger;
  return false;
}

}  // namespace

bool Input::simulateMouseWithTouches = true;

// The range test must come first, because the bitset's operator[] does no bounds check.
bool Input::GetKey(KeyCode key) { return size_t(key) < size_t(kKeyCodeCount) && S().held[size_t(key)]; }
bool Input::GetKeyDown(KeyCode key) { return size_t(key) < size_t(kKeyCodeCount) && S().down[size_t(key)]; }
bool Input::GetKeyUp(KeyCode key) { return size_t(key) < size_t(kKeyCodeCount) && S().up[size_t(key)]; }
bool Input::anyKey() { return S().held.any(); }
bool Input::anyKeyDown() { return S().down.any(); }

float Input::GetAxis(std::string_view name) { return ReadAxis(name, false); }
float Input::GetAxisRaw(std::string_view name) { return ReadAxis(name, true); }

bool Input::GetButton(std::string_view name) {
  return ReadButton(name, [](KeyCode k) { return GetKey(k); }, &VirtualInput::GetButton);
}
bool Input::GetButtonDown(std::string_view name) {
  return ReadButton(name, [](KeyCode k) { return GetKeyDown(k); }, &VirtualInput::GetButtonDown);
}
bool Input::GetButtonUp(std::string_view name) {
  return ReadButton(name, [](KeyCode k) { return GetKeyUp(k); }, &VirtualInput::GetButtonUp);
}

Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseScrollDelta() { return {0.0f, S().wheel}; }
bool Input::GetMouseButton(int b) { return b >= 0 && b <= 6 && GetKey(MouseButtonKey(b)); }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b <= 6 && GetKeyDown(MouseButtonKey(b)); }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b <= 6 && GetKeyUp(MouseButtonKey(b)); }
bool Input::mousePresent() { return S().mouseSeen; }

const std::string& Input::inputString() { return S().text; }

int Input::touchCount() { return int(S().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  return (index >= 0 && size_t(index) < t.size()) ? t[size_t(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }

std::vector<std::string> Input::GetJoystickNames() {
  std::vector<std::string> out;
  // Disconnected pads yield an empty string, which keeps positions in the result equal to pad
  // indexes.
  for (const auto& p : S().pads) out.push_back(p.connected ? p.name : std::string());
  return out;
}

float Input::GetPadAxis(int pad, GamepadAxis axis) {
  const auto& pads = S().pads;
  if (pad < 0 || size_t(pad) >= pads.size() || !pads[size_t(pad)].connected) return 0.0f;
  return pads[size_t(pad)].axes[size_t(axis)];
}

const std::vector<std::string>& Input::pendingClicks() { return S().clicks; }
void Input::ClearPendingClicks() { S().clicks.clear(); }

long long Input::frame() { return S().frame; }

void Input::BeginFrame() {
  State& s = S();
  ++s.frame;
  s.down.reset();
  s.up.reset();
  s.mouseDelta = {0, 0};
  s.wheel = 0.0f;
  s.text.clear();
  s.clicks.clear();
  // Ended touches stay listed until the next frame begins, so readers get one frame in which to
  // see the final phase.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
}

void Input::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  State& s = S();
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp: {
      bool down = e.type == T::KeyDown;
      SetKey(e.key, down);
      // Typed control characters join the text here, outside the edge test in SetKey, so repeated
      // KeyDown events add one each.
      if (down && e.key == KeyCode::Backspace) s.text += '\b';
      if (down && (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter)) s.text += '\n';
      break;
    }
    case T::MouseMove:
      s.mouse = e.position;
      s.mouseSeen = true;
      break;
    case T::MouseDelta: s.mouseDelta += e.delta; break;
    case T::MouseWheel: s.wheel += e.value; break;
    case T::PadButtonDown:
    case T::PadButtonUp: {
      if (e.button < 0 || e.button >= kPadButtons || e.pad < 0) break;
      PadSlot& p = Pad(e.pad);
      p.connected = true;
      p.buttons[size_t(e.button)] = e.type == T::PadButtonDown;
      SetPadKey(e.button);
      break;
    }
    case T::PadAxis:
      if (e.pad < 0 || size_t(e.axis) >= size_t(GamepadAxis::Count)) break;
      Pad(e.pad).connected = true;
      Pad(e.pad).axes[size_t(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
      break;
    case T::PadAdded: {
      if (e.pad < 0) break;
      PadSlot& p = Pad(e.pad);
      p = PadSlot{};
      p.name = e.text;
      p.connected = true;
      break;
    }
    case T::PadRemoved: {
      if (e.pad < 0 || size_t(e.pad) >= s.pads.size()) break;
      PadSlot& p = s.pads[size_t(e.pad)];
      // Must precede the loop: SetPadKey skips disconnected pads, so each key this pad held is
      // released unless another connected pad still holds it.
      p.connected = false;
      for (int b = 0; b < kPadButtons; ++b)
        if (p.buttons[size_t(b)]) {
          p.buttons[size_t(b)] = false;
          SetPadKey(b);
        }
      p.axes.fill(0.0f);
      p.name.clear();
      break;
    }
    case T::TouchDown: {
      Touch* t = FindTouch(e.finger);
      if (!t) {
        s.touches.push_back({});
        t = &s.touches.back();
      }
      *t = Touch{e.finger, e.position, {0, 0}, TouchPhase::Began};
      if (simulateMouseWithTouches && IsFirstTouch(e.finger)) {
        s.mouse = e.position;
        SetKey(KeyCode::Mouse0, true);
      }
      break;
    }
    case T::TouchMove: {
      Touch* t = FindTouch(e.finger);
      if (!t) break;
      // Adds up over the frame: moves from 100 to 103 and then to 110 give 3 + 7 = 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A touch that starts and moves in the same frame keeps Began, so its start isn't hidden
      // from readers.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (simulateMouseWithTouches && IsFirstTouch(e.finger)) s.mouse = e.position;
      break;
    }
    case T::TouchUp: {
      Touch* t = FindTouch(e.finger);
      if (!t) break;
      // Asked before the phase becomes Ended, since IsFirstTouch passes over ended touches and
      // would no longer find this one.
      bool first = IsFirstTouch(e.finger);
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::Ended;
      if (simulateMouseWithTouches && first) {
        s.mouse = e.position;
        SetKey(KeyCode::Mouse0, false);
      }
      break;
    }
    case T::Text: s.text += e.text; break;
    case T::AxisSet: s.overrides[e.name] = e.value; break;
    case T::AxisClear:
      if (auto it = s.overrides.find(e.name); it != s.overrides.end()) s.overrides.erase(it);
      break;
    case T::Click: s.clicks.push_back(e.name); break;
    case T::ButtonDown: VirtualInput::SetButtonDown(e.name); break;
    case T::ButtonUp: VirtualInput::SetButtonUp(e.name); break;
    case T::Focus: break;  // the input module tells the world
  }
}

// Moves each key axis towards its target at sensitivity units per second, and back to 0 at gravity
// units per second. With sensitivity 3 and dt 0.1, a fresh press goes from 0 to 0.3.
void Input::UpdateAxes(float dt) {
  SyncMap();
  State& s = S();
  const auto& bs = InputMap::bindings();
  for (size_t i = 0; i < bs.size(); ++i) {
    const InputBinding& b = bs[i];
    if (b.kind != InputBinding::Kind::Keys) continue;
    float& v = s.smoothed[i];
    float target = KeyTarget(b);
    if (target != 0.0f) {
      // On a reversal, snap drops the old value first: from -0.6 towards 1 with a step of 0.3, the
      // axis reads 0.3 instead of -0.3.
      if (b.snap && v * target < 0.0f) v = 0.0f;
      v = Mathf::MoveTowards(v, target, b.sensitivity * dt);
    } else {
      v = Mathf::MoveTowards(v, 0.0f, b.gravity * dt);
    }
  }
}

void Input::SetScreenHeight(float h) { S().screenHeight = h; }
float Input::screenHeight() { return S().screenHeight; }

// Screen height is carried over because it describes the display, not input.
// simulateMouseWithTouches lies outside State and keeps its value too.
void Input::Reset() {
  float h = S().screenHeight;
  S() = State{};
  S().screenHeight = h;
}

}  // namespace engine
