#pragma once
namespace gorsan {

// Every class the data names, registered once before the first look-up. Static registration
// objects would be dropped from static libraries, so each subsystem registers here explicitly.
class GameTypes {
 public:
  static void RegisterAll();
};

}  // namespace gorsan
