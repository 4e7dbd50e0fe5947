#pragma once
// Moves the object: a UI object by its anchored position, any other by its world position.
#include <string>

#include "engine/math/Math.h"
#include "game/interface/QTweenValue.h"

namespace gorsan {

class QTweenPosition : public QTweenValue<QTweenPosition, engine::Vector3> {
  GORSAN_CLONEABLE(QTweenPosition)
 public:
  engine::Vector3 from{0};
  engine::Vector3 startPosition{0};
  engine::Vector3 to{0};
  engine::Vector3 endPosition{0};
  // from and to are offsets from where the object stood when the tween first ran.
  bool relativeToObject = false;
  std::string type;
  engine::Vector3 value{0};
  static constexpr auto kStart = &QTweenPosition::startPosition;
  static constexpr auto kEnd = &QTweenPosition::endPosition;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;

 private:
  engine::Vector3 Read() const;
  engine::Vector3 Offset() const;
  bool hasBase_ = false;
  engine::Vector3 base_{0};
};

// Turns the object through world Euler angles.
class QTweenRotation : public QTweenValue<QTweenRotation, engine::Vector3> {
  GORSAN_CLONEABLE(QTweenRotation)
 public:
  engine::Vector3 from{0};
  engine::Vector3 startRotation{0};
  engine::Vector3 to{0};
  engine::Vector3 endRotation{0};
  std::string type;
  engine::Vector3 value{0};
  static constexpr auto kStart = &QTweenRotation::startRotation;
  static constexpr auto kEnd = &QTweenRotation::endRotation;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
};

// Scales the object (local scale).
class QTweenScale : public QTweenValue<QTweenScale, engine::Vector3> {
  GORSAN_CLONEABLE(QTweenScale)
 public:
  engine::Vector3 from{0};
  engine::Vector3 startScale{0};
  engine::Vector3 to{0};
  engine::Vector3 endScale{0};
  std::string type;
  engine::Vector3 value{0};
  static constexpr auto kStart = &QTweenScale::startScale, kEnd = &QTweenScale::endScale;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
};

}  // namespace gorsan
