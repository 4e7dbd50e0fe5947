/*
 * Sets up an interface test: the modules, a canvas to build under, and helpers that place objects
 * and feed input. A test makes its objects with Rect and MakeButton, queues events with Send,
 * which also steps the world, and then reads the result.
 */
#pragma once
// A world with the input and interface modules and one 1280x720 canvas.
#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIModule.h"
#include "tests/input/InputTestSupport.h"

namespace gorsan_test {

class UIFixture : public InputFixture {
 protected:
  // AddModules fills the inherited modules as it runs, so ui can be taken from there. The canvas
  // is made in the body, once the modules exist.
  UIFixture() : input(*AddModules(InputAndUI()).input), ui(*modules.ui) {
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }

  // A rect centred at (x, y) canvas units from the bottom-left, w by h.
  engine::RectTransform* Rect(engine::GameObject* go, float x, float y, float w, float h) {
    // Both anchors sit on the parent's bottom-left corner, so the size does not depend on the
    // parent and x and y are relative to it.
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return rt;
  }
  engine::Button* MakeButton(const std::string& name, float x, float y, float w = 200, float h = 60) {
    auto* go = engine::GameObject::Create(name, canvasObject);
    Rect(go, x, y, w, h);
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
  }
  void Send(std::initializer_list<engine::InputEvent> events, int frames = 1) {
    // The whole list is queued before the first frame, so the events arrive together; further
    // frames run without new ones.
    for (const auto& e : events) input.Queue(e);
    Step(frames);
  }
  static engine::InputEvent Mouse(float x, float y) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::MouseMove;
    e.position = {x, y};
    return e;
  }

  // Must stay declared before ui: members are initialized in this order, and the modules are made
  // by this one's initializer.
  engine::InputModule& input;
  engine::UIModule& ui;

 private:
  // Static because it runs before this class's members are initialized.
  static engine::WorldSetup InputAndUI() {
    engine::WorldSetup setup;
    setup.input = setup.ui = true;
    setup.renderConfig.width = 1280;
    setup.renderConfig.height = 720;
    return setup;
  }

 protected:
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace gorsan_test
