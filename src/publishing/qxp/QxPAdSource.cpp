/*
 * Shows ads through whichever implementation native_ reports and tells the caller how each ended.
 * Show stores a continuation and OnClosed runs it.
 */
#include "publishing/qxp/QxPAdSource.h"

#include "engine/SceneObject.h"
#include "publishing/qxp/QxPCore.h"

namespace publishing {

// native_ reads names_, since the parameter has been moved from; names_ must therefore be declared
// first.
QxPAdSource::QxPAdSource(Names names)
    : names_(std::move(names)),
      native_(names_.getter, names_.flag,
              names_.facade + "::AndroidImpl: failed to get native instance.") {}

bool QxPAdSource::Show(const std::string& location, Continuation continuation) {
    pending_ = std::move(continuation);
    bool shown = false;
    switch (native_.Kind()) {
        case QxPImplKind::Null:
            break;
        case QxPImplKind::Android:
            shown = native_.Call<bool>(names_.show, location);
            break;
        case QxPImplKind::Editor:
            // A simulated ad closes at once, through the receivers as a real one would.
            QxPCore::PluginsObject().SendMessage(names_.closed, names_.editorCloseText);
            return true;
    }
    // An ad that was not shown will send no close message, so the continuation is run here with
    // false.
    if (!shown) OnClosed(false);
    return shown;
}

bool QxPAdSource::IsReady() {
    switch (native_.Kind()) {
        case QxPImplKind::Null:
            return false;
        case QxPImplKind::Android:
            return native_.Call<bool>(names_.isReady);
        case QxPImplKind::Editor:
            return true;
    }
    return false;
}

void QxPAdSource::OnClosed(bool result) {
    // pending_ is emptied before the call, so the continuation can start another Show without its
    // new continuation being wiped.
    Continuation run = std::move(pending_);
    pending_ = nullptr;
    if (run) run(result);
}

}  // namespace publishing
