/*
 * Checks what the interface hands to the renderer, and how sprites are made and cached. The canvas
 * tests build objects, run a frame and read the draw list, which holds the items of the latest
 * frame only. The sprite test needs no world, but works on a process-wide registry and so resets
 * it at both ends.
 */
#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/ui/UITestSupport.h"

using namespace engine;
using gorsan_test::UIFixture;

TEST_F(UIFixture, CanvasesDrawInOrderWithFlippedRectsTintsAndOutlines) {
  auto tex = std::make_shared<Texture>(4, 4, "t");
  auto sprite = std::make_shared<Sprite>(Sprite{"Icons/Test", tex, {0, 0, 0.5f, 1}, {32, 64}});
  GameObject* icon = GameObject::Create("Icon", canvasObject);
  Rect(icon, 100, 100, 10, 10);
  Image* img = icon->AddComponent<Image>();
  img->sprite = sprite;
  // Replaces the 10 by 10 size given above with the sprite's own 32 by 64.
  img->SetNativeSize();
  GameObject* label = GameObject::Create("Label", icon);
  auto* lrt = label->AddComponent<RectTransform>();
  lrt->Stretch();
  Text* text = label->AddComponent<Text>();
  text->text = "PLAY";
  text->fontSize = 20;
  label->AddComponent<Outline>()->effectDistance = {2, -2};
  GameObject* hidden = GameObject::Create("Hidden", canvasObject);
  Rect(hidden, 0, 0, 10, 10);
  hidden->AddComponent<Image>();
  hidden->SetActive(false);
  Button* b = icon->AddComponent<Button>();
  b->interactable();
  // A disabled button tints its image, which is how disabledColor's alpha reaches the quad below.
  b->set_interactable(false);

  // Twice the 1280x720 reference in both directions, so the scale factor is 2: font size 20
  // becomes 40 and the outline's 2 becomes 4.
  Canvas::SetScreenSize(2560, 1440);
  Step();
  const auto& items = ui.drawList().items();
  // The icon's quad and then its child's text; the inactive object adds nothing.
  ASSERT_EQ(items.size(), 2u);
  ASSERT_EQ(items[0].kind, DrawItem2D::Kind::Quad);
  const Quad2D& q = items[0].quad;
  // 32x64 at (100, 100) centred, doubled, y flipped: top = 1440 - (200 + 64).
  EXPECT_EQ(q.rect, (engine::Rect{168, 1440 - 264, 64, 128}));
  EXPECT_EQ(q.uv, (engine::Rect{0, 0, 0.5f, 1}));
  EXPECT_EQ(q.texture, tex);
  EXPECT_FLOAT_EQ(q.color.a, b->colors.disabledColor.a);
  ASSERT_EQ(items[1].kind, DrawItem2D::Kind::Text);
  const Text2D& t = items[1].text;
  EXPECT_EQ(t.text, "PLAY");
  EXPECT_FLOAT_EQ(t.fontSize, 40);
  EXPECT_TRUE(t.outline);
  EXPECT_FLOAT_EQ(t.outlineWidth, 4);
  EXPECT_EQ(t.rect, q.rect);
}

TEST_F(UIFixture, FilledImagesCropTheirQuad) {
  GameObject* bar = GameObject::Create("Health", canvasObject);
  Rect(bar, 100, 100, 200, 20);
  Image* img = bar->AddComponent<Image>();
  img->type = Image::Type::Filled;
  img->fillAmount = 0.25f;
  Step();
  ASSERT_EQ(ui.drawList().items().size(), 1u);
  EXPECT_FLOAT_EQ(ui.drawList().items()[0].quad.rect.width, 50);
  // An empty fill leaves no item at all, not a quad of zero width.
  img->fillAmount = 0;
  Step();
  EXPECT_TRUE(ui.drawList().items().empty());
}

TEST(SpritesTest, RecipesMakeSpritesOnceAndMissingOnesWarnOnce) {
  LogCapture log;
  Debug::SetConsole(false);
  Sprites::Reset();
  int made = 0;
  Sprites::RegisterRecipe("Icons/", [&](const std::string& name) {
    ++made;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
  });
  EXPECT_EQ(Sprites::Get("Icons/Pause")->name, "Icons/Pause");
  EXPECT_EQ(Sprites::Get("Icons/Pause"), Sprites::Get("Icons/Pause"));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Sprites::Get("Other/Thing"), nullptr);
  EXPECT_EQ(Sprites::Get("Other/Thing"), nullptr);
  EXPECT_EQ(log.Count("Other/Thing"), 1);
  // The recipe holds a reference to the local counter, so it must be gone before the test returns.
  Sprites::Reset();
}
