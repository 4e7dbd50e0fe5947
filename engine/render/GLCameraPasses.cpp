// One camera's passes: clear and sky, opaque batches, transparent things back to front, and the
// image effects that copy the finished scene to the camera's screen rect.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GLState.h"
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

using gl_detail::DynVertex;
using gl_detail::PackColor;

// The light named in RenderSettings wins while it is active and enabled. Otherwise the brightest
// directional light is taken; the strict comparison keeps the first one on a tie. Returns null
// when there is none, which BeginCamera turns into a black sun.
Light* FindSun() {
  if (Light* named = RenderSettings::sun.get(); named && named->isActiveAndEnabled()) return named;
  Light* best = nullptr;
  for (Light* l : RenderRegistry::lights)
    if (l->type == LightType::Directional && (!best || l->intensity > best->intensity)) best = l;
  return best;
}

}  // namespace

// BeginCamera has to come first: it fills viewProj, camPos, the sun, fog and effects, which the
// later passes read. Opaque meshes go before transparent things so that their depth can hide what
// lies behind them. The scissor is turned off at the end because it would also limit the next
// clear, whoever issues it.
void RenderBackendImpl::DrawCamera(const Camera& cam, const CameraDrawList& list, RenderStats& stats) {
  State& s = *s_;
  const QualityLevel& q = QualitySettings::current();
  s.BeginCamera(cam, q);
  s.ClearAndSky(cam, q, stats);
  s.DrawOpaque(cam, q, list, stats);
  s.DrawTransparent(list, stats);
  if (s.effects) s.ApplyImageEffects(cam, stats);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Picks the target (the screen rect, or the offscreen scene when image effects run) and takes
// the camera's and the sun's values for the passes.
void RenderBackendImpl::State::BeginCamera(const Camera& cam, const QualityLevel& q) {
  Rect pr = cam.pixelRect();
  vx = int(pr.x);
  vy = int(pr.y);
  // The cast cuts off fractions, so a rect under one pixel would become 0; the floor of 1 keeps
  // the viewport and the offscreen target from being empty.
  vw = std::max(1, int(pr.width));
  vh = std::max(1, int(pr.height));
  effects = cam.imageEffects.enabled && q.imageEffectsAllowed;
  // Unlike effects, globalFog does not depend on the quality level: fog is computed in the sky and
  // material shaders, not in ApplyImageEffects.
  fog = RenderSettings::fog || (cam.imageEffects.enabled && cam.imageEffects.globalFog);
  if (effects) {
    // A 1280 pixel wide rect at a renderScale of 0.5 is drawn 640 wide and stretched back by the
    // final copy.
    int tw = std::max(1, int(vw * q.renderScale)), th = std::max(1, int(vh * q.renderScale));
    scene.Ensure(tw, th, true);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.fbo);
    glViewport(0, 0, tw, th);
    // The offscreen target holds just this camera's picture, starting at 0,0, so a scissor in
    // screen coordinates would cut it wrongly.
    glDisable(GL_SCISSOR_TEST);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport but obeys the scissor; without it, clearing for one camera
    // would wipe the whole window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
  }
  Transform* ct = cam.transform();
  camPos = ct ? ct->position() : Vec3::zero;
  Quaternion cr = ct ? ct->rotation() : Quat::identity;
  camRight = cr * Vec3::right;
  camUp = cr * Vec3::up;
  viewProj = cam.viewProjectionMatrix();

  Light* sun = FindSun();
  hasSun = sun != nullptr;
  // This is the direction in which the light travels, so the shaders negate it. Without a sun it
  // points straight down, and the black colour below makes the light add nothing.
  sunDir = sun && sun->transform() ? sun->transform()->forward() : Vector3(0, -1, 0);
  sunColor = sun ? sun->color * sun->intensity : Color::Black();
}

void RenderBackendImpl::State::ClearAndSky(const Camera& cam, const QualityLevel& q, RenderStats& stats) {
  // A depth clear obeys the depth mask, so the mask must be on before the switch below.
  glDepthMask(GL_TRUE);
  Color bg = cam.backgroundColor;
  switch (cam.clearFlags) {
    // Skybox clears the colour as well, then goes on to draw the sky over it further down.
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
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.fbo);
    // The blit also scales from the screen rect to the size of the scene target, hence the linear
    // filter.
    glBlitFramebuffer(vx, vy, vx + vw, vy + vh, 0, 0, scene.w, scene.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.fbo);
    // Just colour was copied, so depth is cleared even under Nothing; leftover depth values could
    // reject this camera's draws.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (cam.clearFlags != CameraClearFlags::Skybox) return;

  // The sky goes behind everything drawn later: it neither tests nor writes depth, so the cleared
  // far value stays in place for the opaque pass.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // the last draw of the frame before may have left it on
  glDepthMask(GL_FALSE);
  glUseProgram(sky.id);
  // The sky shader uses the inverse to turn a pixel back into a world position, and from there
  // into a view direction.
  Matrix4x4 inv = glm::inverse(viewProj);
  glUniformMatrix4fv(sky.U("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
  glUniform3f(sky.U("uCamPos"), camPos.x, camPos.y, camPos.z);
  auto C3 = [&](const char* n, Color c) { glUniform3f(sky.U(n), c.r, c.g, c.b); };
  C3("uTop", RenderSettings::skyTopColor);
  C3("uHorizon", RenderSettings::skyHorizonColor);
  C3("uGround", RenderSettings::skyGroundColor);
  C3("uSunColor", sunColor);
  glUniform3f(sky.U("uSunDir"), sunDir.x, sunDir.y, sunDir.z);
  // The disc needs the setting, a light found by FindSun and a quality level with sky detail; if
  // one is missing, the shader skips the glow as well.
  glUniform1i(sky.U("uSunDisc"), (RenderSettings::skySun && hasSun && q.skyGradientDetail) ? 1 : 0);
  Texture* skyTex = RenderSettings::skybox ? RenderSettings::skybox->mainTexture.get() : nullptr;
  glUniform1i(sky.U("uUseTex"), skyTex ? 1 : 0);
  glUniform1i(sky.U("uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  TextureId(skyTex);
  glUniform1i(sky.U("uFog"), fog ? 1 : 0);
  C3("uFogColor", RenderSettings::fogColor);
  // The fullscreen vertex shader builds its corners from gl_VertexID and reads no attributes, but
  // a core profile still wants a vertex array bound for a draw.
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

// One instanced draw per run of equal material and mesh.
void RenderBackendImpl::State::DrawOpaque(const Camera& cam, const QualityLevel& q,
                                          const CameraDrawList& list, RenderStats& stats) {
  // Set afresh because the sky pass, when it ran, left the depth test and depth writes off.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);

  glUseProgram(lit.id);
  glUniformMatrix4fv(lu.viewProj, 1, GL_FALSE, &viewProj[0][0]);
  glUniform3f(lu.sunDir, sunDir.x, sunDir.y, sunDir.z);
  glUniform3f(lu.sunColor, sunColor.r, sunColor.g, sunColor.b);
  Color amb = RenderSettings::ambientLight * RenderSettings::ambientIntensity;
  glUniform3f(lu.ambient, amb.r, amb.g, amb.b);
  SetFogUniforms(lu.fog, lu.fogMode, lu.fogParams, lu.fogColor, lu.camPos);
  {
    Vector4 pos[4], col[4];
    int n = 0;
    for (Light* l : RenderRegistry::lights) {
      // The shader arrays have four slots, and the quality level may allow fewer. Lights are taken
      // in registry order, not by distance, so later ones drop out once the slots are full.
      if (n >= std::min(4, q.pixelLightCount)) break;
      if (l->type == LightType::Directional || !l->transform()) continue;
      if (!(l->cullingMask & cam.cullingMask)) continue;
      Vector3 p = l->transform()->position();
      // With a far plane at 100 and a range of 10, a light more than 110 units from the camera is
      // skipped and leaves its slot to another.
      if (Vec3::Distance(p, camPos) > cam.farClipPlane + l->range) continue;
      // The shader divides by this range, so it is kept above zero.
      pos[n] = Vector4(p, std::max(0.01f, l->range));
      Color c = l->color * l->intensity;
      col[n] = Vector4(c.r, c.g, c.b, 1);
      ++n;
    }
    // Sent even when 0; otherwise the program would keep the count, and so the lights, of the
    // camera before.
    glUniform1i(lu.pointCount, n);
    if (n) {
      glUniform4fv(lu.pointPos, n, &pos[0][0]);
      glUniform4fv(lu.pointColor, n, &col[0][0]);
    }
  }
  // The matrices lie in the same order as list.opaque, so a list index is also an index into the
  // buffer. The draw loop relies on this for its offsets.
  instances.clear();
  for (Renderer* r : list.opaque) instances.push_back(r->transform()->localToWorldMatrix());
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  size_t bytes = instances.size() * sizeof(glm::mat4);
  if (bytes > instanceCapacity) {
    // Growing at least twofold keeps reallocations rare: with room for 10 matrices (640 bytes), an
    // eleventh asks for 704 and gets 1280. The old contents are lost, which does no harm as the
    // upload below rewrites what is used.
    instanceCapacity = std::max(bytes, instanceCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances.data());
  const Material* boundMat = nullptr;
  for (size_t i = 0; i < list.opaque.size();) {
    // The cast is unchecked, so the opaque list must hold mesh renderers and nothing else.
    auto* mr = static_cast<MeshRenderer*>(list.opaque[i]);
    const Material* mat = mr->sharedMaterial().get();
    Mesh* mesh = mr->mesh.get();
    size_t j = i + 1;
    // Finds the end j of the run that starts at i. For a list A A A B the first draw covers 0 to 2
    // with a count of 3, the second covers 3 alone. With batching off, j stays at i + 1. Equal
    // items that are not neighbours are not merged, so the sorting decides how many draws are
    // saved.
    if (list.batching)
      while (j < list.opaque.size()) {
        auto* o = static_cast<MeshRenderer*>(list.opaque[j]);
        if (o->sharedMaterial().get() != mat || o->mesh.get() != mesh) break;
        ++j;
      }
    // With batching off the material is bound again for each draw, even if it has not changed.
    if (mat != boundMat || !list.batching) {
      BindMaterialLit(*mat);
      boundMat = mat;
    }
    UploadMesh(*mesh);
    glBindVertexArray(mesh->gpuVao);
    // glVertexAttribPointer records the buffer bound at that moment, and this binding is not part
    // of the vertex array, so it is set again after UploadMesh.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // A mat4 attribute takes four locations, here 4 to 7, with one 16-byte column each. GL ES 3.0
    // has no base instance, so the pointers are moved to the run's first matrix instead: for i =
    // 3, column 2 starts at 3 * 64 + 2 * 16 = 224 bytes.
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
}

// Back to front: meshes one by one, everything else as camera-facing quads and strips.
void RenderBackendImpl::State::DrawTransparent(const CameraDrawList& list, RenderStats& stats) {
  glUseProgram(unlit.id);
  glUniformMatrix4fv(uu.viewProj, 1, GL_FALSE, &viewProj[0][0]);
  SetFogUniforms(uu.fog, uu.fogMode, uu.fogParams, uu.fogColor, uu.camPos);
  // Must match the program bound above, since UseLit trusts this flag. The lit program needs no
  // camera or fog values here: uniforms stay with their program, and DrawOpaque has set them.
  litBound = false;
  for (const TransparentItem& it : list.transparent) {
    // The sprite, particle and strip helpers append to this shared vertex list, so it must start
    // empty for each item.
    dyn.clear();
    if (it.particles) {
      DrawParticles(*it.particles, stats);
      continue;
    }
    Renderer* r = it.renderer;
    // Items without particles need a renderer with a material, as both are dereferenced unchecked.
    const Material& mat = *r->sharedMaterial();
    switch (r->rendererKind()) {
      case RendererKind::Mesh: DrawTransparentMesh(*static_cast<MeshRenderer*>(r), mat, stats); break;
      case RendererKind::Sprite: DrawSprite(*static_cast<SpriteRenderer*>(r), mat, stats); break;
      case RendererKind::Trail: DrawTrail(*static_cast<TrailRenderer*>(r), mat, stats); break;
      case RendererKind::Line: DrawLine(*static_cast<LineRenderer*>(r), mat, stats); break;
    }
  }
  // Leaves depth writes on and blending off, so that the image effects overwrite their targets
  // instead of blending into them.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Switches programs just when the kind of item changes. Code that binds another program in between
// must update litBound, or the next switch may be skipped.
void RenderBackendImpl::State::UseLit(bool on) {
  if (litBound == on) return;
  glUseProgram(on ? lit.id : unlit.id);
  litBound = on;
}

void RenderBackendImpl::State::DrawTransparentMesh(MeshRenderer& mr, const Material& mat, RenderStats& stats) {
  UseLit(true);
  BindMaterialLit(mat);
  UploadMesh(*mr.mesh);
  // The single matrix replaces the first one in the shared instance buffer. The opaque draws have
  // been issued by then, and GL runs commands in order, so they still see their own data.
  instances.assign(1, mr.transform()->localToWorldMatrix());
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  // The buffer may have no storage yet if nothing opaque was drawn before; room for 64 matrices is
  // then made at once.
  if (instanceCapacity < sizeof(glm::mat4)) {
    instanceCapacity = 64 * sizeof(glm::mat4);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(glm::mat4), instances.data());
  glBindVertexArray(mr.mesh->gpuVao);
  // The opaque pass may have left this mesh's pointers at the offset of a later run, so they go
  // back to the start of the buffer.
  for (int k = 0; k < 4; ++k)
    glVertexAttribPointer(GLuint(4 + k), 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4), (void*)(size_t(k) * sizeof(Vector4)));
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(mr.mesh->triangles.size()), GL_UNSIGNED_INT, nullptr, 1);
  ++stats.drawCalls;
}

void RenderBackendImpl::State::DrawSprite(SpriteRenderer& sr, const Material& mat, RenderStats& stats) {
  Transform* t = sr.transform();
  // Without a sprite this draws a 1 by 1 quad with a centred pivot and the full texture range.
  Vector2 size = sr.sprite ? sr.sprite->size() : Vector2(1);
  Vector2 pv = sr.sprite ? sr.sprite->pivot : Vector2(0.5f);
  Rect uv = sr.sprite ? sr.sprite->uv : Rect{0, 0, 1, 1};
  // A flip starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75 with
  // width -0.5.
  if (sr.flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
  if (sr.flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
  // Half extents, as PushBillboard expects. They follow the sprite's own transform, so a sprite
  // does not turn towards the camera.
  Vector3 right = t->TransformVector(Vector3(size.x * 0.5f, 0, 0));
  Vector3 up = t->TransformVector(Vector3(0, size.y * 0.5f, 0));
  // Moves from the pivot to the centre of the quad: a 2 by 4 sprite with its pivot at (0.5, 0) has
  // its centre at (0, 2) in local space.
  Vector3 c = t->TransformPoint(Vector3((0.5f - pv.x) * size.x, (0.5f - pv.y) * size.y, 0));
  PushBillboard(c, right, up, uv, sr.color);
  UseLit(false);
  DrawDynamic(mat, GL_TRIANGLES, sr.sprite ? sr.sprite->texture.get() : nullptr);
  ++stats.drawCalls;
}

void RenderBackendImpl::State::DrawParticles(ParticleSystem& ps, RenderStats& stats) {
  Transform* pt = ps.transform();
  bool local = ps.simulationSpace == ParticleSimulationSpace::Local && pt;
  for (const Particle& p : ps.particles()) {
    float t = p.age / p.lifetime;
    // Halved because PushBillboard takes half extents: a start size of 2 with a size factor of 1.5
    // gives 1.5 to each side.
    float size = p.startSize * Mathf::LerpUnclamped(ps.sizeOverLifetimeStart, ps.sizeOverLifetimeEnd, t) * 0.5f;
    Color c = p.startColor;
    if (ps.colorOverLifetime) c = c * Color::Lerp(ps.colorOverLifetimeStart, ps.colorOverLifetimeEnd, t);
    float a = glm::radians(p.rotation), ca = std::cos(a), sa = std::sin(a);
    // Turns the camera's axes within the view plane, so the quad keeps facing the camera: at 90
    // degrees r points along camUp and u along -camRight.
    Vector3 r = (camRight * ca + camUp * sa) * size, u = (camUp * ca - camRight * sa) * size;
    // In local space the transform moves just the particle's centre; its size does not take on the
    // transform's scale.
    Vector3 pos = local ? pt->TransformPoint(p.position) : p.position;
    PushBillboard(pos, r, u, {0, 0, 1, 1}, c);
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
  if (!fallback.mainTexture) fallback.mainTexture = softDot;
  const Material& mat = ps.material ? *ps.material : fallback;
  UseLit(false);
  glDisable(GL_CULL_FACE);
  DrawDynamic(mat, GL_TRIANGLES);
  ++stats.drawCalls;
}

void RenderBackendImpl::State::DrawTrail(TrailRenderer& tr, const Material& mat, RenderStats& stats) {
  points.clear();
  // Walked in reverse, so the last stored point gets the start width and colour and the first
  // stored one the end values.
  for (auto it = tr.points().rbegin(); it != tr.points().rend(); ++it) points.push_back(it->position);
  PushStrip(tr.startWidth, tr.endWidth, tr.startColor, tr.endColor);
  UseLit(false);
  DrawDynamic(mat, GL_TRIANGLES);
  ++stats.drawCalls;
}

void RenderBackendImpl::State::DrawLine(LineRenderer& lr, const Material& mat, RenderStats& stats) {
  points.clear();
  for (int k = 0; k < lr.positionCount(); ++k) points.push_back(lr.WorldPoint(k));
  // Repeating the first point closes the loop: 4 points become 5, giving 4 segments. With two
  // points the closing segment would just retrace the first.
  if (lr.loop && points.size() > 2) points.push_back(points.front());
  PushStrip(lr.startWidth, lr.endWidth, lr.startColor, lr.endColor);
  UseLit(false);
  DrawDynamic(mat, GL_TRIANGLES);
  ++stats.drawCalls;
}

void RenderBackendImpl::State::PushBillboard(Vector3 c, Vector3 right, Vector3 up, Rect uv, Color col) {
  DynVertex v[4];
  Vector3 p[4] = {c - right - up, c + right - up, c + right + up, c - right + up};
  // The lower corners get the larger v because textures are stored top row first.
  Vector2 t[4] = {{uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
  for (int k = 0; k < 4; ++k) {
    v[k].pos = p[k];
    v[k].uv = t[k];
    PackColor(v[k].color, col);
  }
  dyn.insert(dyn.end(), {v[0], v[2], v[1], v[0], v[3], v[2]});  // clockwise on screen
}

// A ribbon facing the camera along `points`, its width and colour blended from start to end.
void RenderBackendImpl::State::PushStrip(float w0, float w1, Color c0, Color c1) {
  const std::vector<Vector3>& pts = points;
  // Fewer than two points add nothing, which also keeps the divisor below at 1 or more. With 5
  // points, segment 1 runs from t0 = 0.25 to t1 = 0.5.
  for (size_t k = 0; k + 1 < pts.size(); ++k) {
    float t0 = float(k) / float(pts.size() - 1), t1 = float(k + 1) / float(pts.size() - 1);
    Vector3 dir = pts[k + 1] - pts[k];
    // Perpendicular to both the segment and the line of sight, which shows the ribbon's flat side
    // to the camera. It is worked out per segment, so neighbouring quads need not share corners at
    // a bend.
    Vector3 side = Vec3::Normalized(glm::cross(dir, pts[k] - camPos));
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
    dyn.insert(dyn.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  }
}

// Bloom at half size, then grading while copying into the camera's screen rect.
void RenderBackendImpl::State::ApplyImageEffects(const Camera& cam, RenderStats& stats) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao);
  const auto& fx = cam.imageEffects;
  bool bloom = fx.bloom.enabled && fx.bloom.intensity > 0.0f;
  int bw = std::max(1, scene.w / 2), bh = std::max(1, scene.h / 2);
  // Needed even without bloom, since the composite pass binds bloomA in either case.
  bloomA.Ensure(bw, bh, false);
  bloomB.Ensure(bw, bh, false);
  glActiveTexture(GL_TEXTURE0);
  if (bloom) {
    glViewport(0, 0, bw, bh);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomA.fbo);
    glUseProgram(bright.id);
    glUniform1i(bright.U("uSrc"), 0);
    glUniform1f(bright.U("uThreshold"), fx.bloom.threshold);
    glBindTexture(GL_TEXTURE_2D, scene.color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glUseProgram(blur.id);
    glUniform1i(blur.U("uSrc"), 0);
    // Each round blurs sideways from A into B, then upwards from B into A. Two targets are needed
    // because a texture must not be read while it is drawn into. The result ends in bloomA, where
    // the composite expects it.
    for (int pass = 0; pass < 2; ++pass) {
      glBindFramebuffer(GL_FRAMEBUFFER, bloomB.fbo);
      glUniform2f(blur.U("uStep"), 1.0f / bw, 0.0f);
      glBindTexture(GL_TEXTURE_2D, bloomA.color);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glBindFramebuffer(GL_FRAMEBUFFER, bloomA.fbo);
      glUniform2f(blur.U("uStep"), 0.0f, 1.0f / bh);
      glBindTexture(GL_TEXTURE_2D, bloomB.color);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // One bright pass plus two rounds of two blur draws.
    stats.drawCalls += 5;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The scissor is still off from BeginCamera; the viewport alone keeps the triangle inside the
  // camera's rect.
  glViewport(vx, vy, vw, vh);
  glUseProgram(composite.id);
  glUniform1i(composite.U("uScene"), 0);
  glUniform1i(composite.U("uBloom"), 1);
  // An intensity of 0 cancels whatever bloomA holds when the bloom passes were skipped.
  glUniform1f(composite.U("uBloomIntensity"), bloom ? fx.bloom.intensity : 0.0f);
  const auto& g = fx.colorGrading;
  glUniform1i(composite.U("uGrade"), g.enabled ? 1 : 0);
  glUniform1f(composite.U("uExposure"), g.exposure);
  glUniform1f(composite.U("uContrast"), g.contrast);
  glUniform1f(composite.U("uSaturation"), g.saturation);
  glUniform3f(composite.U("uTint"), g.tint.r, g.tint.g, g.tint.b);
  glUniform1f(composite.U("uVignette"), g.vignette);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, bloomA.color);
  // Unit 0 is made active last, so texture binds that follow do not land on the bloom unit.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene.color);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

}  // namespace engine
