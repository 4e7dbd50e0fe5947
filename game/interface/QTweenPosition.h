#pragma once
// Moves the object: a UI object by its anchored position, any other by its world position.
#include <string>

#include "engine/math/Math.h"
#include "game/interface/QTweener.h"

class QTweenPosition : public QTweener {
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

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;

 private:
  engine::Vector3 Read() const;
  bool hasBase_ = false;
  engine::Vector3 base_{0};
};

// Turns the object through world Euler angles.
class QTweenRotation : public QTweener {
  GORSAN_CLONEABLE(QTweenRotation)
 public:
  engine::Vector3 from{0};
  engine::Vector3 startRotation{0};
  engine::Vector3 to{0};
  engine::Vector3 endRotation{0};
  std::string type;
  engine::Vector3 value{0};

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;
};

// Scales the object (local scale).
class QTweenScale : public QTweener {
  GORSAN_CLONEABLE(QTweenScale)
 public:
  engine::Vector3 from{0};
  engine::Vector3 startScale{0};
  engine::Vector3 to{0};
  engine::Vector3 endScale{0};
  std::string type;
  engine::Vector3 value{0};

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;
};
