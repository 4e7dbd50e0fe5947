/*
 * Switches and turns the hub's lights and applies a few global settings. Streetlight polls the
 * CityManager and follows its switch, while LightFlicker runs from its own timer and Sun from its
 * rotate flag. The remaining two classes write to Application and share nothing with the lights.
 */
#include "game/side/hub/HubLights.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "game/side/hub/CityManager.h"

namespace gorsan {

using namespace engine;

void Streetlight::Start() {
  if (!manager) manager = CityManager::Find();
}

void Streetlight::Update() {
  // While the manager is inactive the lamps keep their last state.
  if (!manager || !manager->managerActive) return;
  const bool on = manager->lights_Switcher;
  if (Light* l = gameObject()->GetComponent<Light>(); l && l->enabled() != on) l->set_enabled(on);
  if (glow && glow->activeSelf() != on) glow->SetActive(on);
}

// A clone must switch its own lamp head, not the one belonging to the original.
void Streetlight::OnCloned(const CloneMap& map) { glow = map.Find(glow); }

void LightFlicker::Update() {
  if (Time::time <= changeTime) return;
  Light* l = gameObject()->GetComponent<Light>();
  if (!l) return;
  l->set_enabled(!l->enabled());
  // The wait is chosen after the toggle, so it is the length of the new state: 0.8 s lit, then 0.1
  // s dark by default.
  changeTime = Time::time + (l->enabled() ? timeOn : timeOff);
}

void Sun::Update() {
  if (!rotate) return;
  const float step = speed * Time::fixedDeltaTime;
  transform()->Rotate(Vec3::up, step, Transform::Space::Self);
  transform()->Rotate(Vec3::left, step, Transform::Space::Self);
}

void Fps::Awake() { Application::targetFrameRate = 60; }

void HideCursor::Update() {
  // The current lock state is passed back in, so only the visibility changes.
  if (Input::GetKeyDown(KeyCode::F9)) Application::SetCursor(false, Application::cursorLocked);
  if (Input::GetKeyDown(KeyCode::F10)) Application::SetCursor(true, Application::cursorLocked);
}

}  // namespace gorsan
