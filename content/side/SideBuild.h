#pragma once
// Small builders shared by the side scenes: coloured parts of procedural models, lights, cameras,
// the fade and the on-screen texts.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class Text;
class Camera;
}

namespace content::side {

engine::MaterialPtr Flat(engine::Color c, float emission = 0.0f);
engine::MaterialPtr Glow(engine::Color c);  // unlit and bright: shots, lamps, screens

// A child of `parent` (or a root object) with a mesh renderer.
engine::GameObject* Part(engine::GameObject* parent, const char* name, const engine::MeshPtr& mesh,
                         const engine::MaterialPtr& mat, engine::Vector3 pos, engine::Vector3 scale = engine::Vec3::one,
                         engine::Vector3 euler = engine::Vec3::zero);
engine::GameObject* Empty(engine::GameObject* parent, const char* name, engine::Vector3 pos,
                          engine::Vector3 euler = engine::Vec3::zero);
// A solid box on the default layer (level geometry).
engine::GameObject* SolidBox(const char* name, engine::Vector3 pos, engine::Vector3 size, const engine::MaterialPtr& mat,
                             engine::Vector3 euler = engine::Vec3::zero, engine::GameObject* parent = nullptr);

engine::GameObject* Sun(engine::Vector3 euler, engine::Color color, float intensity);
engine::Camera* MainCamera(engine::Vector3 pos, engine::Vector3 euler, float fov = 60.0f);
// A canvas with the scene fade and the exit key; returns the canvas.
engine::GameObject* SceneCanvas(const std::string& name, bool exitKey = true);
engine::Text* Label(engine::GameObject* canvas, const char* name, const std::string& text, float size,
                    engine::Color color, engine::TextAnchor anchor, engine::Vector2 anchorAt, engine::Vector2 pos,
                    engine::Vector2 box);

}  // namespace content::side
