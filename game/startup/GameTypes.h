#pragma once
namespace gorsan {

// Every class the data names, by subsystem. The process reset (ResetGameState) runs it, so the
// registry is full from the start and after every reset. Static registration objects would be
// dropped from static libraries, so each subsystem registers here explicitly.
class GameTypes {
 public:
  static void RegisterAll();
};

}  // namespace gorsan
