#pragma once
// Picks the language once at start-up from the branding setting.
class Languages {
 public:
  static void Init();
};
