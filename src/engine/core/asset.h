#pragma once

#include <string_view>

namespace rimguard {

// The bytes of a file compiled into the program, by its path below assets/. It must exist.
std::string_view Asset(std::string_view path);

}  // namespace rimguard
