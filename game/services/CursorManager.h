#pragma once
namespace gorsan {

// Shows the pointer in menus and hides and locks it in play (never on phones).
class CursorManager {
 public:
  static void SetCursor(bool state);
};

}  // namespace gorsan
