/*
 * Accepts the same three animation messages as Character but turns each into a log line, so
 * nothing on the corpse changes. OnMessage unpacks the text and picks the method.
 */
#include "game/characters/CharacterAnimationEventCatcher.h"

#include <any>

#include "engine/core/Log.h"

namespace gorsan {

using namespace engine;

void CharacterAnimationEventCatcher::SetAnimation(const std::string& name) {
  Debug::Log("[CharacterAnimationEventCatcher] We're dead, but still let's try to SET: " + name);
}

void CharacterAnimationEventCatcher::ResetAnimation(const std::string& name) {
  Debug::Log("[CharacterAnimationEventCatcher] We're dead, but still let's try to RESET: " + name);
}

void CharacterAnimationEventCatcher::PlaySFX(const std::string& name) {
  Debug::Log("[CharacterAnimationEventCatcher] We're dead, but still let's try to play a SFX: " + name);
}

bool CharacterAnimationEventCatcher::OnMessage(std::string_view name, const MessageArg& arg) {
  const std::string* text = std::any_cast<std::string>(&arg);
  const std::string value = text ? *text : std::string();
  // These names must match the ones Character::OnMessage answers to; any other message is reported
  // as not handled by returning false.
  if (name == "SetAnimation") SetAnimation(value);
  else if (name == "ResetAnimation") ResetAnimation(value);
  else if (name == "PlaySFX") PlaySFX(value);
  else return false;
  return true;
}

}  // namespace gorsan
