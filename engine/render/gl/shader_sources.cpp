/*
 * Holds the GLSL bodies for meshes, sprites, sky, the image pass and the interface. The lit, unlit
 * and x-ray fragments use names declared in kSurfaceCommon and do not compile without it in front.
 * Stages are matched by the names of their outputs and inputs, so a rename has to be made on both
 * sides. The fog formula stands in both kSurfaceCommon and kSpriteFragment, and a change to one
 * has to be repeated in the other.
 */
#include "engine/render/gl/shader_sources.h"

namespace sc::gl::shaders {

// SKINNED wins if both defines are set. Its bone matrices replace uModel, so they must lead
// straight to world space; weights are used as given and have to add up to 1, and indices must
// stay below 128. An instance is turned, scaled and offset before uModel applies: with cosine 0
// and sine 1, the point (1,0,0) turns to (0,0,-1). The instance scale is left out of the normal,
// since it is uniform and the fragment stage normalizes.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBoneIndex;
layout(location = 5) in vec4 aBoneWeight;
#ifdef INSTANCED
layout(location = 6) in vec4 aInstance;      // position in the object, uniform scale
layout(location = 7) in vec2 aInstanceTurn;  // cosine and sine of the turn about Y
#endif
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
#ifdef SKINNED
layout(std140) uniform Bones { mat4 uBones[128]; };
#endif
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
#ifdef SKINNED
  mat4 skin = uBones[int(aBoneIndex.x)] * aBoneWeight.x + uBones[int(aBoneIndex.y)] * aBoneWeight.y +
              uBones[int(aBoneIndex.z)] * aBoneWeight.z + uBones[int(aBoneIndex.w)] * aBoneWeight.w;
  vec4 world = skin * vec4(aPosition, 1.0);
  vNormal = mat3(skin) * aNormal;
#elif defined(INSTANCED)
  float c = aInstanceTurn.x, s = aInstanceTurn.y;
  vec3 turned = vec3(c * aPosition.x + s * aPosition.z, aPosition.y, -s * aPosition.x + c * aPosition.z);
  vec4 world = uModel * vec4(aInstance.xyz + aInstance.w * turned, 1.0);
  vNormal = uNormalMatrix * vec3(c * aNormal.x + s * aNormal.z, aNormal.y, -s * aNormal.x + c * aNormal.z);
#else
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
#endif
  vWorldPos = world.xyz;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

// FogFactor is the share of the surface's own colour that remains: 1 is no fog, 0 is all fog.
// Linear fog from 10 to 50 gives (50 - 20) / 40 = 0.75 at distance 20, and the 1e-4 floor avoids a
// division by zero when start equals end. Modes and switches are floats, hence the comparisons at
// half values.
const char* const kSurfaceCommon = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform vec3 uCameraPos;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform sampler2D uTex;
uniform float uUseTexture;
uniform float uUseVertexColor;
uniform vec4 uFogColor;
uniform vec4 uFogParams;  // mode (0 off, 1 linear, 2 exp, 3 exp2), start, end, density
float FogFactor(float d) {
  if (uFogParams.x < 0.5) return 1.0;
  if (uFogParams.x < 1.5) return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  float x = uFogParams.w * d;
  if (uFogParams.x < 2.5) return clamp(exp(-x), 0.0, 1.0);
  return clamp(exp(-x * x), 0.0, 1.0);
}
vec4 Albedo() {
  vec4 c = uColor;
  if (uUseVertexColor > 0.5) c *= vColor;
  if (uUseTexture > 0.5) c *= texture(uTex, vUv);
  return c;
}
)";

// uLightDir must have unit length, as it is not normalized here. Back faces of double-sided
// surfaces flip their normal so they are lit from their own side. The sky term runs from 0.6 for a
// normal pointing down to 1.0 for one pointing up. Emission is added before the fog, so distance
// hides glowing surfaces too.
const char* const kLitFragment = R"(
uniform vec3 uLightDir;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uDoubleSided;
void main() {
  vec4 albedo = Albedo();
  vec3 n = normalize(vNormal);
  if (uDoubleSided > 0.5 && !gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, uLightDir), 0.0);
  float sky = 0.8 + 0.2 * n.y;  // tops catch a little more sky light
  vec3 rgb = albedo.rgb * (uAmbient * sky + uLightColor * diffuse) + uEmission.rgb;
  rgb = mix(uFogColor.rgb, rgb, FogFactor(length(vWorldPos - uCameraPos)));
  fragColor = vec4(rgb, albedo.a);
}
)";

const char* const kUnlitFragment = R"(
void main() {
  vec4 albedo = Albedo();
  vec3 rgb = albedo.rgb + uEmission.rgb;
  rgb = mix(uFogColor.rgb, rgb, FogFactor(length(vWorldPos - uCameraPos)));
  fragColor = vec4(rgb, albedo.a);
}
)";

const char* const kXRayFragment = R"(
void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPos - vWorldPos);
  float rim = 1.0 - abs(dot(n, v));
  rim *= rim;
  vec3 rgb = uColor.rgb * (0.35 + 1.1 * rim) + uEmission.rgb;
  float alpha = clamp(uColor.a * (0.25 + 0.75 * rim), 0.0, 1.0);
  fragColor = vec4(rgb, alpha);
}
)";

// Positions arrive in world space, so there is no model matrix.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorldPos = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A texture replaces the procedural shapes. Without one, uvs are remapped to -1..1, so r is 0 in
// the centre and 1 at the middle of each side. The soft dot fades as (1 - r) to the power 0.8,
// about 0.57 halfway out; the hole also darkens its colour to 0.35 at the centre. Nearly
// transparent fragments are discarded, so they write no depth either.
const char* const kSpriteFragment = R"(
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
uniform float uUseTexture;
uniform float uShape;  // 0 soft dot, 1 hole, 2 splat, 3 square
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec4 uFogParams;
float FogFactor(float d) {
  if (uFogParams.x < 0.5) return 1.0;
  if (uFogParams.x < 1.5) return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  float x = uFogParams.w * d;
  if (uFogParams.x < 2.5) return clamp(exp(-x), 0.0, 1.0);
  return clamp(exp(-x * x), 0.0, 1.0);
}
void main() {
  vec4 c = vColor;
  if (uUseTexture > 0.5) {
    c *= texture(uTex, vUv);
  } else {
    vec2 p = vUv * 2.0 - 1.0;
    float r = length(p);
    float mask = 1.0;
    if (uShape < 0.5) {
      mask = pow(clamp(1.0 - r, 0.0, 1.0), 0.8);
    } else if (uShape < 1.5) {
      mask = smoothstep(1.0, 0.55, r);
      c.rgb *= mix(0.35, 1.0, smoothstep(0.0, 0.5, r));
    } else if (uShape < 2.5) {
      float a = atan(p.y, p.x);
      float edge = 0.68 + 0.16 * sin(a * 5.0) + 0.09 * sin(a * 11.0 + 1.3);
      mask = smoothstep(edge, edge - 0.12, r);
    }
    c.a *= mask;
  }
  if (c.a < 0.003) discard;
  c.rgb = mix(uFogColor.rgb, c.rgb, FogFactor(length(vWorldPos - uCameraPos)));
  fragColor = c;
}
)";

// Needs no vertex attributes: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that
// covers the whole viewport without a diagonal seam. Depth lands on the far plane, so a strict
// less-than test against a cleared depth buffer would reject it.
const char* const kFullscreenVertex = R"(
out vec2 vNdc;
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The unprojected point is used as a direction from the origin, so the matrix must leave out the
// camera's position. Both gradients start at uHorizon and meet there without a step. Exponents
// below 1 make the colour change fastest near the horizon: a height of 0.1 is already about 25%
// uTop.
const char* const kSkyFragment = R"(
in vec2 vNdc;
in vec2 vUv;
out vec4 fragColor;
uniform mat4 uInvViewRotProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
void main() {
  vec4 p = uInvViewRotProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6)) : mix(uHorizon, uGround, pow(-dir.y, 0.4));
  fragColor = vec4(c, 1.0);
}
)";

// The order matters: adjustment, then tint, then bleed over the result. Saturation 0 is grey and 1
// unchanged; contrast pivots on 0.5, so 0.7 at contrast 2 becomes 0.9. The bleed radius is divided
// by the half diagonal, making it 1 in the corners at any aspect, and the inner radius has to stay
// below 1 for smoothstep.
const char* const kPostFragment = R"(
in vec2 vNdc;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uUvScale;     // the copied viewport within the texture
uniform vec4 uAdjust;      // on, saturation, brightness, contrast
uniform vec4 uAdjustTint;
uniform vec4 uTint;        // colour, strength (0 off)
uniform vec4 uBleedColor;
uniform vec3 uBleed;       // opacity (0 off), inner radius, aspect
void main() {
  vec3 c = texture(uSource, vUv * uUvScale).rgb;
  if (uAdjust.x > 0.5) {
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(luma), c, uAdjust.y) * uAdjust.z;
    c = (c - 0.5) * uAdjust.w + 0.5;
    c = clamp(c * uAdjustTint.rgb, 0.0, 1.0);
  }
  c = mix(c, c * uTint.rgb, uTint.a);
  if (uBleed.x > 0.0) {
    vec2 p = (vUv - 0.5) * vec2(uBleed.z, 1.0);
    float r = length(p) / length(vec2(uBleed.z, 1.0) * 0.5);
    float v = smoothstep(uBleed.y, 1.0, r);
    c = mix(c, uBleedColor.rgb, clamp(v * uBleed.x, 0.0, 1.0));
  }
  fragColor = vec4(c, 1.0);
}
)";

// Positions are in the units of uScreen with the origin at the bottom left: x = 600 on a width of
// 800 becomes 0.5.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aGlyph;         // x: 1 distance-field glyph, 0 picture; y: outline width
layout(location = 4) in vec4 aOutlineColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vGlyph;
out vec4 vOutlineColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vGlyph = aGlyph;
  vOutlineColor = aOutlineColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A distance of 0.5 is the glyph's edge, and fwidth keeps the smoothing about a pixel wide at any
// text size. An outline width of 0.2 moves the outer edge to 0.3. Fill is composited over outline,
// then divided by the joint alpha, because blending by source alpha multiplies it in again.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vGlyph;
in vec4 vOutlineColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() {
  if (vGlyph.x < 0.5) {
    fragColor = texture(uTex, vUv) * vColor;
    return;
  }
  float d = texture(uTex, vUv).r;
  float w = max(fwidth(d) * 0.7, 1e-3);
  float fill = smoothstep(0.5 - w, 0.5 + w, d) * vColor.a;
  if (vGlyph.y <= 0.0) {
    fragColor = vec4(vColor.rgb, fill);
    return;
  }
  float edge = 0.5 - vGlyph.y;
  float outline = smoothstep(edge - w, edge + w, d) * vOutlineColor.a * vColor.a;
  float a = fill + outline * (1.0 - fill);
  vec3 rgb = (vColor.rgb * fill + vOutlineColor.rgb * outline * (1.0 - fill)) / max(a, 1e-4);
  fragColor = vec4(rgb, a);
}
)";

}  // namespace sc::gl::shaders
