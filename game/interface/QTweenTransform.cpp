/*
 * Blends an object between two stored poses. SetValue copies the poses of from and to into plain
 * fields, and ChangeValue blends those fields and writes the result to the tween's own object. The
 * camera variant joins in through the three Extra hooks, which run at the end of the same steps.
 */
#include "game/interface/QTweenTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace gorsan {

using namespace engine;

namespace {

struct Pose {
  Vector3 position, rotation, scale;
  Vector2 size;
};

Pose Read(GameObject* go) {
  Transform* t = go->transform();
  RectTransform* rt = go->GetComponent<RectTransform>();
  // A non-rect object counts as 100 by 100.
  return {t->position(), t->eulerAngles(), t->localScale(), rt ? rt->size() : Vector2(100, 100)};
}

}  // namespace

void QTweenTransform::SetFromValues(GameObject* go) {
  // Without an object the stored pose stays as it was.
  if (!go) return;
  Pose p = Read(go);
  fromPosition = p.position;
  fromRotation = p.rotation;
  fromScale = p.scale;
  fromSize = p.size;
  fromTrans = go->transform();
  fromRect = go->GetComponent<RectTransform>();
  // Called here so that a subclass reads its extra values from the same object at the same moment
  // as the pose.
  ReadFromExtra(go);
}

void QTweenTransform::SetToValues(GameObject* go) {
  if (!go) return;
  Pose p = Read(go);
  toPosition = p.position;
  toRotation = p.rotation;
  toScale = p.scale;
  toSize = p.size;
  toTrans = go->transform();
  toRect = go->GetComponent<RectTransform>();
  ReadToExtra(go);
}

void QTweenTransform::SetValue() {
  valueTrans = transform();
  valueRect = gameObject()->GetComponent<RectTransform>();
  type = valueRect ? "RectTransform" : "Transform";
  // An end with no object set takes this object's own pose as it is now, so with only to set the
  // run starts from where the object stands.
  SetFromValues(from ? from.get() : gameObject());
  SetToValues(to ? to.get() : gameObject());
}

void QTweenTransform::ChangeValue(float f) {
  f = Mathf::Clamp01(f);
  Transform* t = transform();
  t->set_position(Vec3::Lerp(fromPosition, toPosition, f));
  t->set_eulerAngles(Vec3::Lerp(fromRotation, toRotation, f));
  t->set_localScale(Vec3::Lerp(fromScale, toScale, f));
  // Size is blended just for a UI object. From 100 by 100 to 300 by 100 at f = 0.5 gives 200 by
  // 100.
  if (RectTransform* rt = valueRect.get()) {
    Vector2 size = fromSize + (toSize - fromSize) * f;
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
  }
  ChangeExtra(f);
}

// Puts the object's present pose in place of the stored one; from itself is not changed, so the
// next SetValue reads it again.
void QTweenTransform::SetStartValue() { SetFromValues(gameObject()); }
void QTweenTransform::SetEndValue() { SetToValues(gameObject()); }

void QTweenTransform::OnCloned(const CloneMap& map) {
  // The copied references still name the source's objects, so each one that is set is looked up in
  // the clone map.
  if (GameObject* f = from.get()) from = map.Find(f);
  if (GameObject* t = to.get()) to = map.Find(t);
}

void QTweenTransformCamera::ReadFromExtra(GameObject* go) {
  // With no camera on the object the stored values stay as they were.
  if (Camera* c = go->GetComponent<Camera>()) {
    fromColor = c->backgroundColor;
    fromFOV = c->fieldOfView;
    fromFarClip = c->farClipPlane;
    fromNearClip = c->nearClipPlane;
  }
}

void QTweenTransformCamera::ReadToExtra(GameObject* go) {
  if (Camera* c = go->GetComponent<Camera>()) {
    toColor = c->backgroundColor;
    toFOV = c->fieldOfView;
    toFarClip = c->farClipPlane;
    toNearClip = c->nearClipPlane;
  }
}

void QTweenTransformCamera::ChangeExtra(float f) {
  Camera* c = gameObject()->GetComponent<Camera>();
  // Looked up afresh on each step, and set to null when the object has no camera.
  valueCam = c;
  if (!c) return;
  c->backgroundColor = Color::Lerp(fromColor, toColor, f);
  c->fieldOfView = Mathf::Lerp(fromFOV, toFOV, f);
  c->farClipPlane = Mathf::Lerp(fromFarClip, toFarClip, f);
  c->nearClipPlane = Mathf::Lerp(fromNearClip, toNearClip, f);
}

}  // namespace gorsan
