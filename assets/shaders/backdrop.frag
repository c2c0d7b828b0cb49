// Fills the viewport with the sky or, as the variant PICTURE, with a picture smoothed and the
// interface's veil over it.
in vec2 clipPoint;
out vec4 pixel;

#ifdef PICTURE
// The picture in the corner of `picture`, `pictureSize` texels of it, with premultiplied alpha.
uniform sampler2D picture;
uniform vec2 pictureSize;
// The interface's veil over it, as interface.frag would blend it: a colour, not premultiplied, at
// two rows of the window, and between them linearly. Clear where there is none: a program of its
// own for the veil would be one more that a driver keeps, for a few steps a pixel.
uniform vec4 veilLow;
uniform vec4 veilHigh;
uniform vec2 veilRows;

// The picture's edges are smoothed as they are copied: a pixel on an edge takes a share of the
// pixel across it, as much as the edge would cover of it had it been drawn as a straight line.
// The steps, in pixels, by which an edge is followed each way to find where it ends.
const int kSteps = 8;
const float kStrides[kSteps] = float[kSteps](1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 4.0, 8.0);

vec2 texelSize;

vec4 Pixel(ivec2 texel) {
  return texelFetch(picture, clamp(texel, ivec2(0), ivec2(pictureSize) - 1), 0);
}

// Filtered between the four nearest pixels, at a point in pixels, kept within the picture.
vec4 At(vec2 point) {
  return texture(picture, clamp(point, vec2(0.5), pictureSize - 0.5) * texelSize);
}

// How light a pixel looks, lower still where it is clear, so that a picture's edges against a
// clear backdrop are found whatever their colour.
float Key(vec4 color) {
  return dot(color.rgb, vec3(0.299, 0.587, 0.114)) - 0.25 * (1.0 - color.a);
}

float KeyAt(ivec2 texel) {
  return Key(Pixel(texel));
}

// How far, up to the last step, the seam through `seam` runs in `direction` before its key leaves
// `seamKey` by `least`, and 1 where it ends because the pixels on the side of `key`, one of those
// beside it, go on beyond it, or else 0.
vec2 SeamEnd(vec2 seam, vec2 direction, float seamKey, float least, float key) {
  float reach = 0.0;
  float end = seamKey;
  for (int i = 0; i < kSteps && abs(end - seamKey) < least; ++i) {
    reach += kStrides[i];
    end = Key(At(seam + direction * reach));
  }
  bool goesOn = abs(end - seamKey) >= least && (end < seamKey) == (key < seamKey);
  return vec2(reach, goesOn ? 1.0 : 0.0);
}

// Of a pixel beside a seam `length` pixels long and `reach` from its middle to one end, where the
// pixels on the other side of it go on: how much a straight line from the seam's middle to the
// far edge of this pixel's row at that end covers of it.
float Cover(float reach, float length) {
  float room = 0.5 * length - (reach - 0.5);
  return room >= 0.5 ? room / length : pow(max(room + 0.5, 0.0), 2.0) / (2.0 * length);
}

vec4 Smoothed(ivec2 texel) {
  vec4 middle = Pixel(texel);
  float m = Key(middle);
  float n = KeyAt(texel + ivec2(0, 1));
  float s = KeyAt(texel - ivec2(0, 1));
  float e = KeyAt(texel + ivec2(1, 0));
  float w = KeyAt(texel - ivec2(1, 0));
  float high = max(m, max(max(n, s), max(e, w)));
  float range = high - min(m, min(min(n, s), min(e, w)));
  if (range < max(0.04, 0.08 * high)) return middle;

  float ne = KeyAt(texel + ivec2(1, 1));
  float nw = KeyAt(texel + ivec2(-1, 1));
  float se = KeyAt(texel + ivec2(1, -1));
  float sw = KeyAt(texel + ivec2(-1, -1));
  // The edge runs along rows where the key bends more across them than across columns.
  float acrossRows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float acrossColumns =
      2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  bool alongRows = acrossRows >= acrossColumns;
  vec2 along = alongRows ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
  vec2 across = alongRows ? vec2(0.0, 1.0) : vec2(1.0, 0.0);
  float beyond = alongRows ? n : e;
  float behind = alongRows ? s : w;
  if (abs(behind - m) > abs(beyond - m)) {
    across = -across;
    beyond = behind;
  }

  // The seam between this pixel and the one beyond it, which a filtered read halfway between
  // them sees as their mean, followed each way along the edge.
  float seamKey = 0.5 * (m + beyond);
  float least = 0.25 * abs(beyond - m);
  vec2 seam = vec2(texel) + 0.5 + 0.5 * across;
  vec2 back = SeamEnd(seam, -along, seamKey, least, beyond);
  vec2 forth = SeamEnd(seam, along, seamKey, least, beyond);
  // A stairstep's straight line crosses the seam at its middle, and covers most of this pixel
  // near the end where the other side's pixels go on beyond it.
  float length = back.x + forth.x - 1.0;
  float share = max(back.y * Cover(back.x, length), forth.y * Cover(forth.x, length));

  // A detail thinner than a pixel, which stairsteps hide, is spread over the pixels beside it.
  float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
  float lone = smoothstep(0.0, 1.0, clamp(abs(around - m) / range, 0.0, 1.0));
  share = max(share, 0.75 * lone * lone);
  return At(vec2(texel) + 0.5 + across * share);
}

void main() {
  texelSize = 1.0 / vec2(textureSize(picture, 0));
  pixel = Smoothed(ivec2((clipPoint * 0.5 + 0.5) * pictureSize));
  vec4 veil = mix(veilLow, veilHigh, (gl_FragCoord.y - veilRows.x) / (veilRows.y - veilRows.x));
  pixel = vec4(veil.rgb * veil.a, veil.a) + pixel * (1.0 - veil.a);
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
