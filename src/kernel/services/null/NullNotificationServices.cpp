#include "kernel/services/null/NullNotificationServices.h"

#include "engine/Console.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/tasks/RoutineTask.h"

namespace kernel {

// This class does not inherit from NullService, whose GetInitializer is final, so it makes its own
// task from the same routine. Init is static and can therefore be passed without an object.
std::shared_ptr<ITask<>> NullNotifications::GetInitializer(IServiceResolver& resolver) {
    return resolver.TaskFactory().FromEnumerableAction(&NullService::Init);
}

// The list and the caller share one object, so the notification stays alive after the caller lets
// go of it. Nothing is checked or compared: two calls with equal arguments leave two entries, and
// a time already past is accepted.
std::shared_ptr<ILocalGameNotifiation> NullNotifications::Schedule(const std::string& title,
                                                                   const std::string& body,
                                                                   const std::string& image,
                                                                   DateTime time) {
    auto notification = std::make_shared<LocalGameNotification>(title, body, image, time);
    _pending.push_back(notification);
    return notification;
}

bool NullNotificationService::Initialize() {
    eng::Console::Log("Init Notification Service");
    return true;
}

void NullNotificationService::PostNotification(const std::string&, const std::string&, int,
                                               const std::string&) {
    eng::Console::Log("post Notification");
}

void NullNotificationService::ScheduleNotification(DateTime, const std::string&, const std::string&,
                                                   int, const std::string&) {
    eng::Console::Log("schedule Notification");
}

void NullNotificationService::ScheduleNotificationRepeating(DateTime, int, const std::string&,
                                                            const std::string&, int,
                                                            const std::string&) {
    eng::Console::Log("schedule repeating Notification");
}

// The scheduling methods above record no ids, so an id that was never scheduled is logged just
// like any other.
void NullNotificationService::CancelNotification(int id) {
    eng::Console::Log("cancel Notification id: " + std::to_string(id));
}

void NullNotificationService::HideNotification(int id) {
    eng::Console::Log("hide Notification id: " + std::to_string(id));
}

void NullNotificationService::CancelAllNotifications() {
    eng::Console::Log("cancel all Notifications");
}

void NullNotificationService::HideAllNotifications() {
    eng::Console::Log("hide all Notifications");
}

}  // namespace kernel
