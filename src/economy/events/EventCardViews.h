#pragma once
// The two event cards: EventAvailableView for the event that is running (its banner and prize
// picture), EventCurentView for the event the player takes part in (its banner). Each reads the
// event lists once, when it is made or starts; a card started without its event or registration
// warns and shows nothing. A picture request without a texture leaves the image as it was.
#include <memory>
#include <optional>
#include <vector>

#include "economy/events/EventSystemService.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "kernel/interfaces/IRemoteImages.h"
#include "kernel/services/ServiceRef.h"
#include "kernel/ticker/TickerService.h"
#include "presentation/views/MainView.h"

namespace economy {

// Shows the picture of a request in the image once the request is done, when it produced one.
eng::Routine ShowRemoteImage(std::shared_ptr<const kernel::RemoteImageRequest> request,
                             eng::Ref<eng::Image> image);

class EventAvailableView : public presentation::MainView {
public:
    eng::Ref<eng::Image> bannerImage;
    eng::Ref<eng::Image> prizeImage;
    eng::Ref<eng::Text> eventCounter;  // for the scene's own use

    template <class V>
    void Fields(V& v) {
        v("bannerImage", bannerImage);
        v("prizeImage", prizeImage);
        v("eventCounter", eventCounter);
    }

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(eventSystemService);
        in(eventConfigModel);
        in(remoteImageService);
        in.Optional(modalityManager);
        in.Optional(tickerService);
        in.Optional(networkCheck);
        in.Optional(serverTime);
    }

    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<EventConfigModel> eventConfigModel;
    std::shared_ptr<kernel::IRemoteImages> remoteImageService;
    // Given to the card for a game's own card; this one does not use them.
    kernel::ServiceRef<kernel::IModalityManager> modalityManager;
    std::shared_ptr<kernel::TickerService> tickerService;
    std::shared_ptr<kernel::INetworkStatus> networkCheck;
    std::shared_ptr<kernel::IGameClock> serverTime;

    void OnStarted() override;
    // The hook of a game's own card; the name entry is the view that registers.
    virtual void RegisterToEvent() {}

    const std::optional<EventConfigData>& Event() const { return event_; }

private:
    std::optional<EventConfigData> event_;
};

class EventCurentView : public presentation::MainView {
public:
    eng::Ref<eng::Image> bannerImage;
    eng::Ref<eng::Text> eventCounter;  // for the scene's own use

    template <class V>
    void Fields(V& v) {
        v("bannerImage", bannerImage);
        v("eventCounter", eventCounter);
    }

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(eventSystemService);
        in(remoteImageService);
        in.Optional(modalityManager);
    }

    std::shared_ptr<EventSystemService> eventSystemService;
    std::shared_ptr<kernel::IRemoteImages> remoteImageService;
    kernel::ServiceRef<kernel::IModalityManager> modalityManager;  // given to the card; not used

    void OnCreated() override;
    void OnStarted() override;
    // Gathers the registered event's levels; which one to open is the game's choice.
    void Go();

    const std::optional<EventStateData>& Registration() const { return registration_; }
    // What the last Go gathered.
    const std::vector<std::string>& Levels() const { return levels_; }

private:
    std::vector<EventStateData> currentEvents_;
    std::vector<EventConfigData> availableEvents_;
    std::optional<EventStateData> registration_;
    std::optional<EventConfigData> event_;
    std::vector<std::string> levels_;
};

}  // namespace economy
