#ifdef DEPTH_ONLY
void main() {}
#else
uniform highp sampler2DShadow shadowMap;
uniform vec3 emission;
// The colour, and the density.
uniform vec4 fog;

in vec4 albedo;
in vec4 shadowPointAndDepth;
// Tested here rather than compiled in, since a driver keeps each variant of a program that it has
// linked. A software renderer runs both sides of such a test, so the texture stays compiled in:
// sampling one for nothing made every frame a tenth slower.
uniform bool shadowed;
#ifdef TEXTURED
uniform sampler2D pattern;
in vec2 texturePoint;
#endif
#ifdef SHINY
uniform vec2 glossAndRim;
in vec4 normalAndGlow;
in vec3 toEye;
#else
in vec4 fillAndSun;
#endif

out vec4 pixel;

// How much of the sun arrives. Shadows fade out towards the edge of the map.
float Unshaded() {
  if (!shadowed) return 1.0;
  const vec3 along = vec3(0.9, 0.45, 0.0) / SHADOW_MAP_SIZE;
  const vec3 across = vec3(-along.y, along.x, 0.0);
  vec3 at = shadowPointAndDepth.xyz;
  float lit = 0.25 * (texture(shadowMap, at + along) + texture(shadowMap, at - along) +
                      texture(shadowMap, at + across) + texture(shadowMap, at - across));
  vec3 fromMiddle = abs(at - 0.5);
  float edge = max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z));
  return mix(lit, 1.0, clamp((edge - 0.44) * 18.0, 0.0, 1.0));
}

#ifdef SHINY
vec3 Shade(vec3 base) {
  vec3 facing = normalize(gl_FrontFacing ? normalAndGlow.xyz : -normalAndGlow.xyz);
  vec3 view = normalize(toEye);
  float sun = Sunlight(facing) * Unshaded();
  float highlight = smoothstep(0.93, 1.0, dot(facing, normalize(view + toSun)));
  float edge = 1.0 - clamp(dot(facing, view), 0.0, 1.0);
  vec3 rim = (0.25 + base) * (edge * edge * edge * (0.7 + 0.3 * facing.y) * glossAndRim.y);
  vec3 lit = base * Fill(facing) + (base + highlight * highlight * glossAndRim.x) * sunColor * sun;
  return mix(lit + rim, base, normalAndGlow.w);
}
#else
vec3 Shade(vec3 base) { return base * (fillAndSun.rgb + sunColor * (fillAndSun.a * Unshaded())); }
#endif

void main() {
  vec4 base = albedo;
#ifdef TEXTURED
  vec4 texel = texture(pattern, texturePoint);
  base *= vec4(ToLinear(texel.rgb), texel.a);
#endif
  float haze = shadowPointAndDepth.w * fog.a;
  vec3 seen = mix(fog.rgb, ToScreen(Shade(base.rgb) + emission), exp(-haze * haze));
  pixel = vec4(seen * base.a, base.a);
}
#endif
