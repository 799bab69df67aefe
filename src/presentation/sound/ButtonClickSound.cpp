/*
 * Lets the base view finish its creation, then registers lambdas that call the virtual hooks, so
 * subclass overrides receive the clicks.
 */
#include "presentation/sound/ButtonClickSound.h"

#include "presentation/sound/ButtonClickBasicSound.h"

namespace presentation {

void ButtonClickSound::OnCreated() {
    ioc::View::OnCreated();
    AddClickHooks(
        *this, [this] { OnClickButton(); },
        [this](const eng::PointerEvent& e) { OnClickTrigger(e); });
}

}  // namespace presentation
