#include "content/characters/clip_baker.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/characters/stance.h"

namespace rimguard {
namespace {

constexpr float kFramesPerSecond = 30;
// The head and the hands trail the rest, which is what makes a move follow through.
constexpr float kTrailSeconds = 0.045F;

struct Key {
  float seconds = 0;
  Stance stance;
};

// `stance` is what the channels that `values` leaves out keep, unless it names a pose.
Stance ReadStance(const Json& values, const Json& poses, Stance stance) {
  if (const Json& name = Member(values, "pose"); !name.is_null()) {
    stance = ReadStance(poses.at(name.get<std::string>()), poses, {});
  }
  stance.Read(values);
  return values.value("mirror", false) ? stance.Mirrored() : stance;
}

// The keys of one clip, with a smooth curve through them that never overshoots: it comes to rest at
// each extreme, and sweeps through the keys in between.
class Curve {
 public:
  Curve(const Json& definition, const Json& poses, const Clip& clip)
      : seconds_(clip.seconds), looping_(clip.looping) {
    for (const Json& key : definition.at("keys")) {
      keys_.push_back({key.at("t").get<float>(),
                       ReadStance(key, poses, keys_.empty() ? Stance() : keys_.back().stance)});
    }
    if (definition.value("thenMirrored", false)) {
      for (const Key& key : std::vector(keys_)) {
        keys_.push_back({key.seconds + seconds_ / 2, key.stance.Mirrored()});
      }
    }
    if (looping_) keys_.push_back({seconds_, keys_.front().stance});
  }

  Vec4 At(int channel, float time) const {
    time = looping_ ? std::fmod(time + seconds_, seconds_) : std::max(time, 0.0F);
    int key = 0;
    while (key < last() && keys_[key + 1].seconds <= time) ++key;
    if (key == last()) return Value(channel, key);

    const float span = keys_[key + 1].seconds - keys_[key].seconds;
    const float t = (time - keys_[key].seconds) / span;
    const Vec4 bulge = Tangent(channel, key) * (1 - t) - Tangent(channel, key + 1) * t;
    return glm::mix(Value(channel, key), Value(channel, key + 1), t * t * (3 - 2 * t)) +
           bulge * (span * t * (1 - t));
  }

 private:
  int last() const { return static_cast<int>(keys_.size()) - 1; }
  Vec4 Value(int channel, int key) const { return keys_[key].stance.channels[channel]; }

  Vec4 SlopeAfter(int channel, int key) const {
    if (looping_) key = (key + last()) % last();
    if (key < 0 || key >= last()) return Vec4(0);
    return (Value(channel, key + 1) - Value(channel, key)) /
           (keys_[key + 1].seconds - keys_[key].seconds);
  }

  // The harmonic mean of the slopes on both sides, or flat where they disagree.
  Vec4 Tangent(int channel, int key) const {
    const Vec4 before = SlopeAfter(channel, key - 1);
    const Vec4 after = SlopeAfter(channel, key);
    Vec4 tangent(0);
    for (int i = 0; i < 4; ++i) {
      if (before[i] * after[i] > 0) tangent[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return tangent;
  }

  float seconds_;
  bool looping_;
  std::vector<Key> keys_;
};

Stance StanceAt(const Curve& curve, float time) {
  Stance stance;
  for (int channel = 0; channel < Stance::kChannelCount; ++channel) {
    const bool trails =
        channel == Stance::kHead || channel == Stance::kRightHand || channel == Stance::kLeftHand;
    stance.channels[channel] = curve.At(channel, trails ? time - kTrailSeconds : time);
  }
  return stance;
}

}  // namespace

Clip BakeClip(const Json& definition, const Json& poses) {
  Clip clip{.seconds = definition.at("seconds").get<float>(),
            .looping = definition.value("loop", false)};
  const Curve curve(definition, poses, clip);
  const int steps = static_cast<int>(std::ceil(clip.seconds * kFramesPerSecond));
  for (int step = 0; step <= steps; ++step) {
    const float time = clip.seconds * static_cast<float>(step) / static_cast<float>(steps);
    clip.frames.push_back(StanceAt(curve, time).Solve());
  }
  for (const Json& event : Member(definition, "events")) {
    clip.events.push_back({event.at("t").get<float>(), event.at("name").get<std::string>()});
  }
  return clip;
}

}  // namespace rimguard
