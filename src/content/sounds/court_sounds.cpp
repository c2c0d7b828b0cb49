/*
 * Synthesizes the sounds of play from noise bursts, ringing tones and thumps that drop in pitch.
 * Each sound opens a Track of fixed length, adds layers at their start times in seconds, then the
 * room if it has one, and returns Finish(). The room echoes what the track holds at that moment,
 * so the layers go in first. Finish() levels the whole mix, so the levels here only weigh the
 * layers against one another.
 */
#include <cmath>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace rimguard::sounds {
namespace {

struct Thump {
  float fromHertz = 0;
  float toHertz = 0;
  float decay = 0;
  float level = 1;
};

// Overdriven, so that a phone's speaker, which has no bass, still conveys it.
void AddThump(Track& track, float start, Thump thump) {
  // After seven decays Struck() is down to e^-7, about 0.001, so the layer can stop there without
  // a click.
  track.Add(start, thump.decay * 7, [thump, body = Oscillator()](float t) mutable {
    const float wave = body.Sine(Glide(t, thump.fromHertz, thump.toHertz, 0.03F));
    return thump.level * std::tanh(2.5F * wave * Struck(t, thump.decay));
  });
}

// A burst of noise around one pitch.
void AddSmack(Track& track, float start, float hertz, float decay, float level) {
  track.Add(start, decay * 7, [=, noise = Noise(3), band = Filter()](float t) mutable {
    return level * band.BandPass(noise(), hertz, 1.2F) * Struck(t, decay);
  });
}

void AddRing(Track& track, float start, float hertz, float decay, float level) {
  track.Add(start, decay * 7, [=, tone = Oscillator()](float t) mutable {
    return level * tone.Sine(hertz) * Struck(t, decay);
  });
}

// Two chambers beat against each other while the pea rattles between them.
void AddBlast(Track& track, float start, float length) {
  Oscillator low;
  Oscillator high;
  Oscillator pea;
  Noise breath(1);
  Filter band;
  // Borrows the oscillators and filter above by reference, so the track has to run this before the
  // function returns.
  track.Add(start, length, [&](float t) {
    const float rattle = pea.Sine(38);
    const float hertz = Glide(t, 2350, 2750, 0.015F) + 90 * rattle;
    const float tone = low.Sine(hertz) + 0.5F * high.Sine(hertz * 1.09F);
    const float air = band.BandPass(breath(), hertz, 3);
    return (tone * (0.75F + 0.25F * rattle) + 0.9F * air) * Held(t, length, 0.012F, 0.04F);
  });
}

}  // namespace

Samples Whistle() {
  Track track(0.85F);
  AddBlast(track, 0, 0.12F);
  AddBlast(track, 0.17F, 0.42F);
  track.AddRoom(0.15F);
  return track.Finish();
}

Samples Swish() {
  Track track(0.5F);
  Noise noise(2);
  Filter band;
  Oscillator cords;
  // Attack and release, 0.05 + 0.36 s, nearly fill the 0.42 s, so the rush has barely peaked when
  // it starts to fade.
  track.Add(0, 0.42F, [&](float t) {
    const float rustle = 0.8F + 0.2F * cords.Sine(Glide(t, 90, 40, 0.15F));
    const float rush = band.BandPass(noise(), Glide(t, 6000, 2200, 0.16F), 2.2F);
    return rush * rustle * Held(t, 0.42F, 0.05F, 0.36F);
  });
  // The net snaps back.
  AddSmack(track, 0.13F, 1500, 0.018F, 0.6F);
  return track.Finish();
}

Samples Block() {
  Track track(0.5F);
  AddSmack(track, 0, 2400, 0.022F, 4);
  AddSmack(track, 0.004F, 1000, 0.035F, 3);
  AddThump(track, 0, {.fromHertz = 420, .toHertz = 170, .decay = 0.04F, .level = 0.7F});
  // The air in the ball.
  AddRing(track, 0, 940, 0.07F, 0.22F);
  AddRing(track, 0, 1490, 0.05F, 0.14F);
  track.AddRoom(0.2F);
  return track.Finish();
}

Samples Dunk() {
  Track track(1.1F);
  AddThump(track, 0, {.fromHertz = 260, .toHertz = 62, .decay = 0.09F, .level = 0.45F});
  AddSmack(track, 0, 1300, 0.05F, 4);
  // The rim clangs, and rattles on its spring.
  float level = 0.6F;
  // The gaps shrink from 0.09 to 0.06 s while the level falls by 0.6 each time: 0.6, 0.36, 0.22,
  // 0.13, 0.08.
  for (const float start : {0.0F, 0.09F, 0.17F, 0.24F, 0.3F}) {
    for (const float hertz : {318.0F, 547.0F, 873.0F, 1391.0F, 2210.0F}) {
      // Higher partials die sooner: 318 Hz decays in 0.112 s, 2210 Hz in 0.043 s. The last 318 Hz
      // ring ends at 0.3 + 7 * 0.112 = 1.085 s, just inside the 1.1 s track.
      AddRing(track, start, hertz, 2 / std::sqrt(hertz), level);
    }
    AddSmack(track, start, 3200, 0.012F, 3 * level);
    level *= 0.6F;
  }
  track.AddRoom(0.25F);
  return track.Finish();
}

Samples BodyCollision() {
  Track track(0.45F);
  AddThump(track, 0, {.fromHertz = 300, .toHertz = 110, .decay = 0.05F, .level = 0.3F});
  AddSmack(track, 0, 700, 0.035F, 3);
  // Skin and kit slap together.
  AddSmack(track, 0.002F, 1700, 0.012F, 2.5F);
  AddThump(track, 0.11F, {.fromHertz = 210, .toHertz = 90, .decay = 0.035F, .level = 0.2F});
  AddSmack(track, 0.11F, 520, 0.03F, 2.5F);
  AddSmack(track, 0.112F, 1300, 0.01F, 1.5F);
  return track.Finish();
}

}  // namespace rimguard::sounds
