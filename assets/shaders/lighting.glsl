// Shared by both stages of the mesh shader. Light adds up in linear colour.
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyFill;
uniform vec3 groundFill;

vec3 ToLinear(vec3 color) { return pow(max(color, 0.0), vec3(2.2)); }

// Follows the power 1 / 2.2 closely, with square roots alone.
vec3 ToScreen(vec3 light) {
  vec3 root = sqrt(clamp(light, 0.0, 1.0));
  return mix(root, sqrt(root), 0.16);
}

vec3 Fill(vec3 facing) { return mix(groundFill, skyFill, facing.y * 0.5 + 0.5); }

// Wraps a little past the horizon, which makes round things look soft, and levels off, so that a
// floor is not much brighter than those who stand on it.
float Sunlight(vec3 facing) {
  float turned = clamp(dot(facing, toSun) * 0.9 + 0.15, 0.0, 1.0);
  return turned * (1.5 - 0.7 * turned);
}
