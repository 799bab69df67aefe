/*
 * Queues permission requests, hands the front one to a Java object as text and routes the answer
 * back to whoever asked. RequestPermissions validates and appends; Finish, reached either from a
 * matching answer or from the timeout routine, removes the front request, reports its result and
 * moves on to the next. The front of queue_ stands for the request now with the native side, so
 * both paths check it before they call Finish. A derived class has to call MakeNativeObject first,
 * because Ready turns every call away until native_ is set.
 */
#include "publishing/permissions/AndroidPermissionsBridge.h"

#include "engine/Console.h"
#include "engine/Routine.h"
#include "kernel/tasks/RoutineFactory.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/permissions/PermissionRequestResult.h"
#include "publishing/qxp/QxPCore.h"

namespace publishing {

namespace {
// {"A", "B"} becomes "A;B". The separator is added only once something has been written, which
// works because RequestPermissions lets no empty name through.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ";") + name;
    return joined;
}
}  // namespace

bool AndroidPermissionsBridge::MakeNativeObject(const native::ObjectPtr& receiver) {
    const native::Object activity = QxPCore::GetCurrentActivity();
    if (!activity) {
        eng::Console::LogError(std::string(tag_) + ": failed to get activity java object.");
        return false;
    }
    if (!receiver) {
        eng::Console::LogError(std::string(tag_) + ": failed to create delegate java object.");
        return false;
    }
    native_ = native::Class(native::kPermissionsClass).New(activity.Ptr(), receiver);
    if (!native_) {
        eng::Console::LogError(std::string(tag_) + ": was not able to initiate java object.");
        return false;
    }
    return true;
}

// The native calls test this first with &&, so without a Java object they log and return false
// instead of calling through an empty native_.
bool AndroidPermissionsBridge::Ready(const char* what) const {
    if (native_) return true;
    eng::Console::LogError(std::string(tag_) + "::" + what + ": java object is not initiated.");
    return false;
}

bool AndroidPermissionsBridge::CheckSelfPermission(const std::string& name) {
    return Ready("CheckSelfPermission") && native_.Call<bool>("checkSelfPermission", name);
}

bool AndroidPermissionsBridge::ShouldShowRequestPermissionRationale(const std::string& name) {
    return Ready("ShouldShowRequestPermissionRationale") &&
           native_.Call<bool>("shouldShowRequestPermissionRationale", name);
}

bool AndroidPermissionsBridge::RequestPermissions(const std::vector<std::string>& names,
                                                  ResultHandler onAnswer) {
    if (!Ready("RequestPermissions")) return false;
    if (names.empty()) {
        eng::Console::LogError(std::string(tag_) + "::RequestPermissions: no permission named.");
        return false;
    }
    // The whole list is checked before anything is queued. A ';' inside a name would split it in
    // two in the joined text, and the answer could then no longer equal the names kept here.
    for (const std::string& name : names) {
        if (name.empty() || name.find(';') != std::string::npos) {
            eng::Console::LogError(std::string(tag_) +
                                   "::RequestPermissions: a permission name is empty or holds "
                                   "';'; nothing was sent.");
            return false;
        }
    }
    // Ids start at 1 and grow with each accepted request, so the timeout routine can tell its own
    // request from a later one with the same names.
    queue_.push_back({++lastId_, names, std::move(onAnswer)});
    if (queue_.size() == 1) SendFront();
    return true;
}

void AndroidPermissionsBridge::SendFront() {
    if (queue_.empty()) return;
    const int id = queue_.front().id;
    native_.Call("requestPermissions", Joined(queue_.front().names));
    // Real time: a paused game (time scale 0) still gets its answer or its refusal.
    kernel::RoutineFactory::Instance().StartRoutine([](AndroidPermissionsBridge* self,
                                                       int request) -> eng::Routine {
        // The bridge and the id are passed as parameters rather than captured: a coroutine keeps
        // copies of its parameters, while captures would die with the temporary lambda.
        co_yield eng::RealSeconds{kAnswerTimeout};
        // If request 1 was answered after 10 s and request 2 is now in front, the routine of
        // request 1 wakes at 60 s, sees id 2 and ends without touching it.
        if (self->queue_.empty() || self->queue_.front().id != request) co_return;
        eng::Console::LogWarning(std::string(self->tag_) +
                                 ": no answer to a permission request in 60 s; taken as refused.");
        // A copy is needed, since Finish moves the front request out of the queue and a reference
        // to its names would not survive that.
        const std::vector<std::string> names = self->queue_.front().names;
        self->Finish(names, std::vector<bool>(names.size(), false));
    }(this, id));
}

void AndroidPermissionsBridge::OnAnswerText(const std::string& text) {
    std::vector<std::string> permissions;
    std::vector<bool> granted;
    PermissionRequestResult::Parse(text, permissions, granted);
    OnAnswer(permissions, granted);
}

void AndroidPermissionsBridge::OnAnswer(const std::vector<std::string>& permissions,
                                        const std::vector<bool>& granted) {
    if (queue_.empty()) {
        eng::Console::LogWarning(std::string(tag_) +
                                 ": a permission answer came with no request waiting; dropped.");
        return;
    }
    // The comparison covers order as well as content: an answer for {"B", "A"} does not match a
    // request for {"A", "B"}. A dropped answer leaves the front request waiting for a matching one
    // or for its timeout.
    if (permissions != queue_.front().names) {
        eng::Console::LogWarning(std::string(tag_) +
                                 ": a permission answer names another request; dropped.");
        return;
    }
    Finish(permissions, granted);
}

void AndroidPermissionsBridge::Finish(const std::vector<std::string>& permissions,
                                      const std::vector<bool>& granted) {
    // Moving the request into a local keeps its handler alive after the pop. The request's own
    // handler hears the result before the event's subscribers do.
    Request done = std::move(queue_.front());
    queue_.pop_front();
    if (done.onAnswer) done.onAnswer(permissions, granted);
    OnRequestPermissionsResultEvent.Raise(permissions, granted);
    SendFront();
}

}  // namespace publishing
