/*
 * Splits the work between a base that blends the pose and a subclass that adds camera values. Both
 * poses are copied into plain fields when the run is prepared, so a source object that moves
 * during the run is not followed until SetValue runs again.
 */
#pragma once
// Moves the object between the poses of two other objects (position, rotation, scale and, for
// UI objects, size); the camera variant also blends background colour, field of view and clip
// planes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/interface/QTweener.h"

namespace engine {
class RectTransform;
}

namespace gorsan {

class QTweenTransform : public QTweener {
  GORSAN_CLONEABLE(QTweenTransform)
 public:
  // May be left unset: SetValue then uses the tween's own object for that end.
  engine::Ref<engine::GameObject> from;
  engine::Ref<engine::RectTransform> fromRect;
  engine::Ref<engine::Transform> fromTrans;
  engine::Ref<engine::GameObject> to;
  engine::Ref<engine::RectTransform> toRect;
  engine::Ref<engine::Transform> toTrans;
  // The pose the run starts from, filled by SetFromValues; the defaults stand until then.
  engine::Vector3 fromPosition{0}, fromRotation{0}, fromScale{1};
  engine::Vector3 toPosition{0}, toRotation{0}, toScale{1};
  engine::Vector2 fromSize{100, 100}, toSize{100, 100};
  std::string type;
  // Set in SetValue. ChangeValue resizes through it, so before SetValue no size is applied.
  engine::Ref<engine::RectTransform> valueRect;
  engine::Ref<engine::Transform> valueTrans;

  void SetValue() override;
  void ChangeValue(float f) override;
  void SetStartValue() override;
  void SetEndValue() override;
  void SetFromValues(engine::GameObject* go);
  void SetToValues(engine::GameObject* go);
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // Hooks for further values. The first two get a non-null object, and ChangeExtra gets the factor
  // already clamped to 0..1.
  virtual void ReadFromExtra(engine::GameObject*) {}
  virtual void ReadToExtra(engine::GameObject*) {}
  virtual void ChangeExtra(float) {}
};

class QTweenTransformCamera : public QTweenTransform {
  GORSAN_CLONEABLE(QTweenTransformCamera)
 public:
  // These defaults also serve as the end values when the object for that end has no camera.
  engine::Color fromColor = engine::Color::Black(), toColor = engine::Color::Black();
  float fromFOV = 60.0f, toFOV = 60.0f;
  float fromFarClip = 1000.0f, toFarClip = 1000.0f;
  float fromNearClip = 0.3f, toNearClip = 0.3f;
  engine::Ref<engine::Component> valueCam;

 protected:
  void ReadFromExtra(engine::GameObject* go) override;
  void ReadToExtra(engine::GameObject* go) override;
  void ChangeExtra(float f) override;
};

}  // namespace gorsan
