// Draws every part of the interface, so that a whole panel is one batch. See UiVertex.
uniform sampler2D fields;
uniform sampler2D pictures;
uniform sampler2D view;

in vec4 vPoints;
in vec4 vShape;
in vec4 vFill;
in vec4 vEdge;
in vec2 vSource;
in vec4 vOutline;

out vec4 color;

const int kField = 1;
const int kPicture = 2;
const int kView = 3;
// In mipmap levels.
const float kSharpening = 0.5;

// Negative inside.
float ShapeDistance(vec2 p) {
  vec2 corner = abs(p) - vShape.xy + vShape.z;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
  outside = max(outside, -outside - vShape.w);
  return vEdge.z > -0.999 ? max(outside, abs(p.x) * vEdge.z - p.y * vEdge.w) : outside;
}

void main() {
  vec2 uv = vPoints.zw;
  float texelsPerPixel = length(dFdx(uv));
  float pixel = 0.5 * (length(dFdx(vPoints.xy)) + length(dFdy(vPoints.xy)));

  int source = int(vSource.x + 0.5);
  float outside = ShapeDistance(vPoints.xy);
  vec4 fill = vec4(vFill.rgb * vFill.a, vFill.a);
  if (source == kField) {
    outside = (1.0 - 2.0 * textureLod(fields, uv / vec2(textureSize(fields, 0)), 0.0).r) * vShape.x - vShape.y;
  } else if (source == kPicture) {
    vec2 texel = 1.0 / vec2(textureSize(pictures, 0));
    fill *= textureLod(pictures, uv * texel, log2(texelsPerPixel) - kSharpening);
  } else if (source == kView) {
    fill *= textureLod(view, uv, 0.0);
  }

  float filled = vEdge.x > 0.0 ? clamp(0.5 - (outside + vEdge.x) / pixel, 0.0, 1.0) : 1.0;
  float softness = 0.5 * (pixel + vEdge.y);
  color = mix(vOutline, fill, filled) * (1.0 - smoothstep(-softness, softness, outside));
  color.rgb = mix(color.rgb, dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.96, 1.0, 1.1), vSource.y);
}
