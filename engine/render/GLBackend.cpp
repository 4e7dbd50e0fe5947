// The GL back end's resources: shader programs, textures and meshes on the GPU, dynamic
// vertices, material state, and the frame's start and read-back. The passes are in
// GLCameraPasses.cpp and GL2DPass.cpp.
#include "engine/render/GLBackend.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GLShaders.h"
#include "engine/render/GLState.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

using gl_detail::DynVertex;
using gl_detail::MeshVertex;
using gl_detail::PackColor;
using gl_detail::Program;

// Returns the shader name even when compiling failed. The error is logged here, and the failed
// link then makes Build return false.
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


}  // namespace

namespace gl_detail {

bool Program::Build(const std::string& vs, const std::string& fs) {
  GLuint v = Compile(GL_VERTEX_SHADER, std::string(shaders::kVersion) + vs);
  GLuint f = Compile(GL_FRAGMENT_SHADER, std::string(shaders::kVersion) + fs);
  id = glCreateProgram();
  glAttachShader(id, v);
  glAttachShader(id, f);
  glLinkProgram(id);
  // The program keeps its attached shaders alive, so these calls only mark them to be freed along
  // with it.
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

// Recreates the target when its size changes and returns at once otherwise, so withDepth matters
// only on a rebuild. A rebuild leaves the new framebuffer bound.
void Target::Ensure(int width, int height, bool withDepth) {
  if (fbo && w == width && h == height) return;
  Release();
  w = width;
  h = height;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps. With a single level the texture would count as
  // incomplete and could not be sampled.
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

// Zeroing the names makes a second call harmless and makes the next Ensure build everything again.
void Target::Release() {
  if (fbo) glDeleteFramebuffers(1, &fbo);
  if (color) glDeleteTextures(1, &color);
  if (depth) glDeleteRenderbuffers(1, &depth);
  fbo = color = depth = 0;
}

}  // namespace gl_detail

// Returns the GL name of a texture, creating or refreshing it as needed, and leaves it bound on
// the active unit. Callers depend on that binding, so they select the unit first.
GLuint RenderBackendImpl::State::TextureId(Texture* t) {
  if (!t) t = white.get();
  // Names from an earlier context mean nothing in this one. They are dropped without being
  // deleted, since the same number may now belong to another object.
  if (t->gpuContext != GpuRelease::context) {
    t->gpuHandle = 0;
    t->gpuVersion = 0;
    t->gpuContext = GpuRelease::context;
  }
  if (!t->gpuHandle) glGenTextures(1, &t->gpuHandle);
  glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
  // The whole image is sent again whenever the versions differ. Filter and wrap are applied in the
  // same branch, so changing them alone has no effect until the version moves.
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

// Brings the GPU copy of a mesh up to date and returns early when context and version still match.
// After an upload its vertex array is left bound, but the early return binds nothing, so callers
// bind it themselves.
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
    // Slots 4 to 7 advance once per instance instead of once per vertex. They are only enabled
    // here, without pointers into the instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    for (int i = 0; i < 4; ++i) {
      glEnableVertexAttribArray(GLuint(4 + i));
      glVertexAttribDivisor(GLuint(4 + i), 1);
    }
    // The index buffer binding is stored in the vertex array, so it has to be made while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
  } else {
    glBindVertexArray(m.gpuVao);
  }
  std::vector<MeshVertex> v(m.vertices.size());
  // Normals are used only if there is one for each vertex; otherwise all point up. Missing uv and
  // colours are filled in per vertex, with zero and white.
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
  // An index beyond the vertex list is replaced by 0: with 8 vertices, index 9 becomes 0. That
  // collapses or distorts a triangle rather than reading past the buffer.
  for (uint32_t t : m.triangles) idx.push_back(t < v.size() ? t : 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), usage);
  m.gpuVersion = m.version();
}

// Writes to whichever program is current, so the locations passed in must belong to it. Modes are
// sent as 0 for linear, 1 for exponential and 2 for the rest.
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
      // Alpha has its own factors so that blending keeps an opaque target opaque: 0.5 over 1 gives
      // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds light to the colour and leaves the target's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  // Transparent materials do not write depth even when they ask for it, so they cannot hide what
  // is drawn behind them later.
  glDepthMask(m.depthWrite && !m.IsTransparent() ? GL_TRUE : GL_FALSE);
  if (m.doubleSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
}

// Needs the lit program to be current. Fog applies only when both the pass and the material want
// it.
void RenderBackendImpl::State::BindMaterialLit(const Material& m) {
  glUniform4f(lu.color, m.color.r, m.color.g, m.color.b, m.color.a);
  glUniform4f(lu.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
              m.mainTextureOffset.y);
  glUniform3f(lu.emission, m.emissionColor.r, m.emissionColor.g, m.emissionColor.b);
  glUniform1i(lu.lit, m.lit ? 1 : 0);
  glUniform1i(lu.flat, m.flatShading ? 1 : 0);
  // Materials other than cutout send -1, a threshold below any alpha value.
  glUniform1f(lu.cutoff, m.blendMode == BlendMode::Cutout ? m.alphaCutoff : -1.0f);
  glUniform1i(lu.fog, (fog && m.fog) ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  TextureId(m.mainTexture.get());
  ApplyBlend(m);
}

// Copies dyn into the shared vertex buffer and leaves its vertex array bound for the draw that
// follows.
void RenderBackendImpl::State::UploadDynamic() {
  glBindVertexArray(dynVao);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
  size_t bytes = dyn.size() * sizeof(DynVertex);
  if (bytes > dynCapacity) {
    // Growing to at least double keeps reallocations rare: with 1000 bytes held and 1200 needed,
    // the buffer becomes 2000. It does not shrink again.
    dynCapacity = std::max(bytes, dynCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(dynCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), dyn.data());
}

// Draws dyn with the unlit program, which must be current. A given texture takes precedence over
// the material's own. Unlike Flush2D it does not empty dyn, so the caller has to before gathering
// the next batch.
void RenderBackendImpl::State::DrawDynamic(const Material& mat, GLenum mode, Texture* texture) {
  if (dyn.empty()) return;
  UploadDynamic();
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
  // The hooks are cleared first, so they no longer lead to GL calls for objects destroyed after
  // the back end. The context must still be current for the releases below.
  GpuRelease::releaseMesh = nullptr;
  GpuRelease::releaseTexture = nullptr;
  // Meshes and textures may outlive the context; a new context id makes them upload again.
  ++GpuRelease::context;
  s_->scene.Release();
  s_->bloomA.Release();
  s_->bloomB.Release();
}

// Needs a current GL context. The builds are chained, so the first failure skips the rest and
// returns before any buffers or hooks are set up.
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
  // Filled by position, so the order of names has to match the order of the fields in lu; the same
  // holds for uu.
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
  // Slots 0, 2 and 3 carry position, uv and colour just as in the mesh layout. Slot 1, the normal
  // there, stays disabled.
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
      // Distance is measured from 15.5, the middle of 32 texels. Squaring softens the falloff:
      // texel (15, 15) has d of about 0.04 and alpha of about 0.91, while the corners have d above
      // 1 and are clamped to 0.
      float d = glm::length(Vector2(x - 15.5f, y - 15.5f)) / 16.0f;
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      s.softDot->SetPixel(x, y, Color(1, 1, 1, a * a));
    }
  // Lets meshes and textures free their GPU objects through plain function pointers, without
  // knowing this back end.
  GpuRelease::releaseMesh = [](uint32_t vao, uint32_t vbo, uint32_t ibo) {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  };
  GpuRelease::releaseTexture = [](uint32_t t) { glDeleteTextures(1, &t); };
  // A sampler uniform is set on the current program and remembered by it, so choosing unit 0 once
  // is enough.
  glUseProgram(s.lit.id);
  glUniform1i(s.lu.tex, 0);
  glUseProgram(s.unlit.id);
  glUniform1i(s.uu.tex, 0);
  glFrontFace(GL_CW);  // clockwise front faces on screen, as the meshes are wound
  glCullFace(GL_BACK);
  return true;
}

void RenderBackendImpl::BeginFrame(int w, int h) {
  // Runs before any of the frame's GL work, paired with AfterFrame in EndFrame.
  s_->fences.BeforeFrame();
  // Kept for ReadPixels, which reads back an area of this size.
  s_->fbW = w;
  s_->fbH = h;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  // Both the scissor test and the depth mask limit what glClear touches, so they are reset before
  // it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderBackendImpl::EndFrame() { s_->fences.AfterFrame(); }

void RenderBackendImpl::WaitForFrames() { s_->fences.WaitAll(); }

// Returns the default framebuffer as tightly packed RGBA with the top row first. It gives false,
// leaving rgba alone, while no frame of positive size has begun.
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
  // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while the middle
  // one stays.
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
