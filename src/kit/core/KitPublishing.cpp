/*
 * Looks up a publishing service in the game context on each call and falls back to a shared
 * do-nothing object, so callers always get a usable reference and a binding added later is picked
 * up.
 */
#include "kit/core/KitPublishing.h"

#include "kit/core/QuibRoot.h"

namespace kit {
namespace {

template <class T>
T* Bound() {
    ioc::Context* context = QuibRoot::Context();
    // The binding is checked first, so GetInstance is only asked for a type that is bound.
    if (!context || !context->Injection().GetBinding<T>()) return nullptr;
    return context->Injection().GetInstance<T>();
}

}  // namespace

kernel::IKitAnalytics& KitPublishing::Analytics() {
    static kernel::NullKitAnalytics none;
    kernel::IKitAnalytics* bound = Bound<kernel::IKitAnalytics>();
    return bound ? *bound : none;
}

kernel::IGameMusicPauseNotice& KitPublishing::MusicPause() {
    static kernel::NullGameMusicPauseNotice none;
    kernel::IGameMusicPauseNotice* bound = Bound<kernel::IGameMusicPauseNotice>();
    return bound ? *bound : none;
}

}  // namespace kit
