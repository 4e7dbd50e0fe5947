/*
 * Holds the GLSL text for world geometry, lit or unlit, and for the fullscreen passes: sky, bloom
 * and final grading. The bodies have no version line, so kVersion must come first in a compiled
 * stage. kFogFunc must stand before kLitFS and kUnlitFS, which call applyFog without defining it.
 * The fullscreen fragment shaders take vUV from kFullscreenVS. The C++ passes set values by
 * uniform name and attribute location, so a change to either must be made on both sides.
 */
#pragma once
// Shader sources shared by desktop GL 3.3 and GL ES 3.0 / WebGL2; only the version line differs.
namespace engine::shaders {

#if defined(__EMSCRIPTEN__) || defined(__ANDROID__)
// ES fragment shaders have no default float precision, so it is declared here for all bodies.
inline constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* kVersion = "#version 330 core\n";
#endif

// aModel fills locations 4 to 7, one per column. The v flip comes after tiling and offset: a v of
// 0.25 is sampled at 0.75.
inline constexpr const char* kLitVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
  vec4 w = aModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(aModel) * aNormal;
  vec2 uv = aUV * uTexST.xy + uTexST.zw;
  vUV = vec2(uv.x, 1.0 - uv.y);  // textures are stored top row first
  vColor = aColor;
  gl_Position = uViewProj * w;
}
)";

// f is the share of the surface colour that remains. Linear fog from 10 to 50 gives 0.5 at a
// distance of 30; the 0.001 floor avoids dividing by zero when start and end are equal.
inline constexpr const char* kFogFunc = R"(
uniform int uFog;
uniform int uFogMode;
uniform vec3 uFogParams;  // start, end, density
uniform vec3 uFogColor;
uniform vec3 uCamPos;
vec3 applyFog(vec3 c, vec3 world) {
  if (uFog == 0) return c;
  float d = length(world - uCamPos);
  float f;
  if (uFogMode == 0) f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);
  else if (uFogMode == 1) f = exp(-uFogParams.z * d);
  else { float k = uFogParams.z * d; f = exp(-k * k); }
  return mix(uFogColor, c, f);
}
)";

// Back faces get a flipped normal, so double-sided surfaces are lit on both sides. Point lights
// fade with the square of the remaining range: at 5 units from a light of range 10 a quarter is
// left. Emission is added after lighting but before fog.
inline constexpr const char* kLitFS = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform vec3 uEmission;
uniform int uLit;
uniform int uFlat;
uniform float uCutoff;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPos[4];
uniform vec4 uPointColor[4];
void main() {
  vec4 albedo = texture(uTex, vUV) * uColor * vColor;
  if (albedo.a < uCutoff) discard;
  vec3 c = albedo.rgb;
  if (uLit == 1) {
    // The world is left-handed, so the screen-derivative cross product is taken y then x.
    vec3 n = uFlat == 1 ? normalize(cross(dFdy(vWorld), dFdx(vWorld))) : normalize(vNormal);
    if (uFlat == 0 && !gl_FrontFacing) n = -n;
    vec3 ambient = uAmbient * mix(0.65, 1.1, n.y * 0.5 + 0.5);
    vec3 light = ambient + uSunColor * max(dot(n, -uSunDir), 0.0);
    for (int i = 0; i < 4; ++i) {
      if (i >= uPointCount) break;
      vec3 L = uPointPos[i].xyz - vWorld;
      float dist = length(L);
      float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
      light += uPointColor[i].rgb * max(dot(n, L / max(dist, 0.0001)), 0.0) * att * att;
    }
    c *= light;
  }
  c += uEmission;
  fragColor = vec4(applyFog(c, vWorld), albedo.a);
}
)";

// Positions arrive in world space, and v already runs downwards, so there is neither a model
// matrix nor a flip.
inline constexpr const char* kUnlitVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUV;
out vec4 vColor;
void main() {
  vWorld = aPos;
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kUnlitFS = R"(
in vec3 vWorld;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform float uCutoff;
void main() {
  vec4 c = texture(uTex, vUV) * vColor * uColor;
  if (c.a < uCutoff) discard;
  fragColor = vec4(applyFog(c.rgb, vWorld), c.a);
}
)";

// Vertex ids 0, 1 and 2 give clip positions (-1,-1), (3,-1) and (-1,3): one triangle that covers
// the whole viewport.
inline constexpr const char* kFullscreenVS = R"(
out vec2 vUV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Looking straight up reads v = 0, the top row, and the horizon v = 0.5. Fog hides the sky below
// the horizon and is gone once dir.y reaches 0.22.
inline constexpr const char* kSkyFS = R"(
in vec2 vUV;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uSunDisc;
uniform int uUseTex;
uniform sampler2D uTex;
uniform int uFog;
uniform vec3 uFogColor;
void main() {
  vec4 p = uInvViewProj * vec4(vUV * 2.0 - 1.0, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w - uCamPos);
  vec3 c;
  if (uUseTex == 1) {
    float u = atan(dir.z, dir.x) / 6.2831853 + 0.5;
    float v = acos(clamp(dir.y, -1.0, 1.0)) / 3.14159265;
    c = texture(uTex, vec2(u, v)).rgb;
  } else {
    float h = dir.y;
    c = h > 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uGround, pow(-h, 0.4));
  }
  if (uSunDisc == 1) {
    float s = max(dot(dir, -uSunDir), 0.0);
    c += uSunColor * (pow(s, 900.0) * 4.0 + pow(s, 12.0) * 0.25);
  }
  if (uFog == 1) c = mix(uFogColor, c, smoothstep(-0.02, 0.22, dir.y));
  fragColor = vec4(c, 1.0);
}
)";

// Scaling by the brightest channel keeps the hue: with a threshold of 0.8, a peak of 0.9 is scaled
// by 0.5.
inline constexpr const char* kBrightFS = R"(
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uSrc;
uniform float uThreshold;
void main() {
  vec3 c = texture(uSrc, vUV).rgb;
  float b = max(max(c.r, c.g), c.b);
  float k = max(b - uThreshold, 0.0) / max(1.0 - uThreshold, 0.001);
  fragColor = vec4(c * k, 1.0);
}
)";

// The five weights add up to 0.999, so repeated passes hardly change the brightness.
inline constexpr const char* kBlurFS = R"(
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uSrc;
uniform vec2 uStep;
void main() {
  vec3 c = texture(uSrc, vUV).rgb * 0.227;
  c += (texture(uSrc, vUV + uStep * 1.38).rgb + texture(uSrc, vUV - uStep * 1.38).rgb) * 0.316;
  c += (texture(uSrc, vUV + uStep * 3.23).rgb + texture(uSrc, vUV - uStep * 3.23).rgb) * 0.070;
  fragColor = vec4(c, 1.0);
}
)";

// Contrast pivots on 0.5: at 1.2, a value of 0.7 becomes 0.74. In a corner dot(d, d) is 0.5, so
// the vignette there scales by 1 - uVignette.
inline constexpr const char* kCompositeFS = R"(
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform int uGrade;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uTint;
uniform float uVignette;
void main() {
  vec3 c = texture(uScene, vUV).rgb + texture(uBloom, vUV).rgb * uBloomIntensity;
  if (uGrade == 1) {
    c *= uExposure * uTint;
    c = (c - 0.5) * uContrast + 0.5;
    float l = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(l), c, uSaturation);
    vec2 d = vUV - 0.5;
    c *= 1.0 - uVignette * dot(d, d) * 2.0;
  }
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace engine::shaders
