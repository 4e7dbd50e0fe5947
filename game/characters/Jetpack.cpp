/*
 * Turns a held Jump button into upward speed. Update reads the button once a frame into jetpackOn,
 * and FixedUpdate acts on it at the physics steps. There jetpackState holds the previous step's
 * value, so the start and stop sounds play once per change while thrust and flame are renewed at
 * every step. Thrust doesn't depend on the model: without it only the flame is missing.
 */
#include "game/characters/Jetpack.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/Gorsan.h"
#include "game/services/AudioManager.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"

namespace gorsan {

using namespace engine;

void Jetpack::Initialize() {
  // The hero must be known before AttachModel, which looks for the spine through him.
  if (!gorsan) gorsan = gameObject()->GetComponent<Gorsan>();
  animator = gameObject()->GetComponent<Animator>();
  AttachModel();
  if (!jetpack) return;
  SetEmission(false);
  Debug::Log("[Jetpack] Initialize()");
}

void Jetpack::AttachModel() {
  if (jetpack) return;
  GameObject* model = Loader::LoadSceneObject("Effects/Jetpack_Prefab");
  if (!model) {
    Debug::LogError("[Jetpack] No object template Prefabs/Effects/Jetpack_Prefab");
    return;
  }
  Gorsan* hero = gorsan.get();
  Transform* back = hero && hero->spine ? hero->spine->transform() : transform();
  // False keeps the local values instead of the world position, so the offset and turn below are
  // relative to the spine, or to this object when there is no spine.
  model->transform()->SetParent(back, false);
  model->transform()->set_localPosition(Vector3(-0.28f, -0.08f, 0.0f));
  model->transform()->set_localRotation(Quat::Euler(Vector3(0.0f, 0.0f, 90.0f)));
  // Walks the whole model tree so that every part gets the hero's layer, not just the root.
  std::vector<Transform*> stack{model->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->layer = gameObject()->layer;
    for (Transform* c : t->children()) stack.push_back(c);
  }
  jetpack = model;
}

void Jetpack::SetEmission(bool on) {
  GameObject* model = jetpack.get();
  if (!model) return;
  std::vector<ParticleSystem*> systems;
  model->GetComponentsInChildren(systems, true);
  for (ParticleSystem* p : systems) {
    // FixedUpdate calls this at every step of thrust, so a system that is already playing is not
    // started again. Switching off only ends emission, and particles already in the air live on.
    if (on && !p->isPlaying()) p->Play();
    p->emissionEnabled = on;
  }
}

void Jetpack::Update() {
  if (Animator* a = animator.get()) a->applyRootMotion = false;
  Gorsan* hero = gorsan.get();
  // Death or blocked input counts as letting go, so the next physics step takes the normal path to
  // silence and no flame.
  jetpackOn = hero && !hero->IsDead() && hero->allowInput && Input::GetButton("Jump");
  if (Animator* a = animator.get(); a && hero && !hero->IsDead()) a->SetBool("Jetpack", jetpackOn);
}

void Jetpack::FixedUpdate() {
  AudioManager* audio = Scripts::audioManager.get();
  if (jetpackOn != jetpackState) {
    if (jetpackOn) {
      if (audio) {
        audio->PlaySFX("Effects/JetPackThrust", 1.0f, -1);
        audio->PlaySFX("Effects/JetPackIgnition");
      }
      Debug::Log("[Jetpack] Thrust on");
    } else {
      SetEmission(false);
      if (audio) {
        // The thrust sound is started with its folder but stopped by its bare name.
        audio->StopSFX("JetPackThrust");
        audio->PlaySFX("Effects/JetPackOff");
      }
      Debug::Log("[Jetpack] Thrust off");
    }
  }
  jetpackState = jetpackOn;
  if (!jetpackOn) return;
  Gorsan* hero = gorsan.get();
  CharacterMotor* motor = hero ? hero->characterMotor.get() : nullptr;
  if (motor) {
    // Marks him as airborne, so that the motor doesn't treat him as standing while he lifts off.
    motor->grounded = false;
    Vector3 v = motor->movement.velocity;
    // Falling at -6 he is at -3 after one step. From 13 the sum of 16 is cut to 15, and a speed
    // already above 15 is brought down to it.
    v.y = std::min(v.y + ThrustPerStep, MaxUpwardSpeed);
    motor->SetVelocity(v);
  }
  SetEmission(true);
}

void Jetpack::OnDestroy() {
  // A hero who dies or is removed in mid-thrust gets no further FixedUpdate to stop the sound.
  if (jetpackState)
    if (AudioManager* audio = Scripts::audioManager.get()) audio->StopSFX("JetPackThrust");
}

}  // namespace gorsan
