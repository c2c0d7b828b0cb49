#pragma once

#include <fmt/core.h>

#include <string>

namespace rimguard {

// Up to seven significant digits, without trailing zeros: 215, 137.5.
inline std::string FloatText(float value) { return fmt::format("{:.7g}", value); }

inline std::string LevelText(int level) { return fmt::format("Level {}", level); }

}  // namespace rimguard
