// Fills the viewport with the sky or, as the variant PICTURE, with a texture, and as the variant
// VEIL also with the interface's veil over it.
in vec2 clipPoint;
out vec4 pixel;

#ifdef PICTURE
uniform sampler2D picture;
uniform vec2 pictureSize;
#ifdef VEIL
// The interface's veil over it, as interface.frag would blend it: a colour, not premultiplied, at
// two rows of the window, and between them linearly.
uniform vec4 veilLow;
uniform vec4 veilHigh;
uniform vec2 veilRows;
#endif

void main() {
  pixel = texelFetch(picture, ivec2((clipPoint * 0.5 + 0.5) * pictureSize), 0);
#ifdef VEIL
  vec4 veil = mix(veilLow, veilHigh, (gl_FragCoord.y - veilRows.x) / (veilRows.y - veilRows.x));
  pixel = vec4(veil.rgb * veil.a, veil.a) + pixel * (1.0 - veil.a);
#endif
}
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
