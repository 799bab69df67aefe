/*
 * Plays the session in a static's initializer, so later calls share one result, a failure
 * included; the folder, declared first, outlives it.
 */
#include "PlayedSession.h"

#include "SessionRun.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"

namespace e2e {

const PlayedSession& DesktopSession() {
    static const eng::test::TempFolder folder("glimmer-session");
    static const PlayedSession session = [] {
        const eng::test::ConsoleCapture quiet;
        PlayedSession played{folder / "data", {}};
        played.failure = PlaySession(played.data);
        return played;
    }();
    return session;
}

}  // namespace e2e
