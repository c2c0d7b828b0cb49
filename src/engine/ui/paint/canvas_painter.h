#pragma once

#include <memory>

#include "engine/render/gl/painter.h"

namespace rimguard {

// Needs a current GL context.
std::unique_ptr<Painter> MakeCanvasPainter();

}  // namespace rimguard
