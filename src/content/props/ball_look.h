#pragma once

#include <string>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace rimguard {

inline constexpr float kBallModelRadius = 0.11F;
inline constexpr int kBallDesigns = 28;
// The three-point contest's balls, which nobody can own.
inline constexpr int kStandardBallLook = 28;
inline constexpr int kMoneyBallLook = 29;

// Which way a ball's face is turned in its mesh. In play, a skin that its holder turns in his hand
// has its face turned so that it shows there; on show (in a picture, on a stand) every ball faces
// a viewer that looks at it along -z.
enum class BallFacing { kInPlay, kOnShow };

// Gives the renderer the mesh and material of a ball. An unknown code is ball 0.
void DressBall(MeshRenderer& renderer, int code, BallFacing facing = BallFacing::kInPlay);

// Paints a step of a ball's pattern, or builds one of its meshes, ahead of DressBall, which then
// costs little. True once it is ready to dress. A frame can afford a step, where it cannot afford
// the whole pattern.
bool PrepareBallLook(World& world, int code);

// The streak behind a ball at its playing scale. It shows only while the ball moves fast.
TrailRenderer& AddBallTrail(Object& ball);

std::string BallName(World& world, int code);

}  // namespace rimguard
