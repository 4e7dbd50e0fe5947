#pragma once
// Object templates of the pooled projectiles and effects ("Prefabs/Projectiles/DefaultBullet_Prefab"...).
namespace content {
void RegisterPoolPrefabs();
}
