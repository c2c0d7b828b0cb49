#include "app/application.h"

#include <algorithm>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "content/panels/advert_card.h"
#include "content/scenes/scenes.h"
#include "game/common/game.h"

namespace rimguard {
namespace {

// Each scene builds and frees meshes and painted textures of hundreds of kilobytes. Left to itself,
// glibc raises the size from which it maps a block of its own to the largest block freed, and then
// keeps such blocks in the heap, where the holes between the blocks that stay keep pages resident:
// the memory would creep up level after level. A fixed size gives each large block back when it is
// freed. Below it stay blocks such as a body's vertices while it is built, which a frame fills
// faster from the heap than from freshly mapped pages.
void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  constexpr int kLargeBlockBytes = 512 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

Application::Application(const Host& host)
    : preferences_(host.save),
      events_(replies_, host.events),
      services_{.preferences = preferences_,
                .tuningSource = host.tuning,
                .calendar = host.calendar,
                .adverts = adverts_,
                .analytics = events_,
                .attribution = events_,
                .revenue = events_,
                .push = push_,
                .review = review_,
                .haptics = host.haptics,
                .links = host.links} {
  KeepLargeBlocksOutOfTheHeap();
  RemoteVariables tuning;
  tuning.SetRemoteVariables(services_.tuningSource);
  world_.Install<Game>(services_, std::move(tuning));
  AddAdvertCard(world_, adverts_);
  AddScenes(world_);
  world_.LoadScene(0);
  world_.FinishLoading();
  preferences_.EndFrame(0);
}

void Application::Tick(double realSeconds) {
  adverts_.Update(std::min(realSeconds, Clock::kLongestFrame));
  // Under an advert's card no time passes, but the card still needs its frames to take presses.
  const bool underAdvert = adverts_.showing() != StandInAdverts::Showing::kNothing;
  world_.Tick(underAdvert ? 0 : realSeconds);
  replies_.Deliver();
  // An advert that this frame dismissed, or that a script cuts short, ends with it.
  adverts_.Update(0);
  preferences_.EndFrame(realSeconds);
}

}  // namespace rimguard
