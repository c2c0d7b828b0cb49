layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 premultiplied;

uniform mat4 toClip;

out vec2 atlasPoint;
out vec4 color;

void main() {
  atlasPoint = uv;
  color = premultiplied;
  gl_Position = toClip * vec4(position, 1.0);
}
