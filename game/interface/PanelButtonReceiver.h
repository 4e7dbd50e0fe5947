#pragma once
// A panel that takes the button names the interface controller does not know itself (settings,
// mission select, shop).
#include <string>

#include "engine/core/Behaviour.h"

namespace gorsan {

class PanelButtonReceiver : public engine::Behaviour {
 public:
  virtual void OnButton(const std::string& aButtonName) = 0;

 protected:
  PanelButtonReceiver() = default;
  PanelButtonReceiver(const PanelButtonReceiver&) = default;
};

}  // namespace gorsan
