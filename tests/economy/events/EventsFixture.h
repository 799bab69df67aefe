#pragma once
// Live events on a fixed clock over the economy fixture, with the online services they use
// played by fakes: the game-server requests wait until the test answers them, the player id is
// "7", the network is up unless the test says otherwise, and pictures come from a fake cache.
// Event rows are written before the models load; the events' signals are written down.
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/FixedClock.h"
#include "economy/bindings/EconomyBindings.h"
#include "economy/events/EventSystemService.h"
#include "kernel/interfaces/IFriendRequests.h"
#include "kernel/tasks/IRoutineFactory.h"

namespace economytest {

// Runs a routine to its end at once, ignoring its waits.
struct ImmediateRoutines : kernel::IRoutineFactory {
    eng::RoutineHandle StartRoutine(kernel::RoutineMaker maker) override {
        eng::Routine routine = maker();
        while (routine.MoveNext()) {
        }
        return {};
    }
    eng::RoutineHandle StartRoutine(std::shared_ptr<kernel::IRoutineSource>) override { return {}; }
    eng::RoutineHandle Concat(eng::RoutineHandle, eng::RoutineHandle) override { return {}; }
    eng::RoutineHandle StartWait(std::shared_ptr<kernel::ITask<>>) override { return {}; }
    eng::RoutineHandle StartWait(std::shared_ptr<kernel::ITask<>>, float) override { return {}; }
    eng::RoutineHandle Wait(std::shared_ptr<kernel::ITask<>>) override { return {}; }
    eng::RoutineHandle Wait(std::shared_ptr<kernel::ITask<>>, float) override { return {}; }
};

// Requests wait here until Answer.
struct FakeEventRequests : kernel::IEventRequests {
    struct Sent {
        Request request;
        std::string eventId;
        Callback callback;
    };
    eng::Routine Send(Request request, std::string eventId, Callback callback) override {
        sent.push_back({request, std::move(eventId), std::move(callback)});
        co_return;
    }
    // Answers the oldest request still waiting.
    void Answer(int code, const std::string& text) {
        Sent next = std::move(sent.front());
        sent.erase(sent.begin());
        next.callback({code, code == 200 ? "Ok" : std::to_string(code)}, text);
    }
    std::vector<Sent> sent;
};

struct FakeServerErrors : kernel::IServerErrorHandler {
    void HandleServerError(int32_t result, const std::string& response) override {
        handled.push_back(std::to_string(result) + " " + response);
    }
    std::vector<std::string> handled;
};

struct FakePlayer : kernel::IPlayerIdSource,
                    kernel::INetworkStatus,
                    kernel::IPlayerNameStore,
                    kernel::IFriendRequests {
    std::string PlayerId() const override { return "7"; }
    bool HasInternetConnection() override { return online; }
    void ShowNoConnectionPopup() override {}
    void ShowNoSocialServicePopup() override {}
    bool SetPlayerName(const std::string& name) override {
        names.push_back(name);
        return true;
    }
    int32_t NewRequestsCount() const override { return requests; }
    bool online = true;
    int32_t requests = 0;
    std::vector<std::string> names;
};

// Pictures by address: those the test put in come as textures, the others as none.
struct FakeImages : kernel::IRemoteImages {
    std::shared_ptr<const kernel::RemoteImageRequest> LoadImage(
        const kernel::AssetData& asset) override {
        return LoadImageAt(asset.value);
    }
    std::shared_ptr<const kernel::RemoteImageRequest> LoadImageAt(const std::string& url) override {
        asked.push_back(url);
        const auto it = pictures.find(url);
        return std::make_shared<kernel::FinishedImageRequest>(it == pictures.end() ? nullptr
                                                                                   : it->second);
    }
    std::map<std::string, std::shared_ptr<eng::Texture2D>> pictures;
    std::vector<std::string> asked;
};

class Events : public EconomyFixture {
protected:
    Events();

    // An event row of 2024-03-10 from `start` to `end` ("10:00"); `more` adds JSON members.
    void AddEvent(const std::string& id, const std::string& start, const std::string& end,
                  const std::string& more = "");
    // A registration row, as the server would have stored it.
    void AddRegistration(const std::string& id, int score = 0, bool concluded = false,
                         int bucket = 1);
    void At(const std::string& time) { clock->now = Time(time); }
    LocalDateTime Time(const std::string& time) const {
        return *clock->ParseTime("2024-03-10T" + time + ":00Z");
    }
    // The ids of a list of events or registrations: "A B".
    template <class L>
    static std::string Ids(const L& list) {
        std::string text;
        for (const auto& row : list) text += (text.empty() ? "" : " ") + row.id;
        return text;
    }

    economy::EventSystemService& Service() { return Model<economy::EventSystemService>(); }
    economy::EventStateModel& State() { return Model<economy::EventStateModel>(); }
    economy::EventConfigModel& Config() { return Model<economy::EventConfigModel>(); }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<FakeEventRequests> requests = std::make_shared<FakeEventRequests>();
    std::shared_ptr<FakeServerErrors> errors = std::make_shared<FakeServerErrors>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakeImages> images = std::make_shared<FakeImages>();
    ImmediateRoutines routines;
    std::vector<std::string> ended;
    std::vector<std::string> concluded;
};

}  // namespace economytest
