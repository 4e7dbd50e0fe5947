#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/startup/DataTypes.h"
#include "game/startup/StartUpCode.h"

namespace content {

namespace {
std::string RequiredText(const std::string& name) {
  auto text = engine::Resources::LoadText(name);
  if (!text) throw DataTextError("Missing data text " + engine::Resources::TextPath(name));
  return *text;
}
}  // namespace

void BuildStartUpScene(engine::World& world) {
  engine::GameObject* go = world.CreateObject("StartUp");
  go->SetActive(false);  // the texts go in before Awake reads them
  auto* code = go->AddComponent<StartUpCode>();
  code->globalsText = RequiredText("Globals");
  code->globalsName = engine::Resources::TextPath("Globals");
  for (const std::string& part : engine::Resources::ListTexts("Shared"))
    code->sharedTexts.emplace_back(engine::Resources::TextPath(part), RequiredText(part));
  if (code->sharedTexts.empty())
    throw DataTextError("No shared data texts in " + engine::Resources::DataFolder() + "/Shared");
  go->SetActive(true);
}

}  // namespace content
