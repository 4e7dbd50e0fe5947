#pragma once
// Bodies of the shots: bullets with tracers, grenades, rockets, missiles, shells and bombs. Each
// body points along its local up axis.
#include "engine/core/GameObject.h"

namespace content {
void BuildBulletBody(engine::GameObject* root);
void BuildGrenadeBody(engine::GameObject* root);
// length in metres; the launcher's rocket is about 0.9.
void BuildRocketBody(engine::GameObject* root, float length, engine::Color paint);
void BuildBombBody(engine::GameObject* root);
// Registers every "Prefabs/Projectiles/..._Prefab" template the shot data names.
void RegisterProjectilePrefabs();
}  // namespace content
