/*
 * Builds the start-up scene: one object whose StartUpCode is given the global text and the shared
 * texts before it is switched on.
 */
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/data/DataTypes.h"
#include "game/startup/StartUpCode.h"
#include "game/data/GameDataTexts.h"

using namespace gorsan;

namespace content {

void BuildStartUpScene(engine::World& world) {
  engine::GameObject* go = world.CreateObject("StartUp");
  go->SetActive(false);  // the texts go in before Awake reads them
  auto* code = go->AddComponent<StartUpCode>();
  Data::NamedText globals = GameDataTexts::Globals();
  code->globalsName = globals.name;
  code->globalsText = std::move(globals.text);
  // Names and texts are moved out, not copied, so the parts must not be read afterwards.
  for (Data::NamedText& part : GameDataTexts::SharedParts())
    code->sharedTexts.emplace_back(std::move(part.name), std::move(part.text));
  go->SetActive(true);
}

}  // namespace content
