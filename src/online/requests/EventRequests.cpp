/*
 * Prepares one connection handler per live-event request, then hands it to a coroutine that runs
 * the exchange and passes the outcome to the callback.
 */
#include "online/requests/EventRequests.h"

namespace online {

eng::Routine EventRequests::Send(Request request, std::string eventId, Callback callback) {
    auto handler = std::make_shared<ConnectionHandler>();
    handler->Init(gameDB, routineFactory.Get());
    if (socialStateModel) handler->socialPlayerName = socialStateModel->PlayerNameReader();
    if (eventStandings) {
        // Captures its own shared pointer to the standings, not this object; bucket and score are
        // read when the handler asks, not here.
        handler->eventStanding = [standings = eventStandings](const std::string& id) {
            return std::pair<int32_t, int32_t>{standings->GetPlayerBucket(id),
                                               standings->GetEventScore(id)};
        };
    }
    // The cast carries the number over unchanged, so both enums must number their requests alike.
    return Exchange(std::move(handler), static_cast<ConnectionHandler::RequestType>(request),
                    std::move(eventId), std::move(callback));
}

// Static, with parameters taken by value: the coroutine frame owns the handler until the exchange
// ends.
eng::Routine EventRequests::Exchange(std::shared_ptr<ConnectionHandler> handler,
                                     ConnectionHandler::RequestType type, std::string eventId,
                                     Callback callback) {
    // Made outside the co_yield: GCC 12 mishandles temporaries there.
    eng::Routine request = handler->SendRequest(
        type,
        [callback](ConnectionHandler::RequestResult result, const std::string& answer) {
            callback({static_cast<int32_t>(result), ConnectionHandler::ResultName(result)}, answer);
        },
        std::move(eventId), SocialConnectData{}, std::string());
    co_yield std::move(request);
}

}  // namespace online
