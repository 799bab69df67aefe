#pragma once
// Received notifications, both cross-context singletons of the main context. This build has no
// notification back end, so nothing sends them yet; listeners may subscribe all the same.
#include <vector>

#include "platform/ioc/Signal.h"
#include "publishing/services/NotificationData.h"

namespace publishing {

// The player opened the game through a notification.
class NotificationClickedSignal : public ioc::Signal<NotificationData> {};
// Notifications arrived while the game ran.
class NotificationsReceivedSignal : public ioc::Signal<std::vector<NotificationData>> {};

}  // namespace publishing
