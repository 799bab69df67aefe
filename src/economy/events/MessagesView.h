#pragma once
// The inbox badge: counts the ended live events the player took part in, the new friend
// requests, or both; shows the count and the "arrived" objects when it is above 0, else the
// "none" objects (the count keeps its last text). Refreshed at registration and on each of its
// two signals.
#include <cstdint>
#include <memory>
#include <vector>

#include "economy/EconomySignals.h"
#include "economy/events/EventSystemService.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kernel/interfaces/IFriendRequests.h"
#include "presentation/views/MainView.h"

namespace economy {

class MessagesView : public presentation::MainView {
public:
    enum class MessagesViewCounterType : int32_t { Events = 0, Requests = 1, All = 2 };

    eng::Ref<eng::Text> newCounter;
    MessagesViewCounterType messagesType = MessagesViewCounterType::Events;
    std::vector<eng::Ref<eng::SceneObject>> newMessagesArrivedUI;
    std::vector<eng::Ref<eng::SceneObject>> noNewMessagesUI;

    template <class V>
    void Fields(V& v) {
        v("newCounter", newCounter);
        v("messagesType", messagesType);
        v("newMessagesArrivedUI", newMessagesArrivedUI);
        v("noNewMessagesUI", noNewMessagesUI);
    }

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(eventSystemService);
        in(requestStateModel);
        in(eventEndedSignal_);
        in(requestReceivedSignal_);
    }

    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<kernel::IFriendRequests> requestStateModel;

    void UpdateCounterUI();
    int32_t CalcMessagesCount() const;
    void ShowCircleAndCounter(bool enabled);

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::shared_ptr<EventEndedSignal> eventEndedSignal_;
    std::shared_ptr<kernel::RequestReceivedSignal> requestReceivedSignal_;
};

}  // namespace economy
