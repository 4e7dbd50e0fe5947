/*
 * Drives buttons and a slider with scripted, pad, keyboard, mouse and touch input, and checks
 * selection, clicks and values. Events are queued on the input module and take effect when the
 * fixture steps the world, so each check follows a Send or a Step. Positions are in canvas units
 * from the bottom-left, which are also pixels here because the screen has the canvas's reference
 * size.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Slider.h"
#include "tests/ui/UITestSupport.h"

using namespace engine;
using gorsan_test::UIFixture;
using T = InputEvent::Type;

namespace {

// Records the pointer events an object receives.
class PointerLog : public UIBehaviour {
  GORSAN_CLONEABLE(PointerLog)
 public:
  bool WantsPointerEvents() const override { return true; }
  void OnPointerEnter(PointerEventData&) override { events += "enter "; }
  void OnPointerExit(PointerEventData&) override { events += "exit "; }
  void OnPointerDown(PointerEventData&) override { events += "down "; }
  void OnPointerUp(PointerEventData&) override { events += "up "; }
  void OnPointerClick(PointerEventData&) override { events += "click "; }
  void OnBeginDrag(PointerEventData&) override { events += "begindrag "; }
  void OnEndDrag(PointerEventData&) override { events += "enddrag "; }
  // Names in order of arrival, each followed by a space, so one comparison checks both which
  // events came and their order.
  std::string events;
};

}  // namespace

TEST_F(UIFixture, AScriptedClickByNameRunsTheListenerOnce) {
  Button* play = MakeButton("PlayButton", 640, 360);
  int clicks = 0;
  play->onClick.AddListener([&] { ++clicks; });
  ScriptedInput script;
  ASSERT_TRUE(script.LoadText("frame 2\nclick PlayButton\nframe 4\nclick NoSuchButton\n", "clicks.txt"));
  input.SetScript(&script);
  // Five frames take in both scripted clicks. The one on a missing name is logged and does not
  // stop the run.
  Step(5);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.Contains("[EventSystem] Click: no active object named \"NoSuchButton\""));
  EXPECT_EQ(ui.eventSystem().currentSelectedGameObject(), play->gameObject());
}

TEST_F(UIFixture, ListenersCanBeRemovedEvenWhileTheClickRuns) {
  Button* b = MakeButton("B", 640, 360);
  std::string calls;
  int second = 0;
  // The id of the second listener does not exist yet, so it is captured by reference and read only
  // when Press runs.
  int first = b->onClick.AddListener([&] {
    calls += "1";
    b->onClick.RemoveListener(second);  // a panel closing itself
  });
  second = b->onClick.AddListener([&] { calls += "2"; });
  b->onClick.AddListener([&] { calls += "3"; });
  b->Press();
  // The second listener was removed before its turn, so it is skipped in the very click that
  // removed it, and the third still runs.
  EXPECT_EQ(calls, "13");
  EXPECT_TRUE(b->onClick.RemoveListener(first));
  EXPECT_FALSE(b->onClick.RemoveListener(first));
  b->Press();
  // With the first and second gone, this press adds a single 3.
  EXPECT_EQ(calls, "133");
  b->set_interactable(false);
  b->Press();
  EXPECT_EQ(calls, "133");
}

// Far is linked below Top although Near lies between them, so reaching Far shows that the explicit
// link wins over distance.
TEST_F(UIFixture, PadNavigationFollowsExplicitLinksAndSubmitClicks) {
  Button* top = MakeButton("Top", 640, 500);
  Button* near = MakeButton("Near", 640, 400);
  Button* far = MakeButton("Far", 640, 100);
  top->navigation.mode = Navigation::Mode::Explicit;
  top->navigation.selectOnDown = far;
  far->navigation.mode = Navigation::Mode::Explicit;
  far->navigation.selectOnUp = top;
  int farClicks = 0;
  far->onClick.AddListener([&] { ++farClicks; });
  ui.eventSystem().SetSelectedGameObject(top->gameObject());

  InputEvent stick{};
  stick.type = T::PadAxis;
  stick.axis = GamepadAxis::LeftY;
  // On both pad axes used here a negative value moves down and a positive one up.
  stick.value = -1.0f;
  InputEvent add{};
  add.type = T::PadAdded;
  add.text = "Pad";
  Send({add, stick});
  EXPECT_EQ(ui.eventSystem().currentSelectedGameObject(), far->gameObject());
  EXPECT_TRUE(far->hasSelection());
  EXPECT_FALSE(top->hasSelection());
  // Held, it repeats only after the delay; far has no link down, so it stays.
  Send({}, 40);
  EXPECT_EQ(ui.eventSystem().currentSelectedGameObject(), far->gameObject());
  // The d-pad goes back up.
  stick.value = 0.0f;
  InputEvent dpad{};
  dpad.type = T::PadAxis;
  dpad.axis = GamepadAxis::DPadY;
  dpad.value = 1.0f;
  // The stick is centred in the same frame, so the two axes do not pull in opposite directions.
  Send({stick, dpad});
  EXPECT_EQ(ui.eventSystem().currentSelectedGameObject(), top->gameObject());
  // Released before the next part, so a held direction cannot repeat and move the selection again.
  dpad.value = 0.0f;
  Send({dpad});
  // Automatic navigation picks the nearest one below.
  top->navigation.mode = Navigation::Mode::Automatic;
  InputEvent down = Key(KeyCode::DownArrow, true);
  Send({down});
  EXPECT_EQ(ui.eventSystem().currentSelectedGameObject(), near->gameObject());
  Send({Key(KeyCode::DownArrow, false)});
  ui.eventSystem().SetSelectedGameObject(far->gameObject());
  InputEvent a{};
  a.type = T::PadButtonDown;
  a.button = 0;
  Send({a});
  EXPECT_EQ(farClicks, 1);
}

TEST_F(UIFixture, PointerExitFiresWhenThePointerLeavesAHeldButton) {
  Button* b = MakeButton("Held", 640, 360);
  // Hides the fixture's own log within this test.
  auto* log = b->gameObject()->AddComponent<PointerLog>();
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  Send({Mouse(640, 360)});
  Send({Key(KeyCode::Mouse0, true)});
  EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
  // Well outside the button, which covers 540 to 740 by 330 to 390. The button is still held, so
  // leaving it also begins a drag.
  Send({Mouse(1000, 100)});
  EXPECT_EQ(log->events, "enter down exit begindrag ");
  EXPECT_NE(b->currentState(), Selectable::State::Pressed);
  Send({Key(KeyCode::Mouse0, false)});
  // The button that was pressed gets the release even with the pointer elsewhere, but no click
  // comes of it.
  EXPECT_EQ(log->events, "enter down exit begindrag up enddrag ");
  EXPECT_EQ(clicks, 0);
  // Pressed and released over it: a click.
  Send({Mouse(650, 350)});
  Send({Key(KeyCode::Mouse0, true)});
  Send({Key(KeyCode::Mouse0, false)});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, TouchesPressAndClickLikeTheMouse) {
  Button* b = MakeButton("Tap", 200, 200);
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  InputEvent down{};
  down.type = T::TouchDown;
  down.position = {210, 190};
  // Keeps the position of the press, so the touch ends where it began and counts as a tap, not a
  // drag.
  InputEvent up = down;
  up.type = T::TouchUp;
  Send({down});
  Send({up});
  // Two idle frames more, so that a second click arriving late would be counted too.
  Send({}, 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIFixture, SliderFollowsTheDragAndNavigation) {
  GameObject* go = GameObject::Create("Volume", canvasObject);
  Rect(go, 640, 360, 400, 40);
  go->AddComponent<Image>();
  Slider* s = go->AddComponent<Slider>();
  s->maxValue = 10;
  s->wholeNumbers = true;
  GameObject* fill = GameObject::Create("Fill", go);
  s->fillRect = fill->AddComponent<RectTransform>();
  float seen = -1;
  s->onValueChanged.AddListener([&](float v) { seen = v; });
  // The slider spans 440 to 840, so 100 units in is a quarter of the way: 0.25 * 10 = 2.5.
  Send({Mouse(440 + 100, 360), Key(KeyCode::Mouse0, true)});
  EXPECT_EQ(s->value(), 3.0f);  // 2.5 rounds up... to the nearest whole number
  Send({Mouse(440 + 300, 360)});
  // 300 of 400 units gives 7.5, which rounds up to 8; the fill's right anchor is then 8 / 10 =
  // 0.8.
  EXPECT_EQ(s->value(), 8.0f);
  EXPECT_EQ(seen, 8.0f);
  EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 0.8f);
  Send({Key(KeyCode::Mouse0, false)});
  // Nothing selects the slider by hand: the press did, so the arrow key reaches it. With whole
  // numbers one key press moves it by 1.
  Send({Key(KeyCode::LeftArrow, true)});
  EXPECT_EQ(s->value(), 7.0f);
}
