// Variants: SKINNED, TEXTURED, SHINY (lit for each pixel), DEPTH_ONLY (the shadow map).
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in float glow;
layout(location = 5) in vec2 boneIndices;
layout(location = 6) in vec2 boneWeights;

uniform mat4 toClip;

#ifdef SKINNED
// The top three rows of each bone's matrix.
uniform vec4 boneRows[3 * MAX_BONES];

vec4 BlendedRow(int row) {
  ivec2 at = ivec2(boneIndices) * 3 + row;
  return boneRows[at.x] * boneWeights.x + boneRows[at.y] * boneWeights.y;
}

mat4 ToWorld() { return transpose(mat4(BlendedRow(0), BlendedRow(1), BlendedRow(2), 0, 0, 0, 1)); }
#else
uniform mat4 toWorld;

mat4 ToWorld() { return toWorld; }
#endif

// Seconds, the height of the bob, the height of the leap: no motion unless it is a crowd. Not a
// variant of its own, since a driver keeps each variant of a program that it has linked, and a
// software renderer would run both sides of a test anyway.
uniform vec3 crowd;

vec3 CrowdMotion() {
  float phase = uv.x * 40.0;
  float bob = sin(crowd.x * (3.0 + 2.5 * uv.x) + phase) * crowd.y;
  float leap = abs(sin(crowd.x * (5.5 + 2.0 * uv.x) + phase)) * crowd.z;
  float sway = sin(crowd.x * 1.7 + phase) * crowd.y;
  return vec3(sway, bob + leap, 0.0) * uv.y;
}

#ifndef DEPTH_ONLY
uniform mat4 toShadow;
uniform float shadowTexel;
uniform vec4 tint;
uniform float unlit;

out vec4 albedo;
out vec4 shadowPointAndDepth;
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef SHINY
out vec4 normalAndGlow;
out vec3 toEye;
uniform vec3 eye;
#else
out vec4 fillAndSun;
#endif
#endif

void main() {
  mat4 placement = ToWorld();
  vec4 point = placement * vec4(position, 1.0);
  point.xyz += CrowdMotion();
  gl_Position = toClip * point;

#ifndef DEPTH_ONLY
  mat3 axes = mat3(placement);
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  vec3 facing = normalize(axes * (normal / max(squaredScale, 1e-8)));
  float ownLight = max(glow, unlit);
  albedo = vec4(ToLinear(color.rgb * tint.rgb), color.a * tint.a);

  // Looking the shadow up a little off the surface keeps a surface from shading itself.
  vec3 shadowPoint = (toShadow * vec4(point.xyz + facing * shadowTexel * 2.0, 1.0)).xyz;
  // A lamp carries further through the fog than a wall does.
  float fogDepth = gl_Position.w * (1.0 - 0.6 * ownLight * ownLight * ownLight);
  shadowPointAndDepth = vec4(shadowPoint * 0.5 + 0.5, fogDepth);
#ifdef TEXTURED
  texturePoint = uv;
#endif
#ifdef SHINY
  normalAndGlow = vec4(facing, ownLight);
  toEye = eye - point.xyz;
#else
  fillAndSun = mix(vec4(Fill(facing), Sunlight(facing)), vec4(1, 1, 1, 0), ownLight);
#endif
#endif
}
