/*
 * Plays short melodies from notes given in semitones from middle C, each adding a brass or chime
 * layer to one track. Layers may overlap, as the notes of the winning chord do, and the room
 * follows once all of them are in.
 */
#include <algorithm>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace rimguard::sounds {
namespace {

struct Note {
  float start = 0;
  float length = 0;
  int semitones = 0;
  // The share of its pitch that it loses by its end.
  float droop = 0;
};

// `brightness` is how many overtones get through.
void AddBrass(Track& track, Note note, float brightness, float level) {
  Oscillator reed;
  Oscillator vibrato;
  Filter bell;
  const float pitch = Pitch(note.semitones);
  track.Add(note.start, note.length, [&](float t) {
    // The vibrato grows over the first third of a second, so short notes stay nearly straight.
    const float waver = 0.012F * std::min(t * 3, 1.0F) * vibrato.Sine(6);
    const float hertz = pitch * (1 + waver - note.droop * t / note.length);
    const float opening = Held(t, note.length, 0.06F, note.length / 2);
    // The filter starts to close before the volume falls, so a note darkens towards its end. At
    // brightness 5, semitone 19 (784 Hz) opens to 784 * 6 = 4704 Hz, just under the cap.
    const float cutoff = std::min(pitch * (1 + brightness * opening), 5000.0F);
    return level * bell.LowPass(reed.Saw(hertz), cutoff) *
           Held(t, note.length, 0.015F, note.length / 3);
  });
}

void AddChime(Track& track, float start, int semitones, float level) {
  Oscillator tone;
  Oscillator overtone;
  const float pitch = Pitch(semitones);
  track.Add(start, 0.6F, [&](float t) {
    return level * (tone.Sine(pitch) * Struck(t, 0.11F) +
                    0.35F * overtone.Sine(pitch * 3) * Struck(t, 0.04F));
  });
}

}  // namespace

Samples Win() {
  Track track(1.6F);
  for (const Note note : {Note{0, 0.12F, 7}, Note{0.11F, 0.12F, 12}, Note{0.22F, 0.12F, 16},
                          Note{0.33F, 0.2F, 19}, Note{0.55F, 0.11F, 16}}) {
    AddBrass(track, note, 5, 1);
  }
  for (const int semitones : {0, 12, 16, 19}) AddBrass(track, {0.66F, 0.7F, semitones}, 5, 0.55F);
  float start = 0.66F;
  // The last chime starts at 0.87 s and lasts 0.6 s, so it ends inside the 1.6 s track.
  for (const int semitones : {24, 28, 31, 36}) {
    AddChime(track, start, semitones, 0.3F);
    start += 0.07F;
  }
  track.AddRoom(0.2F);
  return track.Finish();
}

Samples Lose() {
  Track track(1.6F);
  // Falls a semitone at a time, and the last note sags from 247 Hz to 247 * 0.91 = 225 Hz.
  for (const Note note : {Note{0, 0.22F, 2}, Note{0.24F, 0.22F, 1}, Note{0.48F, 0.22F, 0},
                          Note{0.72F, 0.7F, -1, 0.09F}}) {
    AddBrass(track, note, 9, 1);
  }
  track.AddRoom(0.12F);
  return track.Finish();
}

Samples GoodTiming() {
  Track track(0.7F);
  AddChime(track, 0, 23, 0.8F);
  AddChime(track, 0.075F, 28, 1);
  AddChime(track, 0.075F, 35, 0.3F);
  track.AddRoom(0.12F);
  return track.Finish();
}

}  // namespace rimguard::sounds
