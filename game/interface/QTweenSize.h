/*
 * Declares three sibling tweens that differ in how much of the size they hold. QTweener drives
 * their overridden methods, and QTweenValue supplies the restarts from the current value, writing
 * the run's ends through kStart and kEnd.
 */
#pragma once
// Resizes the object's rect: both sides, the width only, or the height only.
#include <string>

#include "engine/math/Math.h"
#include "game/interface/QTweenValue.h"

namespace gorsan {

class QTweenSize : public QTweenValue<QTweenSize, engine::Vector2> {
  GORSAN_CLONEABLE(QTweenSize)
 public:
  engine::Vector2 from{100, 100};
  // The ends a run blends between. SetValue refills them from from and to, so a value put here by
  // hand lasts until then.
  engine::Vector2 startSize{0};
  engine::Vector2 to{0, 0};
  engine::Vector2 endSize{0};
  std::string type;
  engine::Vector2 value{0};
  // Member pointers let the base set fields whose names differ from class to class.
  static constexpr auto kStart = &QTweenSize::startSize, kEnd = &QTweenSize::endSize;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
};

class QTweenWidth : public QTweenValue<QTweenWidth, float> {
  GORSAN_CLONEABLE(QTweenWidth)
 public:
  float from = 100.0f;
  float startWidth = 0.0f;
  float to = 0.0f;
  float endWidth = 0.0f;
  std::string type;
  // Last width read or written; SetStartValue makes it the new start.
  float value = 0.0f;
  static constexpr auto kStart = &QTweenWidth::startWidth, kEnd = &QTweenWidth::endWidth;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
};

class QTweenHeight : public QTweenValue<QTweenHeight, float> {
  GORSAN_CLONEABLE(QTweenHeight)
 public:
  float from = 100.0f;
  float startHeight = 0.0f;
  float to = 0.0f;
  float endHeight = 0.0f;
  std::string type;
  float value = 0.0f;
  static constexpr auto kStart = &QTweenHeight::startHeight, kEnd = &QTweenHeight::endHeight;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
};

}  // namespace gorsan
