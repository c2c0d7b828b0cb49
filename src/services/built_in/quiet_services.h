/*
 * Answers the push and store review interfaces without showing anything. Each answer goes through
 * Replies, so callbacks run from Deliver() and not inside the call that asked for them.
 */
#pragma once

#include <string>

#include "services/built_in/replies.h"
#include "services/device.h"
#include "services/push_notifications.h"

namespace rimguard {

// Shows no prompt, and answers that permission was declined.
class DecliningPush final : public PushNotifications {
 public:
  explicit DecliningPush(Replies& replies) : replies_(replies) {}

  void Initialize(std::string_view /*appId*/) override {}
  void PromptForPermission(std::function<void(bool answered)> done) override {
    replies_.Post([this, done = std::move(done)] {
      if (onPermissionChanged) onPermissionChanged(PushPermission::kDenied);
      // True although permission was denied: it says that the prompt worked, not what the player
      // chose.
      done(true);
    });
  }
  std::string UserId() const override { return ""; }

 private:
  // Not owned, so it must outlive this object.
  Replies& replies_;
};

// Shows no prompt, and answers that all went well.
class SilentReview final : public StoreReview {
 public:
  explicit SilentReview(Replies& replies) : replies_(replies) {}

  void RequestFlow(Done done) override { Succeed(std::move(done)); }
  void LaunchFlow(Done done) override { Succeed(std::move(done)); }

 private:
  void Succeed(Done done) {
    replies_.Post([done = std::move(done)] { done(true); });
  }

  Replies& replies_;
};

}  // namespace rimguard
