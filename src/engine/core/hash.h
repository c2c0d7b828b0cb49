#pragma once

#include <cstdint>
#include <string_view>

namespace rimguard {

// A 64-bit FNV-1a hash: the same for the same bytes on every machine and in every run, which is
// what names a file after its contents or notices that a stored one has changed. Not for secrets.
constexpr std::uint64_t Hash64(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325U;
  for (const char byte : bytes) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3U;
  }
  return hash;
}

}  // namespace rimguard
