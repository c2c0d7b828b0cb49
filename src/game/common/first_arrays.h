#pragma once

#include <string_view>
#include <vector>

namespace rimguard {

// What a first install holds under an array's key. Empty for any other key.
std::vector<bool> FirstBools(std::string_view key);
std::vector<int> FirstInts(std::string_view key);

}  // namespace rimguard
