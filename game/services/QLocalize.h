#pragma once
// Fills the text, image or raw image of its object from the language table, at creation and on
// every language change.
#include <string>

#include "engine/core/Behaviour.h"

namespace gorsan {

class QLocalize : public engine::Behaviour {
  GORSAN_CLONEABLE(QLocalize)
 public:
  std::string Key;
  std::string filePath;

  void LoadKey();
  void Awake() override { LoadKey(); }
};

}  // namespace gorsan
