/*
 * Adds the sound bindings the popups need to the contest fixture, and clicks buttons by
 * dispatching the kit's click signal directly, without pointer input. Both Click overloads hand
 * ClickFirst a match that checks UseButtonID first, so a key never finds a button that goes by its
 * id, nor an id one that goes by its key.
 */
#include "game/core/flows/PopupFixture.h"

#include <functional>

#include "kit/core/KitSignals.h"
#include "kit/core/QuibRoot.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {

namespace {

bool ClickFirst(eng::SceneObject& root,
                const std::function<bool(const kit::QuibUINormalButton&)>& match) {
    for (kit::QuibUINormalButton* button :
         root.GetComponentsInChildren<kit::QuibUINormalButton>(true)) {
        if (!match(*button)) continue;
        kit::QuibRoot::GetInstance<kit::QuibUIButtonClickSignal>()->Dispatch(button);
        return true;
    }
    return false;
}

}  // namespace

void PopupFixture::SetUp() {
    // The base set-up comes first, because the bindings below go into the injection binder of
    // Main().
    ContestFixture::SetUp();
    ioc::InjectionBinder& shared = Main().Injection();
    shared.Bind<presentation::SoundManagerReadySignal>().ToSingleton().CrossContext();
    shared.Bind<presentation::SoundManager>().ToSingleton().CrossContext();
}

bool PopupFixture::Click(eng::SceneObject& root, std::string_view key) {
    return ClickFirst(root, [key](const kit::QuibUINormalButton& button) {
        return !button.UseButtonID() && button.ButtonKey() == key;
    });
}

bool PopupFixture::Click(eng::SceneObject& root, kit::QuibUIButtonID id) {
    return ClickFirst(root, [id](const kit::QuibUINormalButton& button) {
        return button.UseButtonID() && button.ButtonID() == id;
    });
}

}  // namespace game::test
