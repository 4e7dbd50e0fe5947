#pragma once
namespace gorsan {

// Picks the language once at start-up from the branding setting.
class Languages {
 public:
  static void Init();
};

}  // namespace gorsan
