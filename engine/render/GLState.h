#pragma once
// Inside the GL back end: its GL objects, shader programs, scratch buffers and the values of the
// camera being drawn, shared by the set-up code, the camera passes and the 2D pass.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>  // WebGL2 is GL ES 3.0
#else
#include <epoxy/gl.h>
#endif

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GLFrameFences.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;
class Mesh;
class MeshRenderer;
class SpriteRenderer;
class TrailRenderer;
class LineRenderer;
struct QualityLevel;
struct Quad2D;
struct Text2D;

namespace gl_detail {

struct DynVertex {
  Vector3 pos;
  Vector2 uv;
  uint8_t color[4];
};

struct MeshVertex {
  Vector3 pos;
  Vector3 normal;
  Vector2 uv;
  uint8_t color[4];
};

inline void PackColor(uint8_t out[4], Color c) {
  out[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
  out[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
  out[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
  out[3] = uint8_t(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct Program {
  GLuint id = 0;
  bool Build(const std::string& vs, const std::string& fs);
  GLint U(const char* name) const { return glGetUniformLocation(id, name); }
};

// Uniform locations looked up once.
struct LitUniforms {
  GLint viewProj, texST, color, tex, emission, lit, flat, cutoff, sunDir, sunColor, ambient,
      pointCount, pointPos, pointColor, fog, fogMode, fogParams, fogColor, camPos;
};
struct UnlitUniforms {
  GLint viewProj, tex, color, cutoff, fog, fogMode, fogParams, fogColor, camPos;
};

// An offscreen colour target, with depth when the scene is drawn into it.
struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
  int w = 0, h = 0;
  void Ensure(int width, int height, bool withDepth);
  void Release();
};

}  // namespace gl_detail

struct RenderBackendImpl::State {
  using DynVertex = gl_detail::DynVertex;
  gl_detail::Program lit, unlit, sky, bright, blur, composite;
  gl_detail::LitUniforms lu{};
  gl_detail::UnlitUniforms uu{};
  GLuint instanceVbo = 0, dynVao = 0, dynVbo = 0, emptyVao = 0;
  size_t instanceCapacity = 0, dynCapacity = 0;
  TexturePtr white, softDot;
  std::vector<glm::mat4> instances;
  std::vector<DynVertex> dyn;
  std::vector<GlyphQuad> glyphs;
  std::vector<std::string> lines;
  std::vector<std::string_view> views;
  std::vector<Vector3> points;
  gl_detail::Target scene, bloomA, bloomB;
  gl_detail::FrameFences fences;
  int fbW = 0, fbH = 0;

  // The camera being drawn.
  Matrix4x4 viewProj{1};
  Vector3 camPos{0}, camRight{1, 0, 0}, camUp{0, 1, 0};
  int vx = 0, vy = 0, vw = 1, vh = 1;  // its screen rect in pixels
  bool effects = false;                // drawn into `scene`, then through the image effects
  bool fog = false;
  bool hasSun = false;
  Vector3 sunDir{0, -1, 0};
  Color sunColor{0, 0, 0, 1};
  bool litBound = false;               // which of lit and unlit is in use in the transparent pass

  // The 2D pass: the texture of the quads gathered in `dyn`.
  Texture* current2D = nullptr;

  // Resources (GLBackend.cpp).
  GLuint TextureId(Texture* t);
  void UploadMesh(Mesh& m);
  void SetFogUniforms(GLint fog, GLint mode, GLint params, GLint color, GLint cam);
  // Puts `dyn` into the dynamic vertex buffer (grown as needed) and binds it for drawing.
  void UploadDynamic();
  void DrawDynamic(const Material& mat, GLenum mode, Texture* texture = nullptr);
  void BindMaterialLit(const Material& m);
  void ApplyBlend(const Material& m);

  // One camera's passes, in order (GLCameraPasses.cpp).
  void BeginCamera(const Camera& cam, const QualityLevel& q);
  void ClearAndSky(const Camera& cam, const QualityLevel& q, RenderStats& stats);
  void DrawOpaque(const Camera& cam, const QualityLevel& q, const CameraDrawList& list,
                  RenderStats& stats);
  void DrawTransparent(const CameraDrawList& list, RenderStats& stats);
  void ApplyImageEffects(const Camera& cam, RenderStats& stats);
  // The kinds the transparent pass draws, back to front.
  void UseLit(bool on);
  void DrawTransparentMesh(MeshRenderer& mr, const Material& mat, RenderStats& stats);
  void DrawSprite(SpriteRenderer& sr, const Material& mat, RenderStats& stats);
  void DrawParticles(ParticleSystem& ps, RenderStats& stats);
  void DrawTrail(TrailRenderer& tr, const Material& mat, RenderStats& stats);
  void DrawLine(LineRenderer& lr, const Material& mat, RenderStats& stats);
  void PushBillboard(Vector3 c, Vector3 right, Vector3 up, Rect uv, Color col);
  void PushStrip(float w0, float w1, Color c0, Color c1);  // along `points`

  // The 2D pass (GL2DPass.cpp).
  void Begin2D(int w, int h);
  void Push2DQuad(const Quad2D& q, RenderStats& stats);
  void Push2DText(const Text2D& t, RenderStats& stats);
  void Use2DTexture(Texture* t, RenderStats& stats);
  void Flush2D(RenderStats& stats);
  void PushRect2D(Rect r, Rect uv, Color c, float rotation);
  void PushVertex2D(Vector2 p, Vector2 uv, Color c);
};

}  // namespace engine
