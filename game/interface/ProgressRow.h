#pragma once
// One best-result row ("TargetScore", "TargetTime", "HiddenPackage") of the HUD's intro and of
// the results screen: its "Text" white when achieved and grey otherwise, its "Icon" shown when
// achieved and its "Circle" when not.
#include <string>

namespace engine {
class GameObject;
}

namespace gorsan {

struct ProgressRow {
  static void Fill(engine::GameObject* row, bool achieved, const std::string& text);
};

}  // namespace gorsan
