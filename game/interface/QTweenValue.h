#pragma once
// The tweens that run one value from `from` to `to`. Each keeps its value type, how it reads and
// writes its target, and its own names for the run's two ends: Self::kStart and Self::kEnd.
#include "game/interface/QTweener.h"

namespace gorsan {

template <class Self, class T>
class QTweenValue : public QTweener {
 public:
  // On from where the target is now.
  void SetStartValue() override { SetEnds(self().value, self().to); }
  // Back to where the target is now.
  void SetEndValue() override { SetEnds(self().from, self().value); }

 protected:
  QTweenValue() = default;
  QTweenValue(const QTweenValue&) = default;

  void SetEnds(const T& start, const T& end) {
    self().*Self::kStart = start;
    self().*Self::kEnd = end;
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace gorsan
