#pragma once
// The platform package's state machine: per-state handlers found by name from the state's name
// ("Idle_EnterState", "Idle_SuperUpdate", "Idle_ExitState"). On the message "SuperUpdate" it runs
// EarlyGlobalSuperUpdate, the current state's update and LateGlobalSuperUpdate.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Behaviour.h"

namespace gorsan {

class SuperStateMachine : public engine::Behaviour {
 public:
  int currentState() const { return currentState_; }
  // Runs the old state's exit handler and the new one's enter handler; records the time.
  void set_currentState(int state);
  float timeEnteredState = 0.0f;
  float timeInState() const;

  bool OnMessage(std::string_view name, const engine::MessageArg& arg) override;
  void RunSuperUpdate();

 protected:
  SuperStateMachine() = default;
  SuperStateMachine(const SuperStateMachine& o) : Behaviour(o) {}
  using Handler = std::function<void()>;
  // The name of a state value, for finding its handlers.
  virtual const char* StateName(int state) const = 0;
  virtual void EarlyGlobalSuperUpdate() {}
  virtual void LateGlobalSuperUpdate() {}
  // Handlers by name; a name without one does nothing.
  void AddHandler(std::string name, Handler h) { handlers_[std::move(name)] = std::move(h); }
  void ClearHandlers() { handlers_.clear(); }

 private:
  const Handler* Find(int state, const char* suffix) const;
  std::unordered_map<std::string, Handler> handlers_;
  const Handler* update_ = nullptr;  // the current state's, found once per change
  int currentState_ = -1;
};

}  // namespace gorsan
