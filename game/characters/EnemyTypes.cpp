/*
 * Fills two tables: the type registry gets a factory for each class name, and the character
 * manager gets the function that adds an Enemy to a body. RegisterEnemyTypes has to run before
 * anything is created by these names.
 */
#include "game/characters/EnemyTypes.h"

#include "engine/core/Component.h"
#include "game/characters/CharacterEnemyInput.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/Enemy.h"
#include "game/characters/EnemyRagdoll.h"
#include "game/data/TypeRegistry.h"

namespace gorsan {

namespace {

template <class Base, class T>
void Register(const std::string& name) {
  // The pointer becomes a Base pointer before it turns into void, because the reader can only cast
  // it back to Base. Registering a name again replaces its entry.
  TypeRegistry::Table().insert_or_assign(
      name, TypeRegistry::Entry{name, typeid(Base), [] { return static_cast<void*>(static_cast<Base*>(new T())); }});
}

Character* AddEnemy(engine::GameObject* body) { return body->AddComponent<Enemy>(); }

}  // namespace

void RegisterEnemyTypes() {
  Register<engine::Component, Enemy>("Enemy");
  Register<engine::Component, CharacterEnemyInput>("CharacterEnemyInput");
  Register<engine::Component, EnemyRagdoll>("EnemyRagdoll");
  CharacterManager::RegisterKind("Enemy", AddEnemy);
  CharacterManager::RegisterKind("Boss", AddEnemy);
}

}  // namespace gorsan
