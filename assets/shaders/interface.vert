uniform mat4 toClip;

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 points;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 edge;
layout(location = 4) in vec2 source;
layout(location = 5) in vec4 fill;
layout(location = 6) in vec4 outline;

out vec4 vPoints;
out vec4 vShape;
out vec4 vFill;
out vec4 vEdge;
out vec2 vSource;
out vec4 vOutline;

void main() {
  vPoints = points;
  vShape = shape;
  vEdge = edge;
  vSource = source;
  vFill = fill;
  vOutline = vec4(outline.rgb * outline.a, outline.a);
  gl_Position = toClip * vec4(position, 1.0);
}
