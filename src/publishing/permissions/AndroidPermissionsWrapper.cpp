/*
 * Builds the two permission bridges on first use and connects each to its source of answers.
 * AndroidPermissionsWrapper gives the Java object a native delegate as receiver, while
 * NoYOXAAndroidPermissionsWrapper gives it a proxy whose callback runs through the delegate to
 * OnAnswerText. Both are kept in one Bridges record taken from RunState.
 */
#include "publishing/permissions/AndroidPermissionsWrapper.h"

#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
struct Bridges {
    std::unique_ptr<AndroidPermissionsWrapper> yoxa;
    std::unique_ptr<NoYOXAAndroidPermissionsWrapper> noYoxa;
};
Bridges& S() { return RunState<Bridges>(); }
}  // namespace

AndroidPermissionsWrapper::AndroidPermissionsWrapper()
    : AndroidPermissionsBridge("AndroidPermissionsWrapper") {
    // A failure here is only logged. The instance still exists, and its base class then refuses
    // each call because native_ is empty.
    MakeNativeObject(native::Class(native::kPermissionsEngineDelegateClass).New().Ptr());
}

AndroidPermissionsWrapper& AndroidPermissionsWrapper::Instance() {
    auto& slot = S().yoxa;
    if (!slot) slot = std::make_unique<AndroidPermissionsWrapper>();
    return *slot;
}

NoYOXAAndroidPermissionsWrapperDelegate::NoYOXAAndroidPermissionsWrapperDelegate(
    NoYOXAAndroidPermissionsWrapper& bridge)
    : bridge_(bridge), proxy_(native::MakeProxy(native::kPermissionsDelegateInterface)) {
    // A call without arguments is passed on as empty text, which parses to no names; since a
    // queued request has at least one name, such an answer is dropped.
    proxy_->Define("onRequestPermissionsResult", [this](const native::Args& args) -> native::Value {
        onRequestPermissionsResult(args.empty() ? std::string()
                                                : native::ValueAs<std::string>(args[0]));
        return {};
    });
    native::Runtime::Current().OfferProxy(proxy_);
}

NoYOXAAndroidPermissionsWrapperDelegate::~NoYOXAAndroidPermissionsWrapperDelegate() {
    // The runtime may outlive this delegate (or already be gone): the proxy stops reaching it.
    proxy_->Define("onRequestPermissionsResult",
                   [](const native::Args&) -> native::Value { return {}; });
}

void NoYOXAAndroidPermissionsWrapperDelegate::onRequestPermissionsResult(
    const std::string& message) {
    bridge_.OnRequestPermissionsResult(message);
}

// The delegate is made in the initialiser list because the constructor body needs its proxy as the
// receiver. It only stores the reference to this half-built bridge.
NoYOXAAndroidPermissionsWrapper::NoYOXAAndroidPermissionsWrapper()
    : AndroidPermissionsBridge("NoYOXAAndroidPermissionsWrapper"),
      delegate_(std::make_unique<NoYOXAAndroidPermissionsWrapperDelegate>(*this)) {
    MakeNativeObject(delegate_->Proxy());
}

NoYOXAAndroidPermissionsWrapper* NoYOXAAndroidPermissionsWrapper::Instance() {
    auto& slot = S().noYoxa;
    if (!slot) slot = std::make_unique<NoYOXAAndroidPermissionsWrapper>();
    // An instance without a native object is destroyed at once, so the slot holds only usable
    // bridges and a later call starts afresh.
    if (!slot->Made()) {
        slot.reset();
        return nullptr;
    }
    return slot.get();
}

}  // namespace publishing
