/*
 * Keeps enabled cameras in a shared registry list and converts points between world, viewport and
 * screen. OnEnable and OnDisable maintain the list, and allCameras sorts it by depth when it is
 * marked dirty. World to screen runs through the view and projection matrices and then pixelRect;
 * the way back is worked out directly from the field of view or orthographic size and the
 * transform.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::Camera() = default;
// The fields are copied by name, so a new one has to be added here or clones get its default.
Camera::Camera(const Camera& o)
    : Component(o), fieldOfView(o.fieldOfView), nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane), orthographic(o.orthographic),
      orthographicSize(o.orthographicSize), clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor), cullingMask(o.cullingMask),
      layerCullDistances(o.layerCullDistances), layerCullSpherical(o.layerCullSpherical),
      rect(o.rect), depth(o.depth), imageEffects(o.imageEffects), enabled_(o.enabled_) {}

// Takes the camera off the shared list, which holds raw pointers; if it is already off, nothing
// happens.
Camera::~Camera() { OnDisable(); }

void Camera::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EnabledChanged();
}

void Camera::OnEnable() {
  auto& list = RenderRegistry::cameras;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  RenderRegistry::camerasDirty = true;
}

void Camera::OnDisable() {
  auto& list = RenderRegistry::cameras;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Camera*>& Camera::allCameras() {
  auto& list = RenderRegistry::cameras;
  if (RenderRegistry::camerasDirty) {
    // The stable sort keeps cameras of equal depth in list order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    RenderRegistry::camerasDirty = false;
  }
  return list;
}

Camera* Camera::main() {
  const auto& list = allCameras();
  for (Camera* c : list)
    if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
  return list.empty() ? nullptr : list.front();
}

Rect Camera::pixelRect() const {
  float w = float(Screen::width), h = float(Screen::height);
  Rect r = rect;
  // The edges are clamped rather than the size, so a rect partly off screen loses its outer part:
  // x -0.25 and width 0.5 on 800 pixels give 0 to 200.
  float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
  float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  Transform* t = transform();
  Vector3 p = t ? t->position() : Vec3::zero;
  Quaternion q = t ? t->rotation() : Quat::identity;
  // The conjugate inverts the rotation only for a unit quaternion. The transform's scale is not
  // used.
  Matrix4x4 inv = glm::mat4_cast(glm::conjugate(q)) * glm::translate(Matrix4x4(1.0f), -p);
  return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * inv;
}

Matrix4x4 Camera::projectionMatrix() const {
  float n = std::max(1e-4f, nearClipPlane), f = std::max(n + 1e-3f, farClipPlane);
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, n, f);
  }
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
  Vector4 view = worldToCameraMatrix() * Vector4(p, 1.0f);
  Vector4 clip = projectionMatrix() * view;
  // Keeps a point level with a perspective camera from dividing by zero. Points behind it come out
  // with negative z and mirrored x and y, so callers have to check z.
  float w = std::fabs(clip.w) > 1e-8f ? clip.w : 1e-8f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
  Rect r = pixelRect();
  return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f,
          p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
  float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
  Vector3 local;
  if (orthographic) {
    local = {nx * orthographicSize * aspect(), ny * orthographicSize, p.z};
  } else {
    // Half the view height at distance 1: with 60 degrees and z = 10, the top edge lies about 5.77
    // above the axis. Local z points forward here, so the view matrix's flip is not needed.
    float th = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {nx * th * aspect() * p.z, ny * th * p.z, p.z};
  }
  Transform* t = transform();
  if (!t) return local;
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

Ray Camera::ViewportPointToRay(Vector3 p) const {
  // Two points at different depths give the direction for both projections: they spread apart in
  // perspective and share x and y in orthographic, where the rays run parallel. The ray starts on
  // the near plane, not at the camera.
  Vector3 a = ViewportToWorldPoint({p.x, p.y, nearClipPlane});
  Vector3 b = ViewportToWorldPoint({p.x, p.y, nearClipPlane + 1.0f});
  return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

}  // namespace engine
