/*
 * Posts notifications at once, at a given moment or repeatedly, and withdraws them by number. The
 * caller picks the id when posting or scheduling, and no method returns one, so it must remember
 * the id to cancel or hide a single notification later. Start-up goes through Initialize, whose
 * bool the caller can test, since this interface is not an IService.
 */
#pragma once
// Device notifications of the publisher's services.
#include <string>

#include "kernel/interfaces/ILocalNotificationServices.h"

namespace kernel {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual bool IsInitialised() const = 0;
    virtual bool Initialize() = 0;
    virtual void PostNotification(const std::string& title, const std::string& text, int id,
                                  const std::string& notificationProfile) = 0;
    virtual void ScheduleNotification(DateTime triggerDateTime, const std::string& title,
                                      const std::string& text, int id,
                                      const std::string& notificationProfile) = 0;
    // The interval is in whole seconds: 86400 with a first trigger on Monday at 09:00 gives
    // Tuesday at 09:00 next.
    virtual void ScheduleNotificationRepeating(DateTime firstTriggerDateTime, int intervalSeconds,
                                               const std::string& title, const std::string& text,
                                               int id, const std::string& notificationProfile) = 0;
    virtual bool NotificationsEnabled() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void HideNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void HideAllNotifications() = 0;
    virtual int GetBadge() const = 0;
    virtual void SetBadge(int badgeNumber) = 0;
};

}  // namespace kernel
