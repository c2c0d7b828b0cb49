// Fills the viewport with the sky or, as the variant PICTURE, with a texture.
in vec2 clipPoint;
out vec4 pixel;

#ifdef PICTURE
uniform sampler2D picture;
uniform vec2 pictureSize;

void main() { pixel = texelFetch(picture, ivec2((clipPoint * 0.5 + 0.5) * pictureSize), 0); }
#else
// From (x, y, 1) in clip space to a direction in the world.
uniform mat4 toDirection;
uniform vec3 top;
uniform vec3 horizon;

void main() {
  float height = normalize(mat3(toDirection) * vec3(clipPoint, 1.0)).y;
  float low = 1.0 - clamp(height * 2.1, 0.0, 1.0);
  pixel = vec4(mix(top, horizon, low * sqrt(low)), 1.0);
}
#endif
