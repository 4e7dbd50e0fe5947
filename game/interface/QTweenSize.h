#pragma once
// Resizes the object's rect: both sides, the width only, or the height only.
#include <string>

#include "engine/math/Math.h"
#include "game/interface/QTweener.h"

class QTweenSize : public QTweener {
  GORSAN_CLONEABLE(QTweenSize)
 public:
  engine::Vector2 from{100, 100};
  engine::Vector2 startSize{0};
  engine::Vector2 to{0, 0};
  engine::Vector2 endSize{0};
  std::string type;
  engine::Vector2 value{0};

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;
};

class QTweenWidth : public QTweener {
  GORSAN_CLONEABLE(QTweenWidth)
 public:
  float from = 100.0f;
  float startWidth = 0.0f;
  float to = 0.0f;
  float endWidth = 0.0f;
  std::string type;
  float value = 0.0f;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;
};

class QTweenHeight : public QTweener {
  GORSAN_CLONEABLE(QTweenHeight)
 public:
  float from = 100.0f;
  float startHeight = 0.0f;
  float to = 0.0f;
  float endHeight = 0.0f;
  std::string type;
  float value = 0.0f;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;
  void SetStartValue() override;
  void SetEndValue() override;
};
