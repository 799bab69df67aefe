#pragma once
// The name entry of the running event: with the internet reachable and a valid name, stores the
// name in the player's social state and registers for the event (the registration request
// carries the stored name). A name is trimmed, holds no control characters nor rich-text tags,
// and counts 1 to 99 characters (not bytes); the server checks it again. Anything else does
// nothing and shows nothing. Started without a running event, it warns and does nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/events/EventSystemService.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "kernel/interfaces/IPlayerIdentity.h"
#include "presentation/views/MainView.h"

namespace economy {

class EventPlayerNameView : public presentation::MainView {
public:
    static constexpr std::size_t kMaxNameCharacters = 99;

    eng::Ref<eng::Text> nameTextInput;  // the one-line input's text

    template <class V>
    void Fields(V& v) {
        v("nameTextInput", nameTextInput);
    }

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(eventSystemService);
        in(networkCheck);
        in(socialStateModel);
    }

    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<kernel::INetworkStatus> networkCheck;
    std::shared_ptr<kernel::IPlayerNameStore> socialStateModel;

    void OnCreated() override;
    void OnStarted() override;
    // The confirm button's action.
    void OnClick();

    // The name to store: trimmed; nothing when it is not one.
    static std::optional<std::string> ValidName(const std::string& text);

private:
    std::vector<EventConfigData> availableEvents_;
    std::optional<EventConfigData> event_;
};

}  // namespace economy
