#include "game/shell/r_manager.h"

namespace rimguard {

void RManager::OnStart() {
  const Ref<RManager> self = this;
  services().review.RequestFlow([self](bool succeeded) {
    // Once the scene has changed, the prompt would interrupt the next level.
    if (succeeded && self) self->services().review.LaunchFlow([](bool /*succeeded*/) {});
  });
}

}  // namespace rimguard
