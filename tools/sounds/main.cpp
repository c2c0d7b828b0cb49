// Writes each of the game's sounds to a WAV file, for an outside meter to check, and prints how
// loud the game's own meter finds it, in LUFS, on a full-range speaker and on a phone's, and how
// many of its samples the soft ceiling bends hard.
//
//   sounds FOLDER

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "content/sounds/sounds.h"
#include "engine/audio/loudness.h"

namespace rimguard {
namespace {

template <class Number>
void Put(std::ofstream& file, Number number) {
  file.write(reinterpret_cast<const char*>(&number), sizeof number);
}

// 32-bit floating point, mono.
void WriteWav(const std::string& path, const Samples& samples) {
  std::ofstream file(path, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
  file << "RIFF";
  Put<std::uint32_t>(file, 36 + bytes);
  file << "WAVEfmt ";
  Put<std::uint32_t>(file, 16);
  Put<std::uint16_t>(file, 3);
  Put<std::uint16_t>(file, 1);
  Put<std::uint32_t>(file, kSampleRate);
  Put<std::uint32_t>(file, kSampleRate * sizeof(float));
  Put<std::uint16_t>(file, sizeof(float));
  Put<std::uint16_t>(file, 32);
  file << "data";
  Put<std::uint32_t>(file, bytes);
  file.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace
}  // namespace rimguard

int main(int argc, char** argv) {
  using namespace rimguard;
  if (argc != 2) {
    std::fputs("usage: sounds FOLDER\n", stderr);
    return 2;
  }
  fmt::print("{:<16}{:>7}{:>7}{:>7}\n", "", "LUFS", "phone", "bent");
  for (const auto& [name, sound] : sounds::kAll) {
    const Samples samples = sound();
    std::string file = std::string(name);
    std::replace(file.begin(), file.end(), ' ', '_');
    WriteWav(fmt::format("{}/{}.wav", argv[1], file), samples);
    const auto bent = std::count_if(samples.begin(), samples.end(),
                                    [](float sample) { return std::abs(sample) > 0.7F; });
    fmt::print("{:<16}{:>7.1f}{:>7.1f}{:>7}\n", name, LoudnessOf(samples),
               LoudnessOf(samples, Listener::kPhoneSpeaker), bent);
  }
}
