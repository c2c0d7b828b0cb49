/*
 * Builds a cheer and a groan from many voices at scattered pitches. The voices are first rendered
 * on a track of their own, then passed with breath noise through three filters that shape the
 * vowel. The cheer lays claps and a whistle over that. Both tracks run 0.3 s past their shout,
 * which leaves time for the echoes of the room, added last.
 */
#include <array>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace rimguard::sounds {
namespace {

constexpr int kVoices = 16;

// Many throats on one vowel.
struct Shout {
  float seconds = 0;
  float lowestHertz = 0;
  float highestHertz = 0;
  // Each voice's pitch is multiplied by these at its start, its peak and its end.
  std::array<float, 3> contour{};
  // The resonances that make the vowel.
  std::array<float, 3> formants{};
  float breath = 0;
};

// Runs straight from start to peak over the first fifth, then straight to the end. For the groan
// at 0.6 of its length: 1.15 + (0.6 - 1.15) * 0.4 / 0.8 = 0.875.
float PitchFactor(const Shout& shout, float fraction) {
  constexpr float kPeak = 0.2F;
  const auto [start, peak, end] = shout.contour;
  return fraction < kPeak ? start + (peak - start) * fraction / kPeak
                          : peak + (end - peak) * (fraction - kPeak) / (1 - kPeak);
}

void AddShout(Track& track, const Shout& shout) {
  Random random(7);
  Track throats(shout.seconds);
  for (int i = 0; i < kVoices; ++i) {
    const float start = random.Range(0, 0.16F);
    const float length = (shout.seconds - start) * random.Range(0.7F, 1);
    const float pitch = random.Range(shout.lowestHertz, shout.highestHertz);
    throats.Add(start, length, [&, throat = Oscillator(), wander = 0.0F](float t) mutable {
      // Takes a tiny step towards a new random value each time, so the pitch drifts slowly by a
      // percent or two instead of jittering.
      wander += 0.0012F * (random.Range(-1, 1) - wander);
      const float hertz = pitch * (PitchFactor(shout, t / length) + wander);
      return throat.Saw(hertz) * Held(t, length, 0.14F, length * 0.65F);
    });
  }
  // Finish() brings the voices to a set loudness, so the breath keeps its proportion to them
  // whatever kVoices is.
  const Samples voices = throats.Finish();
  std::array<Filter, 3> mouth;
  std::size_t index = 0;
  // Takes one voice sample per call, so this layer must not outlast the throats track, or index
  // would run past the end of voices.
  track.Add(0, shout.seconds, [&](float t) {
    const float air = shout.breath * Held(t, shout.seconds, 0.2F, shout.seconds * 0.7F);
    const float source = voices[index++] + air * random.Range(-1, 1);
    return mouth[0].BandPass(source, shout.formants[0], 3) +
           0.8F * mouth[1].BandPass(source, shout.formants[1], 4) +
           0.35F * mouth[2].BandPass(source, shout.formants[2], 5);
  });
}

void AddApplause(Track& track, float seconds) {
  Random random(11);
  for (int i = 0; i < 90; ++i) {
    const float start = random.Range(0.1F, seconds);
    const float hertz = random.Range(1100, 2800);
    // The clap's start is looked up in the envelope of the whole applause: of 1.9 s, a clap at
    // 1.425 s gets half its level.
    const float level = random.Range(0.3F, 0.9F) * Held(start, seconds, 0.3F, seconds / 2);
    track.Add(start, 0.045F, [&, hands = Filter()](float t) mutable {
      return level * hands.BandPass(random.Range(-1, 1), hertz, 2) * Struck(t, 0.008F);
    });
  }
}

void AddFingerWhistle(Track& track, float start) {
  track.Add(start, 0.5F, [tone = Oscillator()](float t) mutable {
    // This envelope is 0.1 s longer than the note, so the whistle ends while still falling, near
    // 1930 Hz.
    const float hertz = 1700 + 900 * Held(t, 0.6F, 0.12F, 0.3F);
    return 0.05F * tone.Sine(hertz) * Held(t, 0.5F, 0.06F, 0.2F);
  });
}

}  // namespace

Samples CrowdCheer() {
  Track track(2.1F);
  AddShout(track, {.seconds = 1.8F,
                   .lowestHertz = 190,
                   .highestHertz = 480,
                   .contour = {0.8F, 1.15F, 1},
                   .formants = {780, 1650, 2800},
                   .breath = 0.7F});
  AddApplause(track, 1.9F);
  AddFingerWhistle(track, 0.35F);
  track.AddRoom(0.4F);
  return track.Finish();
}

Samples CrowdGroan() {
  Track track(1.7F);
  AddShout(track, {.seconds = 1.4F,
                   .lowestHertz = 150,
                   .highestHertz = 290,
                   .contour = {1.05F, 1.15F, 0.6F},
                   .formants = {480, 820, 2300},
                   .breath = 0.25F});
  track.AddRoom(0.4F);
  return track.Finish();
}

}  // namespace rimguard::sounds
