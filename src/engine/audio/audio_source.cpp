/*
 * Passes a sound to the world's shared mixer, announced on creation and started by Play().
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/world.h"

namespace rimguard {

void AudioSource::Play() const { world().Shared<Mixer>().Play(sound, volume); }

void AudioSource::OnCreate() { world().Shared<Mixer>().Expect(sound); }

}  // namespace rimguard
