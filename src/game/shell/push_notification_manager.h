#pragma once

#include "game/common/game_component.h"

namespace rimguard {

// Asks for permission to send notifications, and reports what the player does with them. It keeps
// its object across scenes, so it belongs in a scene that is loaded only once.
class PushNotificationManager final : public GameComponent {
 private:
  void OnCreate() override;
  void OnStart() override;

  void OnPermissionChanged(PushPermission permission);
  void OnOpened(const Notification& notification);
  void ReportUserId();
};

}  // namespace rimguard
