#pragma once

// What the page does for the game. The bodies are in web/bridge.js. Texts that come back are to be
// given to free().
extern "C" {

struct PageLayout {
  // In pixels: the canvas, and what notches and bars take from each of its edges.
  int width, height, left, top, right, bottom;
};

char* PageTuning();
// Null when the key is absent or the storage is blocked.
char* PageStorageGet(const char* key);
// A null text removes the key. False when the storage is full or blocked.
bool PageStorageSet(const char* key, const char* text);
// Gives the canvas as many pixels as it covers.
void PageFitCanvas(PageLayout* layout);
bool PageIsHidden();
bool PageContextIsLost();
// Takes the loading screen away.
void PageShowGame();
void PageVibrate(int pulses, int milliseconds);
void PageOpen(const char* url);

// The sound, on an audio context of the page's own. Times are in samples at `sampleRate`, from
// when the context was opened; doubles carry them whole.
bool PageSoundOpen(int sampleRate);
double PageSoundNow();
void PageSoundQueue(double start, const float* samples, int count);
void PageSoundDrop(double start);
void PageSoundFade(float volume, bool paused);
}
