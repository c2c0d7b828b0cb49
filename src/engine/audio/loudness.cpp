/*
 * Measures loudness by running the samples through a chain of second-order filters, averaging
 * their squares over overlapping blocks, and then averaging the blocks twice: first without the
 * silent ones, then also without those far below that first mean. Each filter carries its last two
 * inputs and outputs, so LoudnessOf() builds a new chain for each call and feeds it the samples in
 * order.
 */
#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace rimguard {
namespace {

constexpr std::size_t kStep = kSampleRate / 10;
constexpr std::size_t kBlock = 4 * kStep;
constexpr double kSilence = -70;
constexpr double kRelativeGate = -10;

struct Shape {
  double k = 0;
  double q = 0;
};

// The tangent makes up for the way the bilinear transform bends frequencies, so that the filter's
// corner lands on `hertz`.
Shape ShapeOf(double hertz, double q) {
  return {std::tan(std::numbers::pi * hertz / kSampleRate), q};
}

// The ear's weighting: a shelf of +4 dB above about 1.7 kHz, and a cut below about 38 Hz.
Biquad HighShelf() {
  const auto [k, q] = ShapeOf(1681.974450955533, 0.7071752369554196);
  const double high = std::pow(10, 3.999843853973347 / 20);
  const double band = std::pow(high, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return Biquad({.b0 = (high + band * k / q + k * k) / a0,
                 .b1 = 2 * (k * k - high) / a0,
                 .b2 = (high - band * k / q + k * k) / a0,
                 .a1 = 2 * (k * k - 1) / a0,
                 .a2 = (1 - k / q + k * k) / a0});
}

double LufsOf(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

// The mean square of each block that lies wholly within the sound, or of one block if the sound
// is shorter, as though silence followed it.
std::vector<double> BlockEnergies(const std::vector<double>& weighted) {
  std::vector<double> squares(std::max(weighted.size(), kBlock), 0);
  for (std::size_t i = 0; i < weighted.size(); ++i) squares[i] = weighted[i] * weighted[i];
  std::vector<double> energies;
  // Neighbouring blocks share three quarters of their samples: 22050 samples give two blocks,
  // ending at 17640 and 22050.
  for (std::size_t end = kBlock; end <= squares.size(); end += kStep) {
    double sum = 0;
    for (std::size_t i = end - kBlock; i < end; ++i) sum += squares[i];
    energies.push_back(sum / kBlock);
  }
  return energies;
}

// Averages energies rather than decibels. Gives 0 when no block reaches `threshold`, and 0 has no
// logarithm, so LoudnessOf() tests for it after the first pass.
double GatedMean(const std::vector<double>& energies, double threshold) {
  double sum = 0;
  int count = 0;
  for (const double energy : energies) {
    if (energy <= 0 || LufsOf(energy) < threshold) continue;
    sum += energy;
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

}  // namespace

Biquad Biquad::HighPass(double hertz, double q) {
  const double w = 2 * std::numbers::pi * hertz / kSampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  const double c = std::cos(w);
  return Biquad({.b0 = (1 + c) / 2 / a0,
                 .b1 = -(1 + c) / a0,
                 .b2 = (1 + c) / 2 / a0,
                 .a1 = -2 * c / a0,
                 .a2 = (1 - alpha) / a0});
}

Biquad Biquad::LowPass(double hertz, double q) {
  const double w = 2 * std::numbers::pi * hertz / kSampleRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  const double c = std::cos(w);
  return Biquad({.b0 = (1 - c) / 2 / a0,
                 .b1 = (1 - c) / a0,
                 .b2 = (1 - c) / 2 / a0,
                 .a1 = -2 * c / a0,
                 .a2 = (1 - alpha) / a0});
}

double Biquad::operator()(double input) {
  const double output =
      c_.b0 * input + c_.b1 * input1_ + c_.b2 * input2_ - c_.a1 * output1_ - c_.a2 * output2_;
  // Each exchange stores the newest value and hands the one it replaces down to the older slot;
  // `output` must be worked out before either.
  input2_ = std::exchange(input1_, input);
  output2_ = std::exchange(output1_, output);
  return output;
}

float LoudnessOf(std::span<const float> samples, Listener listener) {
  std::vector<Biquad> chain{HighShelf(), Biquad::HighPass(38.13547087602444, 0.5003270373238773)};
  if (listener == Listener::kPhoneSpeaker) {
    // Each of the two falls 12 dB an octave, and in series their slopes add up.
    chain.insert(chain.begin(), {Biquad::HighPass(400), Biquad::HighPass(400)});
  }
  std::vector<double> weighted(samples.begin(), samples.end());
  for (Biquad& filter : chain) {
    for (double& sample : weighted) sample = filter(sample);
  }
  const std::vector<double> energies = BlockEnergies(weighted);
  const double ungated = GatedMean(energies, kSilence);
  if (ungated <= 0) return static_cast<float>(kSilence);
  // An ungated loudness of -20 puts the gate at -30, while one of -65 leaves it at -70. The
  // loudest block is never below the mean, so this pass keeps at least one.
  const double gated = GatedMean(energies, std::max(kSilence, LufsOf(ungated) + kRelativeGate));
  return static_cast<float>(LufsOf(gated));
}

}  // namespace rimguard
