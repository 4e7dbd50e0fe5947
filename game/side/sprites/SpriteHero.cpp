/*
 * Input moves the hero and picks his animation, and the animation's triggers come back through
 * OnMessage to make footsteps, shots and the end of firing. Shots carry the hero's facing, test
 * their distance to the balloons in a shared list and pop the one they touch. A balloon goes
 * through its own cycle in the same way: Pop starts an animation, its trigger hides the balloon,
 * and a delayed call brings it back.
 */
#include "game/side/sprites/SpriteHero.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/side/sprites/SpriteAnimator.h"

namespace gorsan {

using namespace engine;

void SpriteHero::Start() {
  if (!animator) animator = gameObject()->GetComponentInChildren<SpriteAnimator>();
  Choose("Idle", true);
}

void SpriteHero::Choose(const char* animation, bool loop) {
  if (!animator || shown_ == animation) return;
  shown_ = animation;
  animator->Play(animation, loop, 0);
  Debug::Log(std::string("[SpriteHero] ") + animation);
}

void SpriteHero::Update() {
  const float dt = Time::deltaTime;
  Transform* t = transform();
  const float move = Input::GetAxisRaw("Horizontal");
  velocity_.x = move * runSpeed;
  if (grounded_ && (Input::GetButtonDown("Jump") || Input::GetKeyDown(KeyCode::W) ||
                    Input::GetKeyDown(KeyCode::UpArrow))) {
    velocity_.y = jumpSpeed;
    grounded_ = false;
    if (jumpSound) jumpSound->Play();
  }
  // No new shot starts until the "FireEnd" message clears the flag, so the "Fire" animation has to
  // carry that trigger.
  if (!firing_ && (Input::GetButtonDown("Fire1") || Input::GetKeyDown(KeyCode::F))) {
    firing_ = true;
    shown_ = "Fire";
    animator->ForcePlay("Fire", false, 0);
    Debug::Log("[SpriteHero] Fire");
  }
  // With the defaults a jump rises about 1.6 units (8.5 squared over 44) and lasts nearly 0.8
  // seconds.
  if (!grounded_) velocity_.y -= gravity * dt;
  Vector3 p = t->position() + Vector3(velocity_.x, velocity_.y, 0) * dt;
  p.x = Mathf::Clamp(p.x, minX, maxX);
  if (p.y <= groundY && !grounded_) {
    p.y = groundY;
    velocity_.y = 0;
    grounded_ = true;
  }
  t->set_position(p);
  if (move != 0.0f && animator) animator->FlipTo(move);

  // Firing holds back only the choice of animation; running, jumping and turning above go on.
  if (firing_) return;
  if (!grounded_)
    Choose(velocity_.y > 0.0f ? "Jump" : "Fall", velocity_.y <= 0.0f);
  else
    Choose(move != 0.0f ? "Run" : "Idle", true);
}

bool SpriteHero::OnMessage(std::string_view name, const MessageArg&) {
  if (name == "Footstep") {
    ++footsteps;
    Debug::Log("[SpriteHero] Footstep");
    if (stepSound) stepSound->Play();
    if (dustTemplate) Instantiate(dustTemplate, transform()->position() + Vector3(0, 0.05f, 0), Quat::identity);
    return true;
  }
  if (name == "Shoot") {
    ++shots;
    if (shotSound) shotSound->Play();
    if (shotTemplate) {
      const float facing = animator ? float(animator->GetFacing()) : 1.0f;
      Vector3 at = muzzle ? muzzle->position() : transform()->position();
      // Turning flips only the sprite's scale, so the muzzle's side is mirrored by hand: at x 2
      // with a local offset of 0.5, a shot to the left starts at 1.5.
      if (muzzle) at.x = transform()->position().x + (muzzle->localPosition().x * facing);
      GameObject* shot = Instantiate(shotTemplate, at, Quat::identity);
      if (auto* s = shot->GetComponent<SpriteShot>()) s->direction = facing;
      if (auto* a = shot->GetComponentInChildren<SpriteAnimator>()) a->FlipTo(facing);
    }
    Debug::Log("[SpriteHero] Shoot");
    return true;
  }
  if (name == "FireEnd") {
    firing_ = false;
    shown_ = "";
    return true;
  }
  return false;
}

// References to the hero's own parts are looked up in the clone map; the shot and dust templates
// are left as they are.
void SpriteHero::OnCloned(const CloneMap& map) {
  animator = map.Find(animator);
  muzzle = map.Find(muzzle);
  stepSound = map.Find(stepSound);
  jumpSound = map.Find(jumpSound);
  shotSound = map.Find(shotSound);
}

void SpriteShot::Update() {
  transform()->set_position(transform()->position() + Vector3(speed * direction * Time::deltaTime, 0, 0));
  // At speed 12, a life of 1.6 seconds gives a reach of about 19 units.
  life -= Time::deltaTime;
  if (life <= 0.0f) {
    Destroy(gameObject());
    return;
  }
  const Vector3 p = transform()->position();
  for (SpriteBalloon* b : SpriteBalloon::all) {
    // Popped balloons stay in the list while they are hidden, so shots must pass through them.
    if (b->popped || Vec3::Distance(b->transform()->position(), p) > b->radius) continue;
    b->Pop();
    Destroy(gameObject());
    return;
  }
}

void SpriteBalloon::OnEnable() { all.push_back(this); }

void SpriteBalloon::OnDisable() {
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == this) {
      // The last entry fills the gap, which changes the order of the list; nothing here depends on
      // it.
      all[i] = all.back();
      all.pop_back();
      break;
    }
}

void SpriteBalloon::Start() {
  baseY_ = transform()->position().y;
  // The starting x shifts the wave, so balloons side by side bob out of step.
  phase_ = transform()->position().x;
}

void SpriteBalloon::Update() {
  if (popped) return;
  Vector3 p = transform()->position();
  p.y = baseY_ + 0.2f * std::sin(Time::time * 2.0f + phase_);
  transform()->set_position(p);
}

void SpriteBalloon::Pop() {
  if (popped) return;
  // Set at the hit, not at the animation's end, so the bobbing stops and later shots ignore it at
  // once.
  popped = true;
  Debug::Log("[SpriteBalloon] Pop");
  if (auto* a = gameObject()->GetComponentInChildren<SpriteAnimator>()) a->ForcePlay("Pop", false, 0);
  if (auto* s = gameObject()->GetComponent<AudioSource>()) s->Play();
}

bool SpriteBalloon::OnMessage(std::string_view name, const MessageArg&) {
  if (name != "Popped") return false;
  // Gone for a while, then a fresh balloon floats in the same place.
  Invoke("Return", returnAfter, [this] {
    popped = false;
    if (auto* a = gameObject()->GetComponentInChildren<SpriteAnimator>()) a->ForcePlay("Float", true, 0);
  });
  // This runs inside the "Pop" animation's own trigger. The flag stays set through "Gone" until
  // the delayed call clears it.
  if (auto* a = gameObject()->GetComponentInChildren<SpriteAnimator>()) a->ForcePlay("Gone", true, 0);
  ++poppedCount;
  return true;
}

}  // namespace gorsan
