#pragma once
// What both runtime-permission bridges share: the native permissions object, built with the
// current activity and a receiver of the answers, and its requests. One request is with the
// native side at a time; later ones wait their turn. An answer goes to the request it names;
// one that names another request, or comes with none waiting, is dropped and logged. A request
// unanswered after kAnswerTimeout seconds of real time is answered "all refused", with a warning.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kernel/tasks/Event.h"
#include "platform/native/NativeBridge.h"

namespace publishing {

class AndroidPermissionsBridge {
public:
    using ResultHandler =
        std::function<void(const std::vector<std::string>&, const std::vector<bool>&)>;
    static constexpr float kAnswerTimeout = 60;

    virtual ~AndroidPermissionsBridge() = default;

    [[nodiscard]] bool CheckSelfPermission(const std::string& name);
    [[nodiscard]] bool ShouldShowRequestPermissionRationale(const std::string& name);
    // False, and nothing is sent, without the native object, for an empty list, or when a name is
    // empty or holds ";". `onAnswer` gets this request's answer only.
    bool RequestPermissions(const std::vector<std::string>& names, ResultHandler onAnswer = {});
    bool HasNativeObject() const { return static_cast<bool>(native_); }
    std::size_t WaitingCount() const { return queue_.size(); }

    // Raised once per answered request.
    kernel::Event<std::vector<std::string>, std::vector<bool>> OnRequestPermissionsResultEvent;

protected:
    explicit AndroidPermissionsBridge(const char* tag) : tag_(tag) {}
    // Builds the native permissions object around the receiver; false (logged) when the
    // activity, the receiver or the object cannot be had.
    bool MakeNativeObject(const native::ObjectPtr& receiver);
    // An answer from the native side, as its text or already split.
    void OnAnswerText(const std::string& text);
    void OnAnswer(const std::vector<std::string>& permissions, const std::vector<bool>& granted);

private:
    struct Request {
        int id = 0;
        std::vector<std::string> names;
        ResultHandler onAnswer;
    };
    bool Ready(const char* what) const;
    void SendFront();
    void Finish(const std::vector<std::string>& permissions, const std::vector<bool>& granted);

    const char* tag_;
    native::Object native_;
    std::deque<Request> queue_;
    int lastId_ = 0;
};

}  // namespace publishing
