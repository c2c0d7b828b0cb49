#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rimguard {

enum class PushPermission { kUndetermined, kDenied, kAuthorized };

struct Notification {
  std::string title;
  std::string subtitle;
  std::string body;
};

class PushNotifications {
 public:
  virtual ~PushNotifications() = default;

  // The game sets these, and a service calls those that are set.
  std::function<void(PushPermission)> onPermissionChanged;
  std::function<void(const Notification&)> onOpened;

  virtual void Initialize(std::string_view appId) = 0;
  // `answered` is false when the prompt itself failed.
  virtual void PromptForPermission(std::function<void(bool answered)> done) = 0;
  virtual std::string UserId() const = 0;
};

}  // namespace rimguard
