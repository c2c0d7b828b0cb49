#pragma once

#include <string>
#include <string_view>
#include <vector>

// How arrays are kept in a string: the Base64 text of a type byte and little-endian data.
namespace rimguard {

std::string EncodeBools(const std::vector<bool>& values);
std::string EncodeInts(const std::vector<int>& values);

// An empty text is an empty array. So is a corrupt one, which is logged under `key`.
std::vector<bool> DecodeBools(std::string_view key, std::string_view text);
std::vector<int> DecodeInts(std::string_view key, std::string_view text);

}  // namespace rimguard
