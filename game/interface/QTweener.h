#pragma once
// The base of the interface tweens: one property of the object animated from a start to an end
// value along a curve. Enabling the component restarts it (the panels rely on this).
#include "engine/core/Behaviour.h"
#include "game/interface/AnimationCurve.h"

namespace gorsan {

class QTweener : public engine::Behaviour {
 public:
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };

  bool tweenerVisible = true;
  Style playStyle = Style::Once;
  AnimationCurve animationCurve;
  float duration = 1.0f;
  float startDelay = 0.0f;
  bool ignoreTimescale = true;
  float tweenTimer = 0.0f;
  int reverse = 0;
  bool playing = true;
  bool resetAndPlayOnEnable = true;

  virtual void SetValue() {}
  virtual void ChangeValue(float /*factor*/) {}
  virtual void ObjectType() {}
  virtual void SetStartValue() {}
  virtual void SetEndValue() {}

  void ResetToBegin();
  void Stop() { playing = false; }
  void Play();
  void PlayForward() { ResetToBegin(); }
  void PlayReverse();
  void PlayBack();
  void Sample(float factor);
  void SetPlayStyle(Style style) { playStyle = style; }
  void SetActive(bool aBool) { set_enabled(aBool); }

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Longest step of one frame, so a hitch does not skip a whole tween.
  static constexpr float kMaxStep = 0.2f;

 protected:
  QTweener() = default;
  QTweener(const QTweener&) = default;
};

}  // namespace gorsan
