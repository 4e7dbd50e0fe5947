/*
 * Keeps the process-wide quality choice as an index into a table of six levels, which is built on
 * first use and then stays constant. Both setters store only indices inside the table, so
 * current() needs no range check and the references it returns stay valid after a level change.
 */
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {

// Web levels match the desktop ones but never pay for full-resolution effects.
std::vector<QualityLevel> MakeLevels() {
  QualityLevel fastest{"Fastest", 0, 0.35f, 0.6f, false, false, 0.5f, 0, 0};
  QualityLevel simple{"Simple", 2, 0.7f, 0.85f, false, true, 0.75f, 1, 0};
  QualityLevel fantastic{"Fantastic", 4, 1.0f, 1.0f, true, true, 1.0f, 1, 0};
  std::vector<QualityLevel> v{fastest, simple, fantastic};
  // The bound stays 3 while the vector grows, and w is a copy because push_back may move the
  // elements. Render scales 0.5, 0.75 and 1.0 become 0.5, 0.75 and 0.75.
  for (int i = 0; i < 3; ++i) {
    QualityLevel w = v[size_t(i)];
    w.name = "WebGL" + w.name;
    w.renderScale = std::min(w.renderScale, 0.75f);
    v.push_back(w);
  }
  return v;
}

const std::vector<QualityLevel>& Levels() {
  static const std::vector<QualityLevel> levels = MakeLevels();
  return levels;
}

int& CurrentIndex() {
  // Index 2 is "Fantastic" in MakeLevels(); Reset() repeats the number, so reordering the levels
  // means changing both.
  static int index = 2;
  return index;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n = [] {
    std::vector<std::string> out;
    for (const auto& l : Levels()) out.push_back(l.name);
    return out;
  }();
  return n;
}

int QualitySettings::GetQualityLevel() { return CurrentIndex(); }

// Clamps instead of failing: -1 selects 0 and 9 selects 5.
void QualitySettings::SetQualityLevel(int index, bool) {
  if (index < 0) index = 0;
  if (index >= int(Levels().size())) index = int(Levels().size()) - 1;
  CurrentIndex() = index;
}

bool QualitySettings::SetQualityLevel(const std::string& name) {
  const auto& l = Levels();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].name == name) {
      CurrentIndex() = int(i);
      return true;
    }
  return false;
}

const QualityLevel& QualitySettings::current() { return Levels()[size_t(CurrentIndex())]; }

void QualitySettings::Reset() { CurrentIndex() = 2; }

}  // namespace engine
