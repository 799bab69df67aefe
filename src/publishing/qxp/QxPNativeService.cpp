/*
 * Decides once which implementation a facade gets and fetches its native object on the first call
 * that needs it.
 */
#include "publishing/qxp/QxPNativeService.h"

#include "engine/Console.h"
#include "publishing/qxp/QxPCore.h"

namespace publishing {

QxPNativeService::QxPNativeService(std::string getter, Flag flag, std::string missingError)
    : getter_(std::move(getter)), flag_(flag), missingError_(std::move(missingError)) {}

QxPImplKind QxPNativeService::Kind() {
    if (chosen_) return kind_;
    chosen_ = true;
    const auto included = QxPCore::IncludedServices();
    // Missing settings or a null flag leave the service in; only a flag that is present and false
    // gives Null.
    if (included && flag_ && !((*included).*flag_)) {
        kind_ = QxPImplKind::Null;
    } else {
        kind_ = QxPCore::IsAndroid() ? QxPImplKind::Android : QxPImplKind::Editor;
    }
    return kind_;
}

native::Object QxPNativeService::Service() {
    if (Kind() != QxPImplKind::Android) return {};
    if (!fetched_) {
        // Marked before the fetch, so a missing object is logged once and not asked for again.
        fetched_ = true;
        service_ = QxPCore::GetServiceJavaObject(getter_);
        if (!service_) eng::Console::LogError(missingError_);
    }
    return service_;
}

}  // namespace publishing
