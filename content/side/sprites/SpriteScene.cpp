/*
 * Builds a side-view level from flat sprites: background, balloons to pop, and a hero who runs,
 * jumps and shoots. BuildSpriteScene takes one sprite sheet and passes it to the helpers, which
 * cut the scene into objects. Anything animated is made by Animated, which puts the picture and
 * its animator on a child and leaves the parent for position and game logic. Depth on screen is
 * set by sorting orders, from -20 for the hills up to 5 for shots.
 */
#include "content/side/sprites/SpriteScene.h"

#include "content/side/SideBuild.h"
#include "content/side/SideSounds.h"
#include "content/side/sprites/SpriteSheets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/side/common/DestroyAfterSeconds.h"
#include "game/side/common/Scenery.h"
#include "game/side/sprites/SpriteAnimator.h"
#include "game/side/sprites/SpriteHero.h"

namespace content::side {

using namespace engine;
using namespace gorsan;

namespace {

using Anim = SpriteAnimator::Animation;

// The position is set after parenting and is local, so it counts from the parent; with a null
// parent it is a world position.
GameObject* SpriteObject(GameObject* parent, const char* name, const WorldSpritePtr& sprite, Vector3 at, int order,
                         Vector3 scale = Vec3::one) {
  GameObject* go = World::Current()->CreateObject(name, parent);
  go->transform()->set_localPosition(at);
  go->transform()->set_localScale(scale);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  return go;
}

// A child sprite with its animator, so flipping never touches the parent's scale.
SpriteAnimator* Animated(GameObject* parent, std::vector<Anim> anims, const char* onStart, int order) {
  // The first animation needs at least one frame, because front() on an empty list is undefined.
  // The frame is read here, before the list is moved into the animator below.
  GameObject* go = SpriteObject(parent, "Sprite", anims.front().frames.front(), Vec3::zero, order);
  go->SetActive(false);  // the animator starts its first animation when it is switched on
  auto* a = go->AddComponent<SpriteAnimator>();
  a->spriteRenderer = go->GetComponent<SpriteRenderer>();
  a->animations = std::move(anims);
  a->playAnimationOnStart = onStart;
  // Must come last: switching on starts the animation named by onStart, which needs the renderer,
  // the list and the name in place.
  go->SetActive(true);
  return a;
}

// The hero fires copies of this one template. Order 5 draws a shot in front of the hero at 4.
GameObject* ShotTemplate(const HeroSheet& s) {
  GameObject* t = World::Current()->CreateTemplate("SpriteShot");
  t->AddComponent<SpriteShot>();
  Animated(t, {{"Spin", 16, s.shot, {}}}, "Spin", 5);
  return t;
}

GameObject* DustTemplate(const HeroSheet& s) {
  GameObject* t = World::Current()->CreateTemplate("Dust");
  Animated(t, {{"Puff", 14, s.dust, {}}}, "Puff", 4);
  // The timer, not the end of the animation, removes the puff. Lengthening the animation means
  // raising this as well.
  t->AddComponent<DestroyAfterSeconds>()->lifetime = 0.2f;
  return t;
}

void Scenery(const HeroSheet& s) {
  // Five copies, 16 units apart, run from -32 to 32, well past both sides of the view.
  for (int i = -2; i <= 2; ++i)
    SpriteObject(nullptr, "Hills", s.hills, {float(i) * 16.0f, -0.2f, 6}, -20, {2, 2, 1});
  const Vector3 clouds[] = {{-6, 6.2f, 5}, {3, 7.0f, 5}, {11, 5.6f, 5}};
  for (Vector3 at : clouds) {
    GameObject* c = SpriteObject(nullptr, "Cloud", s.cloud, at, -15, {1.4f, 1.4f, 1});
    auto* d = c->AddComponent<DriftAndWrap>();
    d->velocity = {0.5f, 0, 0};
    // Axis 0 is X, matching the velocity. In a 16:9 view the screen ends about 8.9 units from the
    // center, so the wrap point at 14 lies outside it. A round of 28 units at 0.5 a second takes
    // 56 seconds.
    d->wrapAxis = 0;
    d->wrapAt = 14.0f;
    d->wrapLength = 28.0f;
  }
  // Thirteen tiles, 2 units apart, with centers from -12 to 12.
  for (int i = -6; i <= 6; ++i) SpriteObject(nullptr, "Ground", s.ground, {float(i) * 2.0f, 0.0f, 1}, -5);
  const float bushes[] = {-8.0f, -2.5f, 4.0f, 9.5f};
  for (float x : bushes) SpriteObject(nullptr, "Bush", s.bush, {x, 0.0f, 2}, -4);
}

void Balloons(const HeroSheet& s) {
  const Vector3 spots[] = {{1.5f, 2.2f, 0}, {4.0f, 3.4f, 0}, {6.5f, 1.6f, 0}, {8.5f, 2.8f, 0}};
  std::vector<WorldSpritePtr> gone{nullptr};
  for (Vector3 at : spots) {
    // The balloon's logic and sound sit on this object; its picture is a child.
    GameObject* b = World::Current()->CreateObject("Balloon");
    b->transform()->set_position(at);
    b->AddComponent<SpriteBalloon>();
    AddSound(b, SideSound::Blip, 0.6f, false, false);
    // "Gone" holds the last pop frame, so the change from "Pop" shows no jump. It calls back() on
    // the pop frames, so the sheet must have at least one.
    Animated(b,
             {{"Float", 1, s.balloon, {}}, {"Pop", 14, s.pop, {{2, "Popped"}}}, {"Gone", 1, {s.pop.back()}, {}}},
             "Float", 3);
  }
}

}  // namespace

void BuildSpriteScene(World& world) {
  RenderSettings::Reset();
  RenderSettings::ambientLight = Color::White();
  Camera* cam = MainCamera({0, 3.3f, -10}, {0, 0, 0}, 60.0f);
  cam->orthographic = true;
  // This is half the view's height: around a camera at 3.3, the screen shows y from -1.7 to 8.3,
  // with the ground line near the bottom.
  cam->orthographicSize = 5.0f;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::FromBytes(140, 205, 245);
  AddSound(cam->gameObject(), SideSound::Music, 0.35f, true);

  const HeroSheet& s = SpriteSceneSheet();
  Scenery(s);
  Balloons(s);

  GameObject* heroGo = world.CreateObject("SpriteHero");
  heroGo->transform()->set_position({-5, 0, 0});
  // Each event pairs a zero-based frame index with a name. Running has footsteps on frames 1 and
  // 4, three apart; firing sends "Shoot" on frame 1 and "FireEnd" on frame 3. If frames are added
  // or removed, the indexes must move with them, and the names must match what the receiver
  // expects letter for letter.
  SpriteAnimator* anim = Animated(heroGo,
                                  {{"Idle", 6, s.idle, {}},
                                   {"Run", 12, s.run, {{1, "Footstep"}, {4, "Footstep"}}},
                                   {"Jump", 10, s.jump, {}},
                                   {"Fall", 10, s.fall, {}},
                                   {"Fire", 14, s.fire, {{1, "Shoot"}, {3, "FireEnd"}}}},
                                  "Idle", 4);
  auto* hero = heroGo->AddComponent<SpriteHero>();
  // The animator lives on the child sprite, so the hero is given a direct pointer to it.
  hero->animator = anim;
  hero->shotTemplate = ShotTemplate(s);
  hero->dustTemplate = DustTemplate(s);
  hero->muzzle = Empty(heroGo, "Muzzle", {0.95f, 1.1f, 0})->transform();
  // Each sound gets a child object and thus a source of its own, so a shot does not cut off a step
  // or a jump.
  hero->stepSound = AddSound(Empty(heroGo, "Steps", Vec3::zero), SideSound::Step, 0.5f, false, false);
  hero->jumpSound = AddSound(Empty(heroGo, "JumpSound", Vec3::zero), SideSound::Jump, 0.5f, false, false);
  hero->shotSound = AddSound(Empty(heroGo, "ShotSound", Vec3::zero), SideSound::PlayerShot, 0.5f, false, false);

  GameObject* canvas = SceneCanvas("SpriteSceneHud");
  Label(canvas, "Title", "PIP'S PLAYGROUND", 30, Color::White(), TextAnchor::UpperLeft, {0, 1}, {230, -36},
        {400, 50});
  Label(canvas, "Help", "Run A D / stick    Jump Space, W / A    Shoot F, Ctrl, LMB    Esc hub", 16,
        Color(1, 1, 1, 0.9f), TextAnchor::LowerCenter, {0.5f, 0}, {0, 24}, {1200, 30});
  Debug::Log("[SpriteScene] Scene built");
}

}  // namespace content::side
