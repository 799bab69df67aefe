#pragma once
// The runtime-permission bridges. `AndroidPermissionsWrapper` hears its answers through the
// publishing event hub ("OnPermissionsRequestResult"); `NoYOXAAndroidPermissionsWrapper`, which
// the game's first scene uses, through a delegate of its own that the native side calls. Each
// exists once per run, made on first use.
#include <memory>
#include <string>

#include "platform/native/NativeBridge.h"
#include "publishing/permissions/AndroidPermissionsBridge.h"

namespace publishing {

class AndroidPermissionsWrapper : public AndroidPermissionsBridge {
public:
    // Always an instance; without a native object its calls are refused and logged.
    static AndroidPermissionsWrapper& Instance();
    // The hub's delivery of a native answer.
    void PassOnRequestPermissionsResult(const std::vector<std::string>& permissions,
                                        const std::vector<bool>& granted) {
        OnAnswer(permissions, granted);
    }

    AndroidPermissionsWrapper();
};

class NoYOXAAndroidPermissionsWrapper;

// The native side's receiver for `NoYOXAAndroidPermissionsWrapper`: a proxy of the native
// delegate interface whose "onRequestPermissionsResult" hands the text straight to its bridge.
class NoYOXAAndroidPermissionsWrapperDelegate {
public:
    explicit NoYOXAAndroidPermissionsWrapperDelegate(NoYOXAAndroidPermissionsWrapper& bridge);
    ~NoYOXAAndroidPermissionsWrapperDelegate();
    NoYOXAAndroidPermissionsWrapperDelegate(const NoYOXAAndroidPermissionsWrapperDelegate&) =
        delete;
    NoYOXAAndroidPermissionsWrapperDelegate& operator=(
        const NoYOXAAndroidPermissionsWrapperDelegate&) = delete;

    void onRequestPermissionsResult(const std::string& message);
    const native::ObjectPtr& Proxy() const { return proxy_; }

private:
    NoYOXAAndroidPermissionsWrapper& bridge_;
    native::ObjectPtr proxy_;
};

class NoYOXAAndroidPermissionsWrapper : public AndroidPermissionsBridge {
public:
    // Null when the native permissions object cannot be made; the next call tries again.
    // Owned by this class's static slot, until the program ends.
    static NoYOXAAndroidPermissionsWrapper* Instance();

    NoYOXAAndroidPermissionsWrapper();

private:
    friend class NoYOXAAndroidPermissionsWrapperDelegate;
    void OnRequestPermissionsResult(const std::string& message) { OnAnswerText(message); }
    bool Made() const { return HasNativeObject(); }

    std::unique_ptr<NoYOXAAndroidPermissionsWrapperDelegate> delegate_;
};

}  // namespace publishing
