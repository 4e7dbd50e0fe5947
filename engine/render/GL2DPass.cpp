// The interface on top of the scene: quads (with the fill modes of bars and radial timers) and
// text, gathered into one draw per run of the same texture.
#include <algorithm>
#include <cmath>

#include "engine/render/DrawList2D.h"
#include "engine/render/GLState.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"

namespace engine {
namespace {

// Built on first use and shared by all later flushes. Depth writes are off because the list order
// alone decides what covers what.
Material& InterfaceMaterial() {
  static Material uiMat = [] {
    Material m("UI");
    m.blendMode = BlendMode::Transparent;
    m.lit = false;
    m.fog = false;
    m.depthWrite = false;
    m.doubleSided = true;
    return m;
  }();
  return uiMat;
}

}  // namespace

void RenderBackendImpl::Draw2D(const DrawList2D& list, int w, int h, RenderStats& stats) {
  State& s = *s_;
  // Leaves before any GL state is touched, so an empty interface costs nothing.
  if (list.items().empty()) return;
  s.Begin2D(w, h);
  for (const DrawItem2D& item : list.items()) {
    if (item.kind == DrawItem2D::Kind::Quad)
      s.Push2DQuad(item.quad, stats);
    else
      s.Push2DText(item.text, stats);
  }
  // The last run has no following texture change to push it out, so it must be flushed here.
  s.Flush2D(stats);
  // Depth writes are switched back on because a depth clear is also subject to the mask.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void RenderBackendImpl::State::Begin2D(int w, int h) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(unlit.id);
  // Bottom is h and top is 0, which flips y: pixel row 0 maps to +1 in clip space and row h to -1.
  Matrix4x4 ortho = glm::ortho(0.0f, float(w), float(h), 0.0f, -1.0f, 1.0f);
  glUniformMatrix4fv(uu.viewProj, 1, GL_FALSE, &ortho[0][0]);
  // Must come before SetFogUniforms, which reads this member. It stays off after the pass.
  fog = false;
  SetFogUniforms(uu.fog, uu.fogMode, uu.fogParams, uu.fogColor, uu.camPos);
  dyn.clear();
  current2D = nullptr;
}

// Draws the pending vertices with current2D and empties the list. Colour is already in each
// vertex, so the uniform is plain white.
void RenderBackendImpl::State::Flush2D(RenderStats& stats) {
  if (dyn.empty()) return;
  Material& m = InterfaceMaterial();
  m.mainTexture.reset();
  glActiveTexture(GL_TEXTURE0);
  UploadDynamic();
  glUniform4f(uu.color, 1, 1, 1, 1);
  glUniform1f(uu.cutoff, -1.0f);
  glUniform1i(uu.fog, 0);
  // Binding also uploads a changed texture, so glyphs baked while the text was laid out reach the
  // GPU before this draw.
  TextureId(current2D);
  ApplyBlend(m);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(dyn.size()));
  ++stats.drawCalls;
  dyn.clear();
}

// Pending vertices belong to the old texture and have to be drawn before the switch. Null becomes
// the white texture, so consecutive flat quads share one draw.
void RenderBackendImpl::State::Use2DTexture(Texture* t, RenderStats& stats) {
  if (!t) t = white.get();
  if (t != current2D) {
    Flush2D(stats);
    current2D = t;
  }
}

void RenderBackendImpl::State::PushVertex2D(Vector2 p, Vector2 uv, Color c) {
  DynVertex v;
  v.pos = Vector3(p, 0);
  v.uv = uv;
  gl_detail::PackColor(v.color, c);
  dyn.push_back(v);
}

// Emits two triangles, p0 p1 p2 and p0 p2 p3. As y points down, a positive angle turns clockwise
// on screen. Unrotated corners skip the maths and keep their exact pixel positions.
void RenderBackendImpl::State::PushRect2D(Rect r, Rect uv, Color c, float rot) {
  Vector2 ctr = r.center();
  float a = glm::radians(rot), ca = std::cos(a), sa = std::sin(a);
  auto P = [&](float x, float y) {
    Vector2 d{x - ctr.x, y - ctr.y};
    return rot == 0.0f ? Vector2(x, y) : ctr + Vector2(d.x * ca - d.y * sa, d.x * sa + d.y * ca);
  };
  Vector2 p0 = P(r.x, r.y), p1 = P(r.xMax(), r.y), p2 = P(r.xMax(), r.yMax()), p3 = P(r.x, r.yMax());
  Vector2 t0{uv.x, uv.y}, t1{uv.xMax(), uv.y}, t2{uv.xMax(), uv.yMax()}, t3{uv.x, uv.yMax()};
  PushVertex2D(p0, t0, c); PushVertex2D(p1, t1, c); PushVertex2D(p2, t2, c);
  PushVertex2D(p0, t0, c); PushVertex2D(p2, t2, c); PushVertex2D(p3, t3, c);
}

void RenderBackendImpl::State::Push2DQuad(const Quad2D& q, RenderStats& stats) {
  Use2DTexture(q.texture.get(), stats);
  float f = std::clamp(q.fill, 0.0f, 1.0f);
  if (q.fillMethod == Quad2D::FillMethod::None || f >= 1.0f) {
    PushRect2D(q.rect, q.uv, q.color, q.rotation);
  } else if (q.fillMethod == Quad2D::FillMethod::Horizontal) {
    // Rect and uv shrink together, so the image is cropped, not squeezed: a 200 pixel bar at 0.25
    // shows the left 50 pixels and the left quarter of its uv.
    PushRect2D({q.rect.x, q.rect.y, q.rect.width * f, q.rect.height},
               {q.uv.x, q.uv.y, q.uv.width * f, q.uv.height}, q.color, q.rotation);
  } else if (q.fillMethod == Quad2D::FillMethod::Vertical) {
    // Fills from the bottom up.
    float hh = q.rect.height * f, vh = q.uv.height * f;
    PushRect2D({q.rect.x, q.rect.yMax() - hh, q.rect.width, hh},
               {q.uv.x, q.uv.yMax() - vh, q.uv.width, vh}, q.color, q.rotation);
  } else if (f > 0.0f) {
    // Radial: clockwise from the top, a fan of thin slices.
    Vector2 c = q.rect.center();
    // The slice count follows the fill: 0.5 gives 32, and tiny fills are raised to 2.
    int steps = std::max(2, int(64 * f));
    // Maps a share of the full turn to a point on the rect's edge and its uv. Dividing by the
    // larger component pushes the circle out to a square: t = 0 is the top middle, and t = 0.125
    // gives n = (0.5, -0.5), the top right corner.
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
      PushVertex2D(c, cuv, q.color);
      PushVertex2D(p0, u0, q.color);
      PushVertex2D(p1, u1, q.color);
    }
  }
}

void RenderBackendImpl::State::Push2DText(const Text2D& t, RenderStats& stats) {
  Font* font = Font::Get(t.bold);
  if (!font || t.text.empty()) return;
  // Most labels are one line that fits: lay them out without copying the text.
  views.clear();
  if (t.text.find('\n') == std::string::npos &&
      (!t.wrap || font->LineWidth(t.text, t.fontSize) <= t.rect.width)) {
    views.push_back(t.text);
  } else {
    // The views point into these strings, so lines must stay unchanged until the layout below is
    // done. A width of 0 asks for breaks at newlines only.
    lines = Font::WrapLines(t.text, t.fontSize, t.bold, t.wrap ? t.rect.width : 0.0f);
    for (const auto& l : lines) views.push_back(l);
  }
  float lh = Font::LineHeight(t.fontSize, t.bold);
  float blockH = font->Ascent(t.fontSize) - font->Descent(t.fontSize) + lh * float(views.size() - 1);
  // Relies on TextAnchor listing three columns per row: LowerCenter is 7, giving column 1 and row
  // 2.
  int col = int(t.alignment) % 3, row = int(t.alignment) / 3;
  float top = row == 0 ? t.rect.y : row == 1 ? t.rect.y + (t.rect.height - blockH) * 0.5f
                                              : t.rect.yMax() - blockH;
  glyphs.clear();
  for (size_t li = 0; li < views.size(); ++li) {
    float lw = font->LineWidth(views[li], t.fontSize);
    float x = col == 0 ? t.rect.x : col == 1 ? t.rect.x + (t.rect.width - lw) * 0.5f : t.rect.xMax() - lw;
    font->LayoutLine(views[li], t.fontSize, x, top + font->Ascent(t.fontSize) + lh * float(li), glyphs);
  }
  // Each face has its own atlas, so changing between regular and bold starts a new draw.
  Use2DTexture(font->atlas().get(), stats);
  auto emit = [&](Vector2 off, Color c) {
    for (const GlyphQuad& g : glyphs)
      PushRect2D({g.rect.x + off.x, g.rect.y + off.y, g.rect.width, g.rect.height}, g.uv, c, 0.0f);
  };
  // The outline is the same glyphs drawn eight times around the text, before the text itself so
  // that it stays on top. An outlined glyph costs 9 quads, or 54 vertices.
  if (t.outline) {
    float o = t.outlineWidth;
    const Vector2 offs[8] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}, {-o, -o}, {o, -o}, {-o, o}, {o, o}};
    for (const auto& off : offs) emit(off, t.outlineColor);
  }
  emit({0, 0}, t.color);
}

}  // namespace engine
