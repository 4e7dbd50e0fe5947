/*
 * Exercises the on-screen stick by calling its pointer handlers directly and, in the last test, by
 * queueing touch events, then checks where the stick stands and what the virtual axes read. A
 * usual test presses, drags and then steps frames, because the stick eases towards the finger and
 * back over time. The fixture also stands in for the hero and the camera through two hooks, so the
 * double-tap rule can be tested with neither present.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/interface/MobileJoystick.h"
#include "tests/ui/UITestSupport.h"

using namespace gorsan;

using namespace engine;

namespace {

class Joystick : public gorsan_test::UIFixture {
 protected:
  Joystick() {
    MobileJoystick::heroInVehicle = [this] { return inVehicle; };
    MobileJoystick::updateCameraSettings = [this](const std::string& s) { cameras.push_back(s); };
  }
  // The hooks are static and capture this fixture, so they are cleared here; left set, they would
  // point into a destroyed object when the next test ran.
  ~Joystick() override {
    MobileJoystick::heroInVehicle = nullptr;
    MobileJoystick::updateCameraSettings = nullptr;
  }
  MobileJoystick* Make(MobileJoystick::AxisOption axes = MobileJoystick::AxisOption::Both,
                       std::string h = "Horizontal") {
    GameObject* go = GameObject::Create("Stick", canvasObject);
    Rect(go, 200, 200, 80, 80);
    go->AddComponent<Image>();
    auto* j = go->AddComponent<MobileJoystick>();
    j->axesToUse = axes;
    j->horizontalAxisName = std::move(h);
    // Switching off and on makes the stick register its axes again from the fields just set, which
    // is why the horizontal-only test finds no "Vertical" axis.
    j->set_enabled(false);  // fields set: enable as the scene would
    j->set_enabled(true);
    j->SetStartPosition();
    return j;
  }
  static PointerEventData At(float x, float y) {
    PointerEventData e;
    e.position = {x, y};
    return e;
  }
  bool inVehicle = false;
  std::vector<std::string> cameras;
};

}  // namespace

// The finger travels 250 units from 300 to 550, but the stick stops at 400: its range is 100
// units, and reaching it gives an axis of 1.
TEST_F(Joystick, DraggingFarEasesToTheRangeAndGivesAFullAxis) {
  MobileJoystick* j = Make();
  PointerEventData touch = At(300, 300);
  j->OnPointerDown(touch);
  EXPECT_EQ(j->lerpFactor, 0.0f);
  PointerEventData drag = At(550, 300);
  // OnDrag is called outside a step and already eases the stick once, so the frame length it uses
  // is set by hand.
  Time::deltaTime = 0.02f;
  j->OnDrag(drag);
  EXPECT_GT(j->StickPosition().x, 300.0f);
  EXPECT_LT(j->StickPosition().x, 400.0f);  // eased, not snapped
  Step(10, 0.02f);                           // about 0.13 s brings the weight to 1
  EXPECT_EQ(j->lerpFactor, 1.0f);
  EXPECT_NEAR(j->StickPosition().x, 400.0f, 0.01f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-4f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.0f, 1e-4f);
}

TEST_F(Joystick, AHorizontalOnlyStickIgnoresVerticalMotion) {
  MobileJoystick* j = Make(MobileJoystick::AxisOption::OnlyHorizontal);
  EXPECT_FALSE(VirtualInput::AxisExists("Vertical"));
  PointerEventData touch = At(300, 300);
  j->OnPointerDown(touch);
  PointerEventData drag = At(300, 380);
  j->OnDrag(drag);
  Step(20);
  EXPECT_NEAR(j->StickPosition().y, 300.0f, 0.01f);
  EXPECT_EQ(j->y, 0.0f);
}

TEST_F(Joystick, AfterReleaseTheAxesFollowTheStickBackToExactlyZero) {
  MobileJoystick* j = Make();
  Vector3 start = j->m_StartPos;
  // Pressing exactly on the rest position makes the 100 unit drag the full range, so x reaches 1
  // before the release.
  PointerEventData touch = At(start.x, start.y);
  j->OnPointerDown(touch);
  PointerEventData drag = At(start.x + 100, start.y);
  j->OnDrag(drag);
  Step(20);
  ASSERT_NEAR(j->x, 1.0f, 1e-3f);
  j->OnPointerUp(drag);
  Step(1);
  EXPECT_GT(j->x, 0.5f);  // not dropped at once
  float last = j->x;
  // The bound of 100 frames ends the loop even if the stick never settles; the check after it then
  // fails instead of the test hanging.
  for (int i = 0; i < 100 && j->onJoystickDrag; ++i) {
    Step(1);
    EXPECT_LE(j->x, last);
    last = j->x;
  }
  EXPECT_FALSE(j->onJoystickDrag);
  EXPECT_EQ(j->x, 0.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(j->StickPosition(), start);
}

TEST_F(Joystick, AQuickSecondTapRecentresTheCameraOnFoot) {
  struct Case {
    float gap;
    bool inVehicle;
    size_t recentres;
  } cases[] = {{0.2f, false, 1}, {0.4f, false, 0}, {0.2f, true, 0}};
  for (const auto& c : cases) {
    MobileJoystick* j = Make();
    j->allowDoubleTap = true;
    inVehicle = c.inVehicle;
    cameras.clear();
    PointerEventData tap = At(200, 200);
    j->OnPointerDown(tap);
    j->OnPointerUp(tap);
    // Adding 0.5 rounds the frame count, as a bare cast could lose a frame: 0.2 s gives 10 steps
    // and 0.4 s gives 20.
    Step(int(c.gap / 0.02f + 0.5f), 0.02f);
    j->OnPointerDown(tap);
    j->OnPointerUp(tap);
    Step(2, 0.02f);
    EXPECT_EQ(cameras.size(), c.recentres) << c.gap << " " << c.inVehicle;
    if (!cameras.empty()) {
      EXPECT_EQ(cameras[0], "Gorsan");
    }
    // Removed at once, so the next case's stick does not share its axis names with this one.
    World::Current()->DestroyImmediate(j->gameObject());
  }
}

TEST_F(Joystick, DisablingAStickLeavesAnAxisAnotherStickRegisteredSince) {
  MobileJoystick* first = Make();
  MobileJoystick* second = Make();  // takes over "Horizontal" and "Vertical"
  first->set_enabled(false);
  ASSERT_TRUE(VirtualInput::AxisExists("Horizontal"));
  // A stick may unregister only the axis it still owns; removing it by name alone would cut off
  // the second stick here.
  EXPECT_EQ(VirtualInput::VirtualAxisReference("Horizontal"), second->m_HorizontalVirtualAxis);
  second->set_enabled(false);
  EXPECT_FALSE(VirtualInput::AxisExists("Horizontal"));
  EXPECT_FALSE(VirtualInput::AxisExists("Vertical"));
}

TEST_F(Joystick, TouchesThroughTheEventSystemDriveTheStick) {
  MobileJoystick* j = Make();
  InputEvent down{};
  down.type = InputEvent::Type::TouchDown;
  down.position = {200, 200};
  InputEvent move = down;
  move.type = InputEvent::Type::TouchMove;
  move.position = {203, 200};  // below the drag threshold of buttons: a stick still follows
  Send({down});
  Send({move}, 20);
  EXPECT_TRUE(j->onTouch);
  // 3 units out of a range of 100 give 0.03.
  EXPECT_NEAR(j->x, 0.03f, 1e-3f);
}
