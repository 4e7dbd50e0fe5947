/*
 * Draws one canvas of menu buttons, a slider, labels and icons through the renderer, saves the
 * picture and checks three of its pixels. Helpers build the scene from rects, images and text, and
 * the fixture's Step runs the frames that draw it. Sprite recipes must be registered before the
 * scene is built, since the helpers take finished sprites. Without a GL context the scene is still
 * built and stepped, but the picture checks are skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderModule.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "content/sprites/InterfaceSprites.h"
#include "tests/ui/UITestSupport.h"

using namespace engine;

namespace {

class CanvasShot : public gorsan_test::UIFixture {
 protected:
  GameObject* Panel(const std::string& name, GameObject* parent, float x, float y, float w, float h, Color c,
                    SpritePtr sprite = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    Rect(go, x, y, w, h);
    Image* img = go->AddComponent<Image>();
    img->color = c;
    img->sprite = sprite;
    return go;
  }
  // Stretches over its parent, so the caller sets the text area by passing a box of the wanted
  // size.
  Text* Label(GameObject* parent, const std::string& s, float size, TextAnchor align = TextAnchor::MiddleCenter) {
    GameObject* go = GameObject::Create("Label", parent);
    go->AddComponent<RectTransform>()->Stretch();
    Text* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = align;
    t->bold = true;
    auto* o = go->AddComponent<Outline>();
    o->effectColor = {0, 0, 0, 0.85f};
    o->effectDistance = {2, -2};
    return t;
  }
  // The children are placed from the button's bottom-left corner: of its 360 units the icon covers
  // 24 to 76 and the text box 70 to 330.
  Button* MenuButton(const std::string& name, const std::string& text, float y, SpritePtr icon) {
    Button* b = MakeButton(name, 640, y, 360, 80);
    b->gameObject()->GetComponent<Image>()->sprite = panel;
    // The state colours tint a white image: blue at rest, orange when selected.
    b->colors.normalColor = {0.15f, 0.45f, 0.85f, 1};
    b->colors.selectedColor = {1.0f, 0.55f, 0.1f, 1};
    Panel("Icon", b->gameObject(), 50, 40, 52, 52, Color::White(), icon);
    GameObject* labelBox = GameObject::Create("Text", b->gameObject());
    Rect(labelBox, 200, 40, 260, 80);
    Label(labelBox, text, 34);
    return b;
  }
  // Null until the test fetches it; MenuButton reads it, so it must be set before the first button
  // is made.
  SpritePtr panel;
};

}  // namespace

TEST_F(CanvasShot, ATestCanvasRendersLegibly) {
  RenderConfig cfg;
  cfg.width = 1280;
  cfg.height = 720;
  cfg.headless = true;
  cfg.vsync = false;
  RenderModule render(*world, cfg);
  ui.SetDrawList(&render.drawList2D());
  const char* dir = std::getenv("GORSAN_SCREENSHOT_DIR");
  std::string path = (std::filesystem::path(dir ? dir : ".") / "ui_canvas.png").string();
  // Removes a picture left by an earlier run, so the exists check below can pass only on a file
  // this run wrote.
  std::filesystem::remove(path);
  render.RequestScreenshot(3, path);

  Sprites::Reset();
  content::RegisterInterfaceSprites();
  panel = Sprites::Get("Icons/Panel");
  GameObject* bg = Panel("Background", canvasObject, 640, 360, 1280, 720, {0.08f, 0.1f, 0.16f, 1});
  GameObject* titleBox = GameObject::Create("Title", bg);
  Rect(titleBox, 640, 630, 900, 120);
  Text* title = Label(titleBox, "GORSAN", 84);
  title->color = {1.0f, 0.85f, 0.3f, 1};

  Button* play = MenuButton("PlayButton", "PLAY", 470, Sprites::Get("Icons/Play"));
  MenuButton("ShopButton", "SHOP", 370, Sprites::Get("Icons/Star"));
  MenuButton("SettingsButton", "SETTINGS", 270, Sprites::Get("Icons/Settings"));
  ui.eventSystem().SetSelectedGameObject(play->gameObject());

  // A music slider with its label.
  GameObject* sliderGo = Panel("MusicVolume", canvasObject, 640, 150, 360, 24, {0.25f, 0.27f, 0.33f, 1}, panel);
  Slider* slider = sliderGo->AddComponent<Slider>();
  // Has no size of its own because the slider drives its anchors: at 0.65 of a 0 to 1 range it
  // spans 234 of the 360 units.
  GameObject* fill = Panel("Fill", sliderGo, 0, 0, 0, 0, {0.3f, 0.85f, 0.4f, 1}, panel);
  fill->GetComponent<RectTransform>()->pivot = {0, 0};
  slider->fillRect = fill->GetComponent<RectTransform>();
  GameObject* area = GameObject::Create("HandleArea", sliderGo);
  area->AddComponent<RectTransform>()->Stretch();
  GameObject* handle = Panel("Handle", area, 0, 0, 40, 16, Color::White(),
                             Sprites::Get("Icons/JoystickKnob"));
  slider->handleRect = handle->GetComponent<RectTransform>();
  slider->set_value(0.65f);
  GameObject* musicBox = GameObject::Create("MusicLabel", canvasObject);
  Rect(musicBox, 640, 190, 360, 40);
  Label(musicBox, "MUSIC 65%", 24);

  // A row of HUD icons from the atlas.
  const char* icons[] = {"Icons/Pause", "Icons/Health", "Icons/Cash", "Icons/Fire", "Icons/Medal", "Icons/Close"};
  Color tints[] = {Color::White(), {1, 0.3f, 0.3f, 1}, {0.4f, 0.9f, 0.4f, 1}, {1, 0.6f, 0.2f, 1}, {1, 0.85f, 0.3f, 1}, {0.7f, 0.75f, 0.8f, 1}};
  // Each icon needs a tint at the same index. The centres run from 940 to 1240, so the last icon
  // ends at 1264, inside the 1280 wide canvas.
  for (size_t i = 0; i < std::size(icons); ++i)
    Panel(icons[i], canvasObject, 940 + 60.0f * float(i), 660, 48, 48, tints[i], Sprites::Get(icons[i]));
  GameObject* scoreBox = GameObject::Create("Score", canvasObject);
  Rect(scoreBox, 170, 660, 300, 50);
  Label(scoreBox, "SCORE 12500", 30, TextAnchor::MiddleLeft);

  Step(4);
  // Emptied before the skip and the asserts, which can leave the test early and would otherwise
  // pass these sprites on to the next one.
  Sprites::Reset();
  Resources::Reset();
  if (!render.isGL()) GTEST_SKIP() << "no GL context for the screenshot here";
  ASSERT_TRUE(std::filesystem::exists(path));
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(render.ReadPixels(px, w, h));
  ASSERT_EQ(w, 1280);
  // Four bytes a pixel, rows counted from the top, alpha ignored: (790, 250) starts at byte (250 *
  // 1280 + 790) * 4 = 1283160.
  auto at = [&](int x, int yTop) {
    const uint8_t* p = &px[(size_t(yTop) * size_t(w) + size_t(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2]);
  };
  // Selected PLAY is yellow-tinted, SHOP keeps its blue, the background is dark.
  Color playPx = at(640 + 150, 720 - 470);
  // Canvas y runs up and image rows run down, hence 720 - 370 = 350. The x of 790 is inside the
  // button, which ends at 820, but clear of its centred word.
  Color shopPx = at(640 + 150, 720 - 370);
  EXPECT_GT(playPx.r, playPx.b + 0.3f) << playPx.r << " " << playPx.b;
  EXPECT_GT(shopPx.b, shopPx.r + 0.2f);
  Color bgPx = at(100, 400);
  EXPECT_LT(bgPx.r + bgPx.g + bgPx.b, 0.6f);
}
