/*
 * Finds handlers by joining a state's name to a suffix, runs them around each state change and
 * keeps the update handler at hand for the per-frame message.
 */
#include "game/side/platform/package/SuperStateMachine.h"

#include "engine/core/Time.h"

namespace gorsan {

const SuperStateMachine::Handler* SuperStateMachine::Find(int state, const char* suffix) const {
  // The starting state is -1, so the first change runs no exit handler.
  if (state < 0) return nullptr;
  auto it = handlers_.find(std::string(StateName(state)) + suffix);
  return it == handlers_.end() ? nullptr : &it->second;
}

void SuperStateMachine::set_currentState(int state) {
  if (const Handler* exit = Find(currentState_, "_ExitState")) (*exit)();
  currentState_ = state;
  // Points into handlers_, where entries keep their address as others are added. An update handler
  // first added after this is not picked up until the state is set again.
  update_ = Find(state, "_SuperUpdate");
  timeEnteredState = engine::Time::time;
  // Runs last, so an enter handler that sets another state has its choice stand.
  if (const Handler* enter = Find(state, "_EnterState")) (*enter)();
}

float SuperStateMachine::timeInState() const { return engine::Time::time - timeEnteredState; }

void SuperStateMachine::RunSuperUpdate() {
  EarlyGlobalSuperUpdate();
  if (update_) (*update_)();
  LateGlobalSuperUpdate();
}

bool SuperStateMachine::OnMessage(std::string_view name, const engine::MessageArg&) {
  if (name != "SuperUpdate") return false;
  RunSuperUpdate();
  return true;
}

}  // namespace gorsan
