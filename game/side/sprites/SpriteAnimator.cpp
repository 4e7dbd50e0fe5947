/*
 * Plays named frame lists by swapping the renderer's sprite from a coroutine. Play and SlipPlay
 * both end in ForcePlay, which checks the animation, sets the shared index, frame and play id, and
 * starts the coroutine afresh. The coroutine gathers time, steps frames and sends trigger messages
 * upwards. A receiver may call ForcePlay from inside such a step, so the play id tells the old run
 * to stop.
 */
#include "game/side/sprites/SpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gorsan {

using namespace engine;

void SpriteAnimator::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
}

void SpriteAnimator::OnEnable() {
  if (!playAnimationOnStart.empty()) Play(playAnimationOnStart, true, 0);
}

// Forgetting the current index lets OnEnable start the same animation again, which Play would
// otherwise ignore.
void SpriteAnimator::OnDisable() {
  playing_ = false;
  current_ = -1;
}

int SpriteAnimator::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < animations.size(); ++i)
    if (animations[i].name == name) return int(i);
  return -1;
}

const SpriteAnimator::Animation* SpriteAnimator::GetAnimation(const std::string& name) const {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : &animations[size_t(i)];
}

void SpriteAnimator::Play(const std::string& name, bool aLoop, int startFrame) {
  const int i = IndexOf(name);
  if (i < 0) {
    Debug::LogWarning("could not find animation: " + name);
    return;
  }
  // Asking again for the running animation leaves its frame alone, so callers may repeat the
  // request freely.
  if (i == current_) return;
  ForcePlay(name, aLoop, startFrame);
}

void SpriteAnimator::ForcePlay(const std::string& name, bool aLoop, int startFrame) {
  const int index = IndexOf(name);
  if (index < 0) return;
  const Animation* anim = &animations[size_t(index)];
  // A rate of zero would never show the next frame and a negative one would never stop
  // advancing; an empty list has nothing to show.
  if (anim->fps <= 0 || anim->frames.empty()) {
    Debug::LogError("[SpriteAnimator] " + name + " cannot play: " +
                    (anim->frames.empty() ? std::string("it has no frames") : "fps " + std::to_string(anim->fps)));
    return;
  }
  loop_ = aLoop;
  current_ = index;
  playing_ = true;
  // A frame carried over from a longer animation stays inside this one.
  currentFrame_ = Mathf::Clamp(startFrame, 0, int(anim->frames.size()) - 1);
  ++playId_;
  Show();
  StopAllCoroutines();
  StartCoroutine(PlayAnimation());
}

// Coming from one of otherNames, the new animation takes over at the current frame, as when a walk
// at frame 3 becomes a run at frame 3. The last Play then finds it already current and changes
// nothing.
void SpriteAnimator::SlipPlay(const std::string& name, int wantFrame, const std::vector<std::string>& otherNames) {
  for (const std::string& other : otherNames)
    if (currentAnimation() && currentAnimation()->name == other) {
      Play(name, true, currentFrame_);
      break;
    }
  Play(name, true, wantFrame);
}

bool SpriteAnimator::IsPlaying(const std::string& name) const {
  return currentAnimation() && currentAnimation()->name == name;
}

Sequence SpriteAnimator::PlayAnimation() {
  // This refers into the animations list across waits, so the list must not be resized while one
  // plays.
  const Animation& anim = *currentAnimation();
  const unsigned id = playId_;
  timer_ = 0.0f;
  const float delay = 1.0f / float(anim.fps);
  const int count = int(anim.frames.size());
  while (loop_ || currentFrame_ < count - 1) {
    while (timer_ < delay) {
      timer_ += Time::deltaTime;
      co_await engine::NextFrame();
    }
    // A slow frame catches up here: 0.25 seconds at 10 fps steps two frames, fires the triggers of
    // both and keeps 0.05. Only the second is shown.
    while (timer_ >= delay) {
      timer_ -= delay;
      NextFrame(anim);
      if (playId_ != id) co_return;
    }
    Show();
  }
  // A finished one-shot keeps its last sprite on screen but no longer counts as playing, so Play
  // can start it again.
  current_ = -1;
}

void SpriteAnimator::NextFrame(const Animation& anim) {
  ++currentFrame_;
  // Triggers are tested before the wrap, so one on frame 0 never fires.
  for (const AnimationTrigger& t : anim.triggers)
    if (t.frame == currentFrame_) gameObject()->SendMessageUpwards(t.name);
  const int count = int(anim.frames.size());
  if (currentFrame_ >= count) currentFrame_ = loop_ ? 0 : count - 1;
}

void SpriteAnimator::Show() {
  const Animation* anim = currentAnimation();
  if (spriteRenderer && anim) spriteRenderer->sprite = anim->frames[size_t(currentFrame_)];
}

int SpriteAnimator::GetFacing() const {
  const float x = spriteRenderer ? spriteRenderer->transform()->localScale().x : 1.0f;
  return x < 0.0f ? -1 : 1;
}

void SpriteAnimator::FlipTo(float dir) {
  // The whole scale is replaced, so a size set on the renderer's transform is lost. Zero faces
  // right.
  if (spriteRenderer) spriteRenderer->transform()->set_localScale(dir < 0.0f ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
}

void SpriteAnimator::FlipTo(Vector3 position) { FlipTo(position.x - transform()->position().x); }

void SpriteAnimator::OnCloned(const CloneMap& map) { spriteRenderer = map.Find(spriteRenderer); }

}  // namespace gorsan
