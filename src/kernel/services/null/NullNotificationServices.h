/*
 * Offers one service that remembers notifications and one that does not. NullNotifications
 * collects what Schedule receives and shows it through Pending, while NullNotificationService
 * keeps just an enabled flag and takes its initialiser from NullService. Neither has a timer, so
 * the scheduled time triggers nothing.
 */
#pragma once
// Notifications that are recorded or only logged, never posted.
#include "kernel/interfaces/INotificationService.h"
#include "kernel/services/null/NullService.h"

namespace kernel {

class NullNotifications : public ILocalNotificationServices {
public:
    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override;
    std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title,
                                                    const std::string& body,
                                                    const std::string& image,
                                                    DateTime time) override;
    // Every notification scheduled so far; the list is never emptied.
    std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const override {
        return _pending;
    }

private:
    std::vector<std::shared_ptr<ILocalGameNotifiation>> _pending;
};

class NullNotificationService : public NullService, public INotificationService {
public:
    // True from construction on, so callers that test this first need not call Initialize, which
    // only logs and changes no state.
    bool IsInitialised() const override { return true; }
    bool Initialize() override;
    void PostNotification(const std::string&, const std::string&, int, const std::string&) override;
    void ScheduleNotification(DateTime, const std::string&, const std::string&, int,
                              const std::string&) override;
    void ScheduleNotificationRepeating(DateTime, int, const std::string&, const std::string&, int,
                                       const std::string&) override;
    bool NotificationsEnabled() const override { return notificationsEnabled; }
    void SetNotificationsEnabled(bool enabled) override { notificationsEnabled = enabled; }
    void CancelNotification(int id) override;
    void HideNotification(int id) override;
    void CancelAllNotifications() override;
    void HideAllNotifications() override;
    // SetBadge discards its value, so after SetBadge(3) this still gives 0.
    int GetBadge() const override { return 0; }
    void SetBadge(int) override {}

    // Only stored and read back: the posting and scheduling methods do not consult it, so they log
    // the same lines when it is false.
    bool notificationsEnabled = true;
};

}  // namespace kernel
