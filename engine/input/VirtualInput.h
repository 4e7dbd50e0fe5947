#pragma once
// Named virtual axes and buttons that on-screen controls (joysticks, HUD buttons) and scripts
// set; Input::GetAxis / GetButton read them together with the real devices.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class VirtualAxis {
 public:
  explicit VirtualAxis(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void Update(float value) { value_ = value; }
  float GetValue() const { return value_; }
  float GetValueRaw() const { return value_ > 0 ? 1.0f : (value_ < 0 ? -1.0f : 0.0f); }
  // False once unregistered (or replaced by another axis of the same name).
  bool registered() const { return registered_; }

 private:
  friend class VirtualInput;
  std::string name_;
  float value_ = 0.0f;
  bool registered_ = false;
};

class VirtualButton {
 public:
  explicit VirtualButton(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void Pressed();
  void Released();
  bool GetButton() const { return pressed_; }
  bool GetButtonDown() const;   // pressed during this frame
  bool GetButtonUp() const;     // released during this frame
  bool registered() const { return registered_; }

 private:
  friend class VirtualInput;
  std::string name_;
  bool pressed_ = false;
  int downFrame_ = -10;
  int upFrame_ = -10;
  bool registered_ = false;
};

using VirtualAxisPtr = std::shared_ptr<VirtualAxis>;
using VirtualButtonPtr = std::shared_ptr<VirtualButton>;

class VirtualInput {
 public:
  // Registers a new axis under `name`; an axis already registered under it is replaced (and its
  // handle reads as unregistered).
  static VirtualAxisPtr RegisterVirtualAxis(std::string_view name);
  static void UnRegisterVirtualAxis(std::string_view name);
  // Unregisters `name` only while it is still this very axis; false when someone replaced it.
  static bool UnRegisterVirtualAxis(const VirtualAxisPtr& axis);
  static bool AxisExists(std::string_view name);
  static VirtualAxisPtr VirtualAxisReference(std::string_view name);
  // Setting an axis that does not exist registers it.
  static void SetAxis(std::string_view name, float value);
  static void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
  static void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
  static void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
  static float GetAxis(std::string_view name);   // 0 when not registered
  static float GetAxisRaw(std::string_view name);

  static VirtualButtonPtr RegisterVirtualButton(std::string_view name);
  static void UnRegisterVirtualButton(std::string_view name);
  static bool UnRegisterVirtualButton(const VirtualButtonPtr& button);
  static bool ButtonExists(std::string_view name);
  static VirtualButtonPtr VirtualButtonReference(std::string_view name);
  // Pressing or releasing a button that does not exist registers it.
  static void SetButtonDown(std::string_view name);
  static void SetButtonUp(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static void Reset();  // tests and scene restarts: nothing registered
};

}  // namespace engine
