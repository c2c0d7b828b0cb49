#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed with y up. Angles are in degrees wherever they cross an interface.
namespace rimguard {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// The rotation about z, then x, then y. Yaw θ faces (sin θ, 0, cos θ).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
inline Quat Yaw(float degrees) { return Euler(0, degrees, 0); }

// The inverse of Euler(), each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

// The rotation that faces `direction` without rolling.
Quat Facing(Vec3 direction);

// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 Direction(Vec3 v);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

// Translation × rotation × scale.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

// An sRGB colour with straight alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

// The colour 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
  const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 255) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

Color Mix(Color from, Color to, float t);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace rimguard
