#pragma once
// The live-event requests of the game server for the economy: each request gets a connection
// handler of its own, held for as long as its routine runs, so requests that overlap never share
// an outcome or an answer text. The registration carries the player's name from the social state;
// the leaderboards carry the player's bucket and score from the economy's event standings.
#include <memory>
#include <string>

#include "data/db/IGameDB.h"
#include "kernel/interfaces/IEventRequests.h"
#include "kernel/services/ServiceRef.h"
#include "online/connection/ConnectionHandler.h"
#include "online/social/SocialStateModel.h"

namespace kernel {
class IRoutineFactory;
}

namespace online {

class EventRequests : public kernel::IEventRequests {
public:
    template <class I>
    void Inject(I& in) {
        in(gameDB);
        in(routineFactory);
        in.Optional(socialStateModel);
        in.Optional(eventStandings);
    }

    [[nodiscard]] eng::Routine Send(Request request, std::string eventId,
                                    Callback callback) override;

    data::IGameDB* gameDB = nullptr;
    kernel::ServiceRef<kernel::IRoutineFactory> routineFactory;
    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<kernel::IEventStandings> eventStandings;

private:
    static eng::Routine Exchange(std::shared_ptr<ConnectionHandler> handler,
                                 ConnectionHandler::RequestType type, std::string eventId,
                                 Callback callback);
};

}  // namespace online
