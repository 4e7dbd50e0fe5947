/*
 * Finds a row's parts by name and sets them from one flag; an absent part is skipped without
 * affecting the others.
 */
#include "game/interface/ProgressRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace gorsan {

void ProgressRow::Fill(engine::GameObject* row, bool achieved, const std::string& text) {
  if (!row) return;
  engine::Transform* t = row->transform();
  if (engine::Transform* label = t->Find("Text"))
    if (auto* txt = label->gameObject()->GetComponent<engine::Text>()) {
      txt->text = text;
      txt->color = achieved ? engine::Color::White() : engine::Color{0.55f, 0.55f, 0.55f, 1.0f};
    }
  // Icon and Circle are both written on each call, so a reused row needs no reset.
  if (engine::Transform* icon = t->Find("Icon")) icon->gameObject()->SetActive(achieved);
  if (engine::Transform* circle = t->Find("Circle")) circle->gameObject()->SetActive(!achieved);
}

}  // namespace gorsan
