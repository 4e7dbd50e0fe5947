#include "engine/render/GLBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"
#include "engine/render/GLShaders.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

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

void PackColor(uint8_t out[4], Color c) {
  out[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
  out[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
  out[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
  out[3] = uint8_t(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
}

GLuint Compile(GLenum type, const std::string& src) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError(std::string("[Render] shader: ") + log);
  }
  return s;
}

struct Program {
  GLuint id = 0;
  bool Build(const std::string& vs, const std::string& fs) {
    GLuint v = Compile(GL_VERTEX_SHADER, std::string(shaders::kVersion) + vs);
    GLuint f = Compile(GL_FRAGMENT_SHADER, std::string(shaders::kVersion) + fs);
    id = glCreateProgram();
    glAttachShader(id, v);
    glAttachShader(id, f);
    glLinkProgram(id);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048];
      glGetProgramInfoLog(id, sizeof log, nullptr, log);
      Debug::LogError(std::string("[Render] program: ") + log);
    }
    return ok != 0;
  }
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

struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
  int w = 0, h = 0;
  void Ensure(int width, int height, bool withDepth) {
    if (fbo && w == width && h == height) return;
    Release();
    w = width;
    h = height;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (withDepth) {
      glGenRenderbuffers(1, &depth);
      glBindRenderbuffer(GL_RENDERBUFFER, depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
  }
  void Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
  }
};

}  // namespace

struct RenderBackendImpl::State {
  Program lit, unlit, sky, bright, blur, composite;
  LitUniforms lu{};
  UnlitUniforms uu{};
  GLuint instanceVbo = 0, dynVao = 0, dynVbo = 0, emptyVao = 0;
  size_t instanceCapacity = 0, dynCapacity = 0;
  TexturePtr white, softDot;
  std::vector<glm::mat4> instances;
  std::vector<DynVertex> dyn;
  std::vector<GlyphQuad> glyphs;
  std::vector<std::string> lines;
  std::vector<std::string_view> views;
  std::vector<Vector3> points;
  Target scene, bloomA, bloomB;
  int fbW = 0, fbH = 0;
  // Per camera
  Matrix4x4 viewProj{1};
  Vector3 camPos{0}, camRight{1, 0, 0}, camUp{0, 1, 0};
  bool fog = false;
  GLuint boundTexture = 0;

  GLuint TextureId(Texture* t);
  void UploadMesh(Mesh& m);
  void SetFogUniforms(GLint fog, GLint mode, GLint params, GLint color, GLint cam);
  void DrawDynamic(const Material& mat, GLenum mode, Texture* texture = nullptr);
  void BindMaterialLit(const Material& m);
  void ApplyBlend(const Material& m);
};

GLuint RenderBackendImpl::State::TextureId(Texture* t) {
  if (!t) t = white.get();
  if (t->gpuContext != GpuRelease::context) {
    t->gpuHandle = 0;
    t->gpuVersion = 0;
    t->gpuContext = GpuRelease::context;
  }
  if (!t->gpuHandle) glGenTextures(1, &t->gpuHandle);
  glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
  if (t->gpuVersion != t->version()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->pixels().data());
    bool mips = t->mipmaps;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    bool point = t->filter == Texture::Filter::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = t->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t->gpuVersion = t->version();
  }
  return t->gpuHandle;
}

void RenderBackendImpl::State::UploadMesh(Mesh& m) {
  if (m.gpuContext != GpuRelease::context) {
    m.gpuVao = m.gpuVbo = m.gpuIbo = m.gpuVersion = 0;
    m.gpuContext = GpuRelease::context;
  }
  if (m.gpuVao && m.gpuVersion == m.version()) return;
  if (!m.gpuVao) {
    glGenVertexArrays(1, &m.gpuVao);
    glGenBuffers(1, &m.gpuVbo);
    glGenBuffers(1, &m.gpuIbo);
    glBindVertexArray(m.gpuVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
    GLsizei st = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, st, (void*)offsetof(MeshVertex, pos));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, st, (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, st, (void*)offsetof(MeshVertex, uv));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, st, (void*)offsetof(MeshVertex, color));
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    for (int i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(GLuint(4 + i));
      glVertexAttribDivisor(GLuint(4 + i), 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
  } else {
    glBindVertexArray(m.gpuVao);
  }
  std::vector<MeshVertex> v(m.vertices.size());
  bool hasN = m.normals.size() == m.vertices.size();
  for (size_t i = 0; i < v.size(); ++i) {
    v[i].pos = m.vertices[i];
    v[i].normal = hasN ? m.normals[i] : Vector3(0, 1, 0);
    v[i].uv = i < m.uv.size() ? m.uv[i] : Vector2(0);
    PackColor(v[i].color, i < m.colors.size() ? m.colors[i] : Color::White());
  }
  GLenum usage = m.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(MeshVertex)), v.data(), usage);
  std::vector<uint32_t> idx;
  idx.reserve(m.triangles.size());
  for (uint32_t t : m.triangles) idx.push_back(t < v.size() ? t : 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), usage);
  m.gpuVersion = m.version();
}

void RenderBackendImpl::State::SetFogUniforms(GLint f, GLint mode, GLint params, GLint color, GLint cam) {
  glUniform1i(f, fog ? 1 : 0);
  glUniform1i(mode, RenderSettings::fogMode == FogMode::Linear ? 0
                    : RenderSettings::fogMode == FogMode::Exponential ? 1 : 2);
  glUniform3f(params, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
              RenderSettings::fogDensity);
  Color c = RenderSettings::fogColor;
  glUniform3f(color, c.r, c.g, c.b);
  glUniform3f(cam, camPos.x, camPos.y, camPos.z);
}

void RenderBackendImpl::State::ApplyBlend(const Material& m) {
  switch (m.blendMode) {
    case BlendMode::Opaque:
    case BlendMode::Cutout: glDisable(GL_BLEND); break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  glDepthMask(m.depthWrite && !m.IsTransparent() ? GL_TRUE : GL_FALSE);
  if (m.doubleSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
}

void RenderBackendImpl::State::BindMaterialLit(const Material& m) {
  glUniform4f(lu.color, m.color.r, m.color.g, m.color.b, m.color.a);
  glUniform4f(lu.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
              m.mainTextureOffset.y);
  glUniform3f(lu.emission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
  glUniform1i(lu.lit, m.lit ? 1 : 0);
  glUniform1i(lu.flat, m.flatShading ? 1 : 0);
  glUniform1f(lu.cutoff, m.blendMode == BlendMode::Cutout ? m.alphaCutoff : -1.0f);
  glUniform1i(lu.fog, (fog && m.fog) ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  TextureId(m.mainTexture.get());
  ApplyBlend(m);
}

void RenderBackendImpl::State::DrawDynamic(const Material& mat, GLenum mode, Texture* texture) {
  if (dyn.empty()) return;
  glBindVertexArray(dynVao);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
  size_t bytes = dyn.size() * sizeof(DynVertex);
  if (bytes > dynCapacity) {
    dynCapacity = std::max(bytes, dynCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(dynCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), dyn.data());
  glUniform4f(uu.color, mat.color.r, mat.color.g, mat.color.b, mat.color.a);
  glUniform1f(uu.cutoff, mat.blendMode == BlendMode::Cutout ? mat.alphaCutoff : -1.0f);
  glUniform1i(uu.fog, (fog && mat.fog) ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  TextureId(texture ? texture : mat.mainTexture.get());
  ApplyBlend(mat);
  glDrawArrays(mode, 0, GLsizei(dyn.size()));
}

RenderBackendImpl::RenderBackendImpl() : s_(std::make_unique<State>()) {}

RenderBackendImpl::~RenderBackendImpl() {
  GpuRelease::releaseMesh = nullptr;
  GpuRelease::releaseTexture = nullptr;
  // Meshes and textures may outlive the context; a new context id makes them upload again.
  ++GpuRelease::context;
  s_->scene.Release();
  s_->bloomA.Release();
  s_->bloomB.Release();
}

bool RenderBackendImpl::Init(std::string* error) {
  State& s = *s_;
  ++GpuRelease::context;
  bool ok = s.lit.Build(shaders::kLitVS, std::string(shaders::kFogFunc) + shaders::kLitFS) &&
            s.unlit.Build(shaders::kUnlitVS, std::string(shaders::kFogFunc) + shaders::kUnlitFS) &&
            s.sky.Build(shaders::kFullscreenVS, shaders::kSkyFS) &&
            s.bright.Build(shaders::kFullscreenVS, shaders::kBrightFS) &&
            s.blur.Build(shaders::kFullscreenVS, shaders::kBlurFS) &&
            s.composite.Build(shaders::kFullscreenVS, shaders::kCompositeFS);
  if (!ok) {
    if (error) *error = "shader build failed";
    return false;
  }
  const Program& L = s.lit;
  s.lu = {L.U("uViewProj"), L.U("uTexST"), L.U("uColor"), L.U("uTex"), L.U("uEmission"),
          L.U("uLit"), L.U("uFlat"), L.U("uCutoff"), L.U("uSunDir"), L.U("uSunColor"),
          L.U("uAmbient"), L.U("uPointCount"), L.U("uPointPos"), L.U("uPointColor"), L.U("uFog"),
          L.U("uFogMode"), L.U("uFogParams"), L.U("uFogColor"), L.U("uCamPos")};
  const Program& U = s.unlit;
  s.uu = {U.U("uViewProj"), U.U("uTex"), U.U("uColor"), U.U("uCutoff"), U.U("uFog"),
          U.U("uFogMode"), U.U("uFogParams"), U.U("uFogColor"), U.U("uCamPos")};
  glGenBuffers(1, &s.instanceVbo);
  glGenVertexArrays(1, &s.emptyVao);
  glGenVertexArrays(1, &s.dynVao);
  glGenBuffers(1, &s.dynVbo);
  glBindVertexArray(s.dynVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.dynVbo);
  GLsizei st = sizeof(DynVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, st, (void*)offsetof(DynVertex, pos));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, st, (void*)offsetof(DynVertex, uv));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, st, (void*)offsetof(DynVertex, color));
  glBindVertexArray(0);
  s.white = std::make_shared<Texture>(1, 1, "White");
  s.softDot = std::make_shared<Texture>(32, 32, "SoftDot");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      float d = glm::length(Vector2(x - 15.5f, y - 15.5f)) / 16.0f;
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      s.softDot->SetPixel(x, y, Color(1, 1, 1, a * a));
    }
  GpuRelease::releaseMesh = [](uint32_t vao, uint32_t vbo, uint32_t ibo) {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  };
  GpuRelease::releaseTexture = [](uint32_t t) { glDeleteTextures(1, &t); };
  glUseProgram(s.lit.id);
  glUniform1i(s.lu.tex, 0);
  glUseProgram(s.unlit.id);
  glUniform1i(s.uu.tex, 0);
  glFrontFace(GL_CW);  // clockwise front faces on screen, as the meshes are wound
  glCullFace(GL_BACK);
  return true;
}

void RenderBackendImpl::BeginFrame(int w, int h) {
  s_->fbW = w;
  s_->fbH = h;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

namespace {

Light* FindSun() {
  if (RenderSettings::sun && RenderSettings::sun->isActiveAndEnabled()) return RenderSettings::sun;
  Light* best = nullptr;
  for (Light* l : RenderRegistry::lights)
    if (l->type == LightType::Directional && (!best || l->intensity > best->intensity)) best = l;
  return best;
}

}  // namespace

void RenderBackendImpl::DrawCamera(const Camera& cam, const CameraDrawList& list, RenderStats& stats) {
  State& s = *s_;
  const QualityLevel& q = QualitySettings::current();
  Rect pr = cam.pixelRect();
  int vx = int(pr.x), vy = int(pr.y), vw = std::max(1, int(pr.width)), vh = std::max(1, int(pr.height));
  bool effects = cam.imageEffects.enabled && q.imageEffectsAllowed;
  s.fog = RenderSettings::fog || (cam.imageEffects.enabled && cam.imageEffects.globalFog);
  if (effects) {
    int tw = std::max(1, int(vw * q.renderScale)), th = std::max(1, int(vh * q.renderScale));
    s.scene.Ensure(tw, th, true);
    glBindFramebuffer(GL_FRAMEBUFFER, s.scene.fbo);
    glViewport(0, 0, tw, th);
    glDisable(GL_SCISSOR_TEST);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
  }
  Transform* ct = cam.transform();
  s.camPos = ct ? ct->position() : Vec3::zero;
  Quaternion cr = ct ? ct->rotation() : Quat::identity;
  s.camRight = cr * Vec3::right;
  s.camUp = cr * Vec3::up;
  s.viewProj = cam.viewProjectionMatrix();

  glDepthMask(GL_TRUE);
  Color bg = cam.backgroundColor;
  switch (cam.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      glClearColor(bg.r, bg.g, bg.b, bg.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  if (effects && (cam.clearFlags == CameraClearFlags::Depth || cam.clearFlags == CameraClearFlags::Nothing)) {
    // Layered on earlier cameras (the sky camera): start from what they drew.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.scene.fbo);
    glBlitFramebuffer(vx, vy, vx + vw, vy + vh, 0, 0, s.scene.w, s.scene.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, s.scene.fbo);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  Light* sun = FindSun();
  Vector3 sunDir = sun && sun->transform() ? sun->transform()->forward() : Vector3(0, -1, 0);
  Color sunColor = sun ? sun->color * sun->intensity : Color::Black();

  if (cam.clearFlags == CameraClearFlags::Skybox) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(s.sky.id);
    Matrix4x4 inv = glm::inverse(s.viewProj);
    glUniformMatrix4fv(s.sky.U("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    glUniform3f(s.sky.U("uCamPos"), s.camPos.x, s.camPos.y, s.camPos.z);
    auto C3 = [&](const char* n, Color c) { glUniform3f(s.sky.U(n), c.r, c.g, c.b); };
    C3("uTop", RenderSettings::skyTopColor);
    C3("uHorizon", RenderSettings::skyHorizonColor);
    C3("uGround", RenderSettings::skyGroundColor);
    C3("uSunColor", sunColor);
    glUniform3f(s.sky.U("uSunDir"), sunDir.x, sunDir.y, sunDir.z);
    glUniform1i(s.sky.U("uSunDisc"), (RenderSettings::skySun && sun && q.skyGradientDetail) ? 1 : 0);
    Texture* skyTex = RenderSettings::skybox ? RenderSettings::skybox->mainTexture.get() : nullptr;
    glUniform1i(s.sky.U("uUseTex"), skyTex ? 1 : 0);
    glUniform1i(s.sky.U("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    s.TextureId(skyTex);
    glUniform1i(s.sky.U("uFog"), s.fog ? 1 : 0);
    C3("uFogColor", RenderSettings::fogColor);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);

  // Opaque: one instanced draw per run of equal material and mesh.
  glUseProgram(s.lit.id);
  glUniformMatrix4fv(s.lu.viewProj, 1, GL_FALSE, &s.viewProj[0][0]);
  glUniform3f(s.lu.sunDir, sunDir.x, sunDir.y, sunDir.z);
  glUniform3f(s.lu.sunColor, sunColor.r, sunColor.g, sunColor.b);
  Color amb = RenderSettings::ambientLight * RenderSettings::ambientIntensity;
  glUniform3f(s.lu.ambient, amb.r, amb.g, amb.b);
  s.SetFogUniforms(s.lu.fog, s.lu.fogMode, s.lu.fogParams, s.lu.fogColor, s.lu.camPos);
  {
    Vector4 pos[4], col[4];
    int n = 0;
    for (Light* l : RenderRegistry::lights) {
      if (n >= std::min(4, q.pixelLightCount)) break;
      if (l->type == LightType::Directional || !l->transform()) continue;
      if (!(l->cullingMask & cam.cullingMask)) continue;
      Vector3 p = l->transform()->position();
      if (Vec3::Distance(p, s.camPos) > cam.farClipPlane + l->range) continue;
      pos[n] = Vector4(p, std::max(0.01f, l->range));
      Color c = l->color * l->intensity;
      col[n] = Vector4(c.r, c.g, c.b, 1);
      ++n;
    }
    glUniform1i(s.lu.pointCount, n);
    if (n) {
      glUniform4fv(s.lu.pointPos, n, &pos[0][0]);
      glUniform4fv(s.lu.pointColor, n, &col[0][0]);
    }
  }
  s.instances.clear();
  for (Renderer* r : list.opaque) s.instances.push_back(r->transform()->localToWorldMatrix());
  glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
  size_t bytes = s.instances.size() * sizeof(glm::mat4);
  if (bytes > s.instanceCapacity) {
    s.instanceCapacity = std::max(bytes, s.instanceCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.instanceCapacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), s.instances.data());
  const Material* boundMat = nullptr;
  for (size_t i = 0; i < list.opaque.size();) {
    auto* mr = static_cast<MeshRenderer*>(list.opaque[i]);
    const Material* mat = mr->sharedMaterial().get();
    Mesh* mesh = mr->mesh.get();
    size_t j = i + 1;
    if (list.batching)
      while (j < list.opaque.size()) {
        auto* o = static_cast<MeshRenderer*>(list.opaque[j]);
        if (o->sharedMaterial().get() != mat || o->mesh.get() != mesh) break;
        ++j;
      }
    if (mat != boundMat || !list.batching) {
      s.BindMaterialLit(*mat);
      boundMat = mat;
    }
    s.UploadMesh(*mesh);
    glBindVertexArray(mesh->gpuVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
    for (int k = 0; k < 4; ++k)
      glVertexAttribPointer(GLuint(4 + k), 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                            (void*)(i * sizeof(glm::mat4) + size_t(k) * sizeof(Vector4)));
    GLsizei count = GLsizei(j - i);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(mesh->triangles.size()), GL_UNSIGNED_INT, nullptr, count);
    ++stats.drawCalls;
    if (count > 1) ++stats.batches;
    stats.triangles += mesh->triangleCount() * count;
    i = j;
  }

  // Transparent, back to front: meshes one by one, everything else as camera-facing quads.
  glUseProgram(s.unlit.id);
  glUniformMatrix4fv(s.uu.viewProj, 1, GL_FALSE, &s.viewProj[0][0]);
  s.SetFogUniforms(s.uu.fog, s.uu.fogMode, s.uu.fogParams, s.uu.fogColor, s.uu.camPos);
  bool litBound = false;
  auto quad = [&](Vector3 c, Vector3 right, Vector3 up, Rect uv, Color col) {
    DynVertex v[4];
    Vector3 p[4] = {c - right - up, c + right - up, c + right + up, c - right + up};
    Vector2 t[4] = {{uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
    for (int k = 0; k < 4; ++k) {
      v[k].pos = p[k];
      v[k].uv = t[k];
      PackColor(v[k].color, col);
    }
    s.dyn.insert(s.dyn.end(), {v[0], v[2], v[1], v[0], v[3], v[2]});  // clockwise on screen
  };
  for (const TransparentItem& it : list.transparent) {
    s.dyn.clear();
    if (it.particles) {
      ParticleSystem& ps = *it.particles;
      Transform* pt = ps.transform();
      bool local = ps.simulationSpace == ParticleSimulationSpace::Local && pt;
      for (const Particle& p : ps.particles()) {
        float t = p.age / p.lifetime;
        float size = p.startSize * Mathf::LerpUnclamped(ps.sizeOverLifetimeStart, ps.sizeOverLifetimeEnd, t) * 0.5f;
        Color c = p.startColor;
        if (ps.colorOverLifetime) c = c * Color::Lerp(ps.colorOverLifetimeStart, ps.colorOverLifetimeEnd, t);
        float a = glm::radians(p.rotation), ca = std::cos(a), sa = std::sin(a);
        Vector3 r = (s.camRight * ca + s.camUp * sa) * size, u = (s.camUp * ca - s.camRight * sa) * size;
        Vector3 pos = local ? pt->TransformPoint(p.position) : p.position;
        quad(pos, r, u, {0, 0, 1, 1}, c);
      }
      stats.particles += ps.particleCount();
      static Material fallback = [] {
        Material m("Particles-Default");
        m.blendMode = BlendMode::Additive;
        m.lit = false;
        m.depthWrite = false;
        m.doubleSided = true;
        return m;
      }();
      if (!fallback.mainTexture) fallback.mainTexture = s.softDot;
      const Material& mat = ps.material ? *ps.material : fallback;
      if (litBound) {
        glUseProgram(s.unlit.id);
        litBound = false;
      }
      glDisable(GL_CULL_FACE);
      s.DrawDynamic(mat, GL_TRIANGLES);
      ++stats.drawCalls;
      continue;
    }
    Renderer* r = it.renderer;
    const Material& mat = *r->sharedMaterial();
    switch (r->rendererKind()) {
      case RendererKind::Mesh: {
        auto* mr = static_cast<MeshRenderer*>(r);
        if (!litBound) {
          glUseProgram(s.lit.id);
          litBound = true;
        }
        s.BindMaterialLit(mat);
        s.UploadMesh(*mr->mesh);
        s.instances.assign(1, mr->transform()->localToWorldMatrix());
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
        if (s.instanceCapacity < sizeof(glm::mat4)) {
          s.instanceCapacity = 64 * sizeof(glm::mat4);
          glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.instanceCapacity), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(glm::mat4), s.instances.data());
        glBindVertexArray(mr->mesh->gpuVao);
        for (int k = 0; k < 4; ++k)
          glVertexAttribPointer(GLuint(4 + k), 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4), (void*)(size_t(k) * sizeof(Vector4)));
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(mr->mesh->triangles.size()), GL_UNSIGNED_INT, nullptr, 1);
        ++stats.drawCalls;
        continue;
      }
      case RendererKind::Sprite: {
        auto* sr = static_cast<SpriteRenderer*>(r);
        Transform* t = sr->transform();
        Vector2 size = sr->sprite ? sr->sprite->size() : Vector2(1);
        Vector2 pv = sr->sprite ? sr->sprite->pivot : Vector2(0.5f);
        Rect uv = sr->sprite ? sr->sprite->uv : Rect{0, 0, 1, 1};
        if (sr->flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
        if (sr->flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
        Vector3 right = t->TransformVector(Vector3(size.x * 0.5f, 0, 0));
        Vector3 up = t->TransformVector(Vector3(0, size.y * 0.5f, 0));
        Vector3 c = t->TransformPoint(Vector3((0.5f - pv.x) * size.x, (0.5f - pv.y) * size.y, 0));
        quad(c, right, up, uv, sr->color);
        if (litBound) {
          glUseProgram(s.unlit.id);
          litBound = false;
        }
        s.DrawDynamic(mat, GL_TRIANGLES, sr->sprite ? sr->sprite->texture.get() : nullptr);
        ++stats.drawCalls;
        continue;
      }
      case RendererKind::Trail:
      case RendererKind::Line: {
        std::vector<Vector3>& pts = s.points;
        pts.clear();
        float w0, w1;
        Color c0, c1;
        if (r->rendererKind() == RendererKind::Trail) {
          auto* tr = static_cast<TrailRenderer*>(r);
          for (auto it2 = tr->points().rbegin(); it2 != tr->points().rend(); ++it2) pts.push_back(it2->position);
          w0 = tr->startWidth; w1 = tr->endWidth; c0 = tr->startColor; c1 = tr->endColor;
        } else {
          auto* lr = static_cast<LineRenderer*>(r);
          for (int k = 0; k < lr->positionCount(); ++k) pts.push_back(lr->WorldPoint(k));
          if (lr->loop && pts.size() > 2) pts.push_back(pts.front());
          w0 = lr->startWidth; w1 = lr->endWidth; c0 = lr->startColor; c1 = lr->endColor;
        }
        for (size_t k = 0; k + 1 < pts.size(); ++k) {
          float t0 = float(k) / float(pts.size() - 1), t1 = float(k + 1) / float(pts.size() - 1);
          Vector3 dir = pts[k + 1] - pts[k];
          Vector3 side = Vec3::Normalized(glm::cross(dir, pts[k] - s.camPos));
          Vector3 a0 = side * Mathf::Lerp(w0, w1, t0) * 0.5f, a1 = side * Mathf::Lerp(w0, w1, t1) * 0.5f;
          DynVertex v[4];
          Vector3 p[4] = {pts[k] - a0, pts[k] + a0, pts[k + 1] + a1, pts[k + 1] - a1};
          Color cc[4] = {Color::Lerp(c0, c1, t0), Color::Lerp(c0, c1, t0), Color::Lerp(c0, c1, t1), Color::Lerp(c0, c1, t1)};
          Vector2 uvs[4] = {{t0, 1}, {t0, 0}, {t1, 0}, {t1, 1}};
          for (int m = 0; m < 4; ++m) {
            v[m].pos = p[m];
            v[m].uv = uvs[m];
            PackColor(v[m].color, cc[m]);
          }
          s.dyn.insert(s.dyn.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
        }
        if (litBound) {
          glUseProgram(s.unlit.id);
          litBound = false;
        }
        s.DrawDynamic(mat, GL_TRIANGLES);
        ++stats.drawCalls;
        continue;
      }
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  if (effects) {
    // Bloom at half size, then grading while copying into the camera's screen rect.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(s.emptyVao);
    const auto& fx = cam.imageEffects;
    bool bloom = fx.bloom.enabled && fx.bloom.intensity > 0.0f;
    int bw = std::max(1, s.scene.w / 2), bh = std::max(1, s.scene.h / 2);
    s.bloomA.Ensure(bw, bh, false);
    s.bloomB.Ensure(bw, bh, false);
    glActiveTexture(GL_TEXTURE0);
    if (bloom) {
      glViewport(0, 0, bw, bh);
      glBindFramebuffer(GL_FRAMEBUFFER, s.bloomA.fbo);
      glUseProgram(s.bright.id);
      glUniform1i(s.bright.U("uSrc"), 0);
      glUniform1f(s.bright.U("uThreshold"), fx.bloom.threshold);
      glBindTexture(GL_TEXTURE_2D, s.scene.color);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glUseProgram(s.blur.id);
      glUniform1i(s.blur.U("uSrc"), 0);
      for (int pass = 0; pass < 2; ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, s.bloomB.fbo);
        glUniform2f(s.blur.U("uStep"), 1.0f / bw, 0.0f);
        glBindTexture(GL_TEXTURE_2D, s.bloomA.color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, s.bloomA.fbo);
        glUniform2f(s.blur.U("uStep"), 0.0f, 1.0f / bh);
        glBindTexture(GL_TEXTURE_2D, s.bloomB.color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
      }
      stats.drawCalls += 5;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vx, vy, vw, vh);
    glUseProgram(s.composite.id);
    glUniform1i(s.composite.U("uScene"), 0);
    glUniform1i(s.composite.U("uBloom"), 1);
    glUniform1f(s.composite.U("uBloomIntensity"), bloom ? fx.bloom.intensity : 0.0f);
    const auto& g = fx.colorGrading;
    glUniform1i(s.composite.U("uGrade"), g.enabled ? 1 : 0);
    glUniform1f(s.composite.U("uExposure"), g.exposure);
    glUniform1f(s.composite.U("uContrast"), g.contrast);
    glUniform1f(s.composite.U("uSaturation"), g.saturation);
    glUniform3f(s.composite.U("uTint"), g.tint.r, g.tint.g, g.tint.b);
    glUniform1f(s.composite.U("uVignette"), g.vignette);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.bloomA.color);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.scene.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void RenderBackendImpl::Draw2D(const DrawList2D& list, int w, int h, RenderStats& stats) {
  State& s = *s_;
  if (list.items().empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(s.unlit.id);
  Matrix4x4 ortho = glm::ortho(0.0f, float(w), float(h), 0.0f, -1.0f, 1.0f);
  glUniformMatrix4fv(s.uu.viewProj, 1, GL_FALSE, &ortho[0][0]);
  s.fog = false;
  s.SetFogUniforms(s.uu.fog, s.uu.fogMode, s.uu.fogParams, s.uu.fogColor, s.uu.camPos);
  static Material uiMat = [] {
    Material m("UI");
    m.blendMode = BlendMode::Transparent;
    m.lit = false;
    m.fog = false;
    m.depthWrite = false;
    m.doubleSided = true;
    return m;
  }();
  s.dyn.clear();
  Texture* current = nullptr;
  auto flush = [&] {
    if (s.dyn.empty()) return;
    uiMat.mainTexture.reset();
    Material& m = uiMat;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.dynVbo);
    size_t bytes = s.dyn.size() * sizeof(DynVertex);
    if (bytes > s.dynCapacity) {
      s.dynCapacity = std::max(bytes, s.dynCapacity * 2);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.dynCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), s.dyn.data());
    glUniform4f(s.uu.color, 1, 1, 1, 1);
    glUniform1f(s.uu.cutoff, -1.0f);
    glUniform1i(s.uu.fog, 0);
    s.TextureId(current);
    s.ApplyBlend(m);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(s.dyn.size()));
    ++stats.drawCalls;
    s.dyn.clear();
  };
  auto use = [&](Texture* t) {
    if (!t) t = s.white.get();
    if (t != current) {
      flush();
      current = t;
    }
  };
  auto push = [&](Vector2 p, Vector2 uv, Color c) {
    DynVertex v;
    v.pos = Vector3(p, 0);
    v.uv = uv;
    PackColor(v.color, c);
    s.dyn.push_back(v);
  };
  auto rectQuad = [&](Rect r, Rect uv, Color c, float rot) {
    Vector2 ctr = r.center();
    float a = glm::radians(rot), ca = std::cos(a), sa = std::sin(a);
    auto P = [&](float x, float y) {
      Vector2 d{x - ctr.x, y - ctr.y};
      return rot == 0.0f ? Vector2(x, y) : ctr + Vector2(d.x * ca - d.y * sa, d.x * sa + d.y * ca);
    };
    Vector2 p0 = P(r.x, r.y), p1 = P(r.xMax(), r.y), p2 = P(r.xMax(), r.yMax()), p3 = P(r.x, r.yMax());
    Vector2 t0{uv.x, uv.y}, t1{uv.xMax(), uv.y}, t2{uv.xMax(), uv.yMax()}, t3{uv.x, uv.yMax()};
    push(p0, t0, c); push(p1, t1, c); push(p2, t2, c);
    push(p0, t0, c); push(p2, t2, c); push(p3, t3, c);
  };
  for (const DrawItem2D& item : list.items()) {
    if (item.kind == DrawItem2D::Kind::Quad) {
      const Quad2D& q = item.quad;
      use(q.texture.get());
      float f = std::clamp(q.fill, 0.0f, 1.0f);
      if (q.fillMethod == Quad2D::FillMethod::None || f >= 1.0f) {
        rectQuad(q.rect, q.uv, q.color, q.rotation);
      } else if (q.fillMethod == Quad2D::FillMethod::Horizontal) {
        rectQuad({q.rect.x, q.rect.y, q.rect.width * f, q.rect.height},
                 {q.uv.x, q.uv.y, q.uv.width * f, q.uv.height}, q.color, q.rotation);
      } else if (q.fillMethod == Quad2D::FillMethod::Vertical) {
        // Fills from the bottom up.
        float hh = q.rect.height * f, vh = q.uv.height * f;
        rectQuad({q.rect.x, q.rect.yMax() - hh, q.rect.width, hh},
                 {q.uv.x, q.uv.yMax() - vh, q.uv.width, vh}, q.color, q.rotation);
      } else if (f > 0.0f) {
        // Radial: clockwise from the top, a fan of thin slices.
        Vector2 c = q.rect.center();
        int steps = std::max(2, int(64 * f));
        auto at = [&](float t) {
          float ang = t * 2.0f * Mathf::PI;
          Vector2 d{std::sin(ang), -std::cos(ang)};
          float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
          Vector2 n = d * k * 0.5f;  // on the square's edge
          Vector2 p{c.x + n.x * q.rect.width, c.y + n.y * q.rect.height};
          Vector2 uv{q.uv.x + (n.x + 0.5f) * q.uv.width, q.uv.y + (n.y + 0.5f) * q.uv.height};
          return std::pair{p, uv};
        };
        Vector2 cuv = q.uv.center();
        for (int i = 0; i < steps; ++i) {
          auto [p0, u0] = at(f * i / steps);
          auto [p1, u1] = at(f * (i + 1) / steps);
          push(c, cuv, q.color);
          push(p0, u0, q.color);
          push(p1, u1, q.color);
        }
      }
      continue;
    }
    const Text2D& t = item.text;
    Font* font = Font::Get(t.bold);
    if (!font || t.text.empty()) continue;
    // Most labels are one line that fits: lay them out without copying the text.
    s.views.clear();
    if (t.text.find('\n') == std::string::npos &&
        (!t.wrap || font->LineWidth(t.text, t.fontSize) <= t.rect.width)) {
      s.views.push_back(t.text);
    } else {
      s.lines = Font::WrapLines(t.text, t.fontSize, t.bold, t.wrap ? t.rect.width : 0.0f);
      for (const auto& l : s.lines) s.views.push_back(l);
    }
    float lh = Font::LineHeight(t.fontSize, t.bold);
    float blockH = font->Ascent(t.fontSize) - font->Descent(t.fontSize) + lh * float(s.views.size() - 1);
    int col = int(t.alignment) % 3, row = int(t.alignment) / 3;
    float top = row == 0 ? t.rect.y : row == 1 ? t.rect.y + (t.rect.height - blockH) * 0.5f
                                                : t.rect.yMax() - blockH;
    s.glyphs.clear();
    for (size_t li = 0; li < s.views.size(); ++li) {
      float lw = font->LineWidth(s.views[li], t.fontSize);
      float x = col == 0 ? t.rect.x : col == 1 ? t.rect.x + (t.rect.width - lw) * 0.5f : t.rect.xMax() - lw;
      font->LayoutLine(s.views[li], t.fontSize, x, top + font->Ascent(t.fontSize) + lh * float(li), s.glyphs);
    }
    use(font->atlas().get());
    auto emit = [&](Vector2 off, Color c) {
      for (const GlyphQuad& g : s.glyphs)
        rectQuad({g.rect.x + off.x, g.rect.y + off.y, g.rect.width, g.rect.height}, g.uv, c, 0.0f);
    };
    if (t.outline) {
      float o = t.outlineWidth;
      const Vector2 offs[8] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}, {-o, -o}, {o, -o}, {-o, o}, {o, o}};
      for (const auto& off : offs) emit(off, t.outlineColor);
    }
    emit({0, 0}, t.color);
  }
  flush();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

bool RenderBackendImpl::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
  w = s_->fbW;
  h = s_->fbH;
  if (w <= 0 || h <= 0) return false;
  rgba.resize(size_t(w) * size_t(h) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows start at the bottom.
  size_t row = size_t(w) * 4;
  std::vector<uint8_t> tmp(row);
  for (int y = 0; y < h / 2; ++y) {
    uint8_t* a = &rgba[size_t(y) * row];
    uint8_t* b = &rgba[size_t(h - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return true;
}

}  // namespace engine
