/*
 * Turns the recurring steps of building a side scene into single calls: create an object, place
 * it, attach its components. Part makes the visible pieces and SolidBox adds a collider to one,
 * while Empty gives pivots and markers without a mesh. No function takes a world, so
 * World::Current() must already be the one being built.
 */
#include "content/side/SideBuild.h"

#include "content/ui/UiBuild.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/side/common/ScreenFade.h"

namespace content::side {

using namespace engine;

// A positive emission makes the part shine in its own hue: red 0.5 with emission 0.6 gives an
// emission red of 0.3.
MaterialPtr Flat(Color c, float emission) {
  auto m = Material::Create("Side", c);
  if (emission > 0.0f) m->emissionColor = Color(c.r * emission, c.g * emission, c.b * emission, 1.0f);
  return m;
}

MaterialPtr Glow(Color c) {
  auto m = Material::Create("SideGlow", c);
  m->lit = false;
  return m;
}

// Placement is local, so a child of a scaled part is scaled too and must be given in fractions of
// that part's size.
GameObject* Part(GameObject* parent, const char* name, const MeshPtr& mesh, const MaterialPtr& mat, Vector3 pos,
                 Vector3 scale, Vector3 euler) {
  GameObject* go = World::Current()->CreateObject(name, parent);
  go->transform()->set_localPosition(pos);
  go->transform()->set_localScale(scale);
  go->transform()->set_localEulerAngles(euler);
  go->AddComponent<MeshRenderer>(mesh, mat);
  return go;
}

GameObject* Empty(GameObject* parent, const char* name, Vector3 pos, Vector3 euler) {
  GameObject* go = World::Current()->CreateObject(name, parent);
  go->transform()->set_localPosition(pos);
  go->transform()->set_localEulerAngles(euler);
  return go;
}

GameObject* SolidBox(const char* name, Vector3 pos, Vector3 size, const MaterialPtr& mat, Vector3 euler,
                     GameObject* parent) {
  GameObject* go = Part(parent, name, Primitives::Shared(PrimitiveType::Cube), mat, pos, size, euler);
  go->AddComponent<BoxCollider>();
  return go;
}

GameObject* Sun(Vector3 euler, Color color, float intensity) {
  GameObject* go = World::Current()->CreateObject("Sun");
  go->transform()->set_eulerAngles(euler);
  auto* l = go->AddComponent<Light>();
  l->type = LightType::Directional;
  l->color = color;
  l->intensity = intensity;
  return go;
}

// The audio listener comes with the camera, so a scene that makes two cameras here should keep one
// of them inactive, as the hub does.
Camera* MainCamera(Vector3 pos, Vector3 euler, float fov) {
  GameObject* go = World::Current()->CreateObject("Main Camera");
  go->tag = "MainCamera";
  go->transform()->set_position(pos);
  go->transform()->set_eulerAngles(euler);
  auto* cam = go->AddComponent<Camera>();
  cam->fieldOfView = fov;
  go->AddComponent<AudioListener>();
  return cam;
}

// The scene's canvas and the fade canvas are separate children of one root. The scene's canvas is
// returned, so labels added by callers stay beneath the fade.
GameObject* SceneCanvas(const std::string& name, bool exitKey) {
  GameObject* root = World::Current()->CreateObject(name);
  GameObject* canvas = ui::Canvas(root, name + "Canvas", 10);
  // The fade sits above everything the scene draws.
  GameObject* fadeCanvas = ui::Canvas(root, "FadeCanvas", 100);
  GameObject* fade = ui::Panel(fadeCanvas, "ScreenFade", Color::Black());
  fade->AddComponent<gorsan::ScreenFade>();
  if (exitKey) root->AddComponent<gorsan::SideSceneExit>();
  return canvas;
}

Text* Label(GameObject* canvas, const char* name, const std::string& text, float size, Color color,
            TextAnchor anchor, Vector2 anchorAt, Vector2 pos, Vector2 box) {
  return ui::Label(canvas, name, text, size, color, anchor, anchorAt, anchorAt, pos, box);
}

}  // namespace content::side
