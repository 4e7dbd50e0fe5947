#pragma once
// The floating touch stick of the HUD: it jumps to the finger, follows it within MovementRange
// with a short ease-in, and writes its offset into two virtual axes that the hero and vehicle
// controls read like any other axis. Released, it glides back and the axes fall to zero with it.
// A quick second tap turns the camera back behind the hero.
#include <functional>
#include <string>

#include "engine/input/VirtualInput.h"
#include "engine/math/Math.h"
#include "engine/ui/UIEvents.h"

namespace gorsan {

class MobileJoystick : public engine::UIBehaviour {
  GORSAN_CLONEABLE(MobileJoystick)
 public:
  enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

  int MovementRange = 100;
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  bool lerp = true;
  float lerpFactor = 0.0f;
  float lerpMultiplier = 7.5f;
  bool onTouch = false;
  bool onJoystickDrag = false;
  engine::PointerEventData storedData;
  float x = 0.0f;
  float y = 0.0f;
  bool allowDoubleTap = false;
  bool doubleTap = false;
  float tapTimer = 0.0f;
  float tapLimit = 0.3f;
  engine::Vector3 m_StartPos{0};
  engine::Vector3 m_TouchPos{0};
  bool m_UseX = false;
  bool m_UseY = false;
  engine::VirtualAxisPtr m_HorizontalVirtualAxis;
  engine::VirtualAxisPtr m_VerticalVirtualAxis;

  // What a double tap needs from the rest of the game: whether the hero sits in a vehicle, and
  // the camera switch (CameraManager.UpdateSettings). Installed by the game at start-up.
  static inline std::function<bool()> heroInVehicle;
  static inline std::function<void(const std::string&)> updateCameraSettings;

  void CreateVirtualAxes();
  void SetStartPosition();
  void OnDrag(const engine::PointerEventData& e, bool updateAxis);
  void UpdateVirtualAxes(engine::Vector3 position);
  void onReset();

  // The stick's position in screen pixels (y up): the pivot of its rect, or its world position
  // when it has no rect.
  engine::Vector3 StickPosition() const;
  void MoveStickTo(engine::Vector3 position);

  bool WantsPointerEvents() const override { return true; }
  bool UseDragThreshold() const override { return false; }
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override { OnDrag(e, true); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace gorsan
