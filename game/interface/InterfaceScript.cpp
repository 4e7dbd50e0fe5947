#include "game/interface/InterfaceScript.h"

#include "engine/core/Log.h"
#include "game/data/Scripts.h"

namespace gorsan {

void InterfaceScript::Awake() { Scripts::interfaceScript = engine::Ref<InterfaceScript>(this); }

void InterfaceScript::OnDestroy() {
  if (Scripts::interfaceScript.get() == this) Scripts::interfaceScript.reset();
}

void InterfaceScript::PauseGame() { engine::Debug::Log("[InterfaceScript] PauseGame()"); }
void InterfaceScript::UnPauseGame() { engine::Debug::Log("[InterfaceScript] UnPauseGame()"); }

}  // namespace gorsan
