/*
 * Connects the push service to the analytics. OnCreate installs the callbacks and starts the
 * service, then OnStart asks for permission; what the player does comes back through the callbacks
 * and is logged with the saved level.
 */
#include "game/shell/push_notification_manager.h"

#include <string>

#include "services/build_settings.h"

namespace rimguard {

void PushNotificationManager::OnCreate() {
  object().KeepAcrossScenes();
  const Ref<PushNotificationManager> self = this;
  PushNotifications& push = services().push;
  // The callbacks are set before Initialize, so that nothing reported during start-up is missed.
  // They use self without testing it, which relies on the object being kept across scenes.
  push.onPermissionChanged = [self](PushPermission now) { self->OnPermissionChanged(now); };
  push.onOpened = [self](const Notification& notification) { self->OnOpened(notification); };
  push.Initialize(build_settings::kUseSecondPushAppId ? build_settings::kSecondPushAppId
                                                      : build_settings::kPushAppId);
}

void PushNotificationManager::OnStart() {
  const Ref<PushNotificationManager> self = this;
  services().push.PromptForPermission([self](bool answered) {
    if (answered) self->ReportUserId();
  });
}

void PushNotificationManager::OnPermissionChanged(PushPermission permission) {
  // The player has not decided yet, so there is nothing to log and the sent mark stays unset.
  // Every status other than kAuthorized is counted below as a rejection.
  if (permission == PushPermission::kUndetermined) return;
  const bool accepted = permission == PushPermission::kAuthorized;
  analytics().Event(accepted ? "push_notification_accepted" : "push_notification_rejected",
                    saved().level());
  saved().SetInt(key::kNotificationEventSent, 1);
  saved().Save();
}

void PushNotificationManager::OnOpened(const Notification& notification) {
  analytics().Event("push_notification_tapped", saved().level(),
                    {{"header", notification.title},
                     {"subtitle", notification.subtitle},
                     {"text", notification.body}});
}

void PushNotificationManager::ReportUserId() {
  analytics().Event(std::string(build_settings::kPushUserEventPrefix) + services().push.UserId(),
                    saved().level());
}

}  // namespace rimguard
