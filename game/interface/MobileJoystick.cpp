/*
 * Turns touches on the stick into axis values. A press moves the origin m_TouchPos to the finger,
 * and Update then feeds the stored pointer event through OnDrag each frame, so the ease goes on
 * while the finger rests. OnDrag places the stick first and derives the axes from where it then
 * stands. After release the same path runs towards m_StartPos until onReset ends the drag.
 * SetStartPosition must have recorded m_StartPos by then, or the stick heads for its zero default.
 */
#include "game/interface/MobileJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace gorsan {

using namespace engine;

void MobileJoystick::OnEnable() { CreateVirtualAxes(); }

void MobileJoystick::CreateVirtualAxes() {
  m_UseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
  m_UseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
  if (m_UseX) {
    // A name already registered is dropped first, so this stick takes the axis over.
    if (VirtualInput::AxisExists(horizontalAxisName)) VirtualInput::UnRegisterVirtualAxis(horizontalAxisName);
    m_HorizontalVirtualAxis = VirtualInput::RegisterVirtualAxis(horizontalAxisName);
  }
  if (m_UseY) {
    if (VirtualInput::AxisExists(verticalAxisName)) VirtualInput::UnRegisterVirtualAxis(verticalAxisName);
    m_VerticalVirtualAxis = VirtualInput::RegisterVirtualAxis(verticalAxisName);
  }
}

void MobileJoystick::OnDisable() {
  // Only while the axis is still ours: another stick may have registered the name since.
  if (m_HorizontalVirtualAxis) VirtualInput::UnRegisterVirtualAxis(m_HorizontalVirtualAxis);
  if (m_VerticalVirtualAxis) VirtualInput::UnRegisterVirtualAxis(m_VerticalVirtualAxis);
  m_HorizontalVirtualAxis.reset();
  m_VerticalVirtualAxis.reset();
}

Vector3 MobileJoystick::StickPosition() const {
  if (RectTransform* rt = gameObject()->GetComponent<RectTransform>()) {
    Rect r = rt->screenRect();
    return {r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y, 0.0f};
  }
  return transform()->position();
}

void MobileJoystick::MoveStickTo(Vector3 position) {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) {
    transform()->set_position(position);
    return;
  }
  // Screen pixels to the parent's units.
  Canvas* canvas = rt->canvas();
  float factor = canvas ? canvas->scaleFactor() : 1.0f;
  Vector2 scale = rt->parentRect() ? rt->parentRect()->lossyScale2D() * factor : Vector2(factor);
  Vector3 d = position - StickPosition();
  // With a canvas factor of 2 and a parent scale of 1, a move of 100 pixels becomes 50 units. A
  // zero scale leaves that coordinate alone instead of dividing by it.
  if (scale.x != 0.0f) rt->anchoredPosition.x += d.x / scale.x;
  if (scale.y != 0.0f) rt->anchoredPosition.y += d.y / scale.y;
}

void MobileJoystick::SetStartPosition() { m_StartPos = StickPosition(); }

void MobileJoystick::UpdateVirtualAxes(Vector3 position) {
  Vector3 d = (position - m_TouchPos) / float(MovementRange);
  if (m_UseX) {
    x = d.x;
    if (m_HorizontalVirtualAxis) m_HorizontalVirtualAxis->Update(x);
  }
  if (m_UseY) {
    y = d.y;
    if (m_VerticalVirtualAxis) m_VerticalVirtualAxis->Update(y);
  }
}

void MobileJoystick::OnDrag(const PointerEventData& e, bool updateAxis) {
  // At the default 7.5 and a frame of 1/60 s each call adds 0.125, so eight calls bring the factor
  // to 1.
  lerpFactor = std::min(1.0f, lerpFactor + Time::deltaTime * lerpMultiplier);
  storedData = e;
  Vector3 stick = StickPosition();
  Vector3 offset{0};
  auto axis = [&](int i, float pointer) {
    float target = std::trunc(pointer - m_TouchPos[i]);
    offset[i] = lerp ? Mathf::Lerp(stick[i] - m_TouchPos[i], target, lerpFactor) : target;
  };
  if (m_UseX) axis(0, e.position.x);
  if (m_UseY) axis(1, e.position.y);
  // The limit is a circle: with a range of 100, an offset of (100, 100) shrinks to about (71, 71),
  // which puts 0.71 on both axes.
  offset = Vec3::ClampMagnitude(offset, float(MovementRange));
  MoveStickTo(m_TouchPos + offset);
  if (updateAxis) UpdateVirtualAxes(StickPosition());
}

void MobileJoystick::onReset() {
  onJoystickDrag = false;
  // The origin goes home before the axes are updated, because they are measured from it; this way
  // both end at exactly zero.
  m_TouchPos = m_StartPos;
  MoveStickTo(m_StartPos);
  UpdateVirtualAxes(m_StartPos);
}

void MobileJoystick::OnPointerDown(PointerEventData& e) {
  m_TouchPos = {e.position.x, e.position.y, 0.0f};
  MoveStickTo(m_TouchPos);
  onTouch = true;
  onJoystickDrag = true;
  lerpFactor = 0.0f;
  OnDrag(e, true);
  // Checked before the timer is rearmed, or a first press would count as its own second tap.
  if (tapTimer > 0.0f) doubleTap = true;
  tapTimer = tapLimit;
}

void MobileJoystick::OnPointerUp(PointerEventData&) {
  onTouch = false;
  lerpFactor = 0.0f;
}

void MobileJoystick::Update() {
  if (onJoystickDrag) {
    if (onTouch) {
      OnDrag(storedData, true);
    } else {
      // With the origin at home as well, the clamp and the axes measure from the rest position
      // during the glide.
      m_TouchPos = m_StartPos;
      PointerEventData home;
      home.position = {m_StartPos.x, m_StartPos.y};
      OnDrag(home, true);
      if (Vec3::Distance(StickPosition(), m_StartPos) < 1.0f) onReset();
    }
  }
  if (allowDoubleTap) {
    if (tapTimer > 0.0f) tapTimer = std::max(0.0f, tapTimer - Time::deltaTime);
    if (doubleTap) {
      bool inVehicle = heroInVehicle && heroInVehicle();
      if (!inVehicle && updateCameraSettings) updateCameraSettings("Gorsan");
      doubleTap = false;
    }
  }
}

}  // namespace gorsan
