/*
 * Turns the window size in pixels into a scale and a size in canvas units, and keeps the list of
 * enabled canvases in drawing order. The screen size is shared by all canvases and no scale is
 * cached, so a call to SetScreenSize shows in the next scaleFactor or size call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector2 gScreen{1280.0f, 720.0f};
std::vector<Canvas*> gActive;

}  // namespace

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Blend in log space, so halving one side and doubling the other cancels out.
  float lw = std::log2(gScreen.x / referenceResolution.x);
  float lh = std::log2(gScreen.y / referenceResolution.y);
  float m = Mathf::Clamp01(matchWidthOrHeight);
  // A 2560x720 screen on a 1280x720 reference has lw 1 and lh 0, so a match of 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::size() const { return gScreen / scaleFactor(); }

void Canvas::SetScreenSize(int width, int height) {
  // At least one pixel a side keeps the logarithms in scaleFactor finite.
  gScreen = {float(std::max(1, width)), float(std::max(1, height))};
}

Vector2 Canvas::screenSize() { return gScreen; }

const std::vector<Canvas*>& Canvas::active() { return gActive; }

void Canvas::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>()->Stretch();
}

void Canvas::OnEnable() {
  gActive.push_back(this);
  std::stable_sort(gActive.begin(), gActive.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void Canvas::OnDisable() { std::erase(gActive, this); }

}  // namespace engine
