#pragma once
// One facade's implementation, picked on first use and kept for the run: the do-nothing one when
// the included-services settings leave the service out, the Android one (the service object the
// native service manager gives for the facade's getter) on Android and iPhone, else the editor
// one. Calls through a do-nothing or editor implementation, or a missing native object, answer
// the default value.
#include <string>

#include "platform/native/NativeBridge.h"
#include "publishing/qxp/QxPTypes.h"

namespace publishing {

enum class QxPImplKind { Null, Android, Editor };

class QxPNativeService {
public:
    using Flag = bool QxPIncludedServicesScriptableObject::*;

    // `missingError` is logged when the Android side has no object for the getter.
    QxPNativeService(std::string getter, Flag flag, std::string missingError);

    QxPImplKind Kind();
    // The Android service object, fetched once; empty for the other kinds.
    native::Object Service();

    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) {
        return Service().Call<R>(method, std::forward<A>(args)...);
    }

private:
    std::string getter_;
    Flag flag_;
    std::string missingError_;
    bool chosen_ = false;
    QxPImplKind kind_ = QxPImplKind::Null;
    bool fetched_ = false;
    native::Object service_;
};

}  // namespace publishing
