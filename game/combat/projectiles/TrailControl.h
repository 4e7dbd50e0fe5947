#pragma once
// Trails are separate effect objects riding on a projectile; they outlive it for a moment.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"


namespace gorsan {

// Loads the trail template, rides it on `carrier` at local zero with emission off.
engine::GameObject* AttachTrail(const std::string& aTemplate, engine::GameObject* aCarrier);
// Particle emission and trail emitting of the whole trail object.
void SetTrailEmission(engine::GameObject* aTrail, bool aOn);
// Leaves the trail behind under the effects holder, emission off, removed after aSeconds.
void ReleaseTrail(engine::Ref<engine::GameObject>& aTrail, float aSeconds);

}  // namespace gorsan
