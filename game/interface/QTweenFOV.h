#pragma once
// Zooms the camera on the object by its field of view.
#include <string>

#include "game/interface/QTweenValue.h"

namespace gorsan {

class QTweenFOV : public QTweenValue<QTweenFOV, float> {
  GORSAN_CLONEABLE(QTweenFOV)
 public:
  float from = 50.0f;
  float startFOV = 0.0f;
  float to = 0.0f;
  float endFOV = 0.0f;
  std::string type;
  float value = 0.0f;
  bool hasCamera = false;
  static constexpr auto kStart = &QTweenFOV::startFOV, kEnd = &QTweenFOV::endFOV;

  void SetValue() override;
  void ChangeValue(float f) override;
  void ObjectType() override;

 private:
  bool reported_ = false;
};

}  // namespace gorsan
