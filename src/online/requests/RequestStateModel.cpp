/*
 * Keeps the friend requests by reading and rewriting records of the inherited list
 * _sharedStateItems. Lookups go through Find or its logging form, and changes are made on a copy
 * that SaveRecord stores. Creation saves one record per receiver in a single batch and notifies
 * the receivers only once that batch has closed well. After a sync, rows with unknown values are
 * removed before the requests still waiting for this player are collected and signalled.
 */
#include "online/requests/RequestStateModel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "data/models/SaveBatch.h"
#include "engine/Console.h"
#include "engine/Random.h"
#include "online/sync/ServerTime.h"

namespace online {

namespace {
// Draws of the random part before a counter is added, so that ids stay distinct even when one
// second holds more requests of a type than the random part has values.
constexpr int kRandomDraws = 64;
}  // namespace

// Empty without a player service; comparisons with it then match only records whose player id is
// empty too.
std::string RequestStateModel::MyId() const {
    return playerInfoService ? playerInfoService->PlayerId() : std::string();
}

// The pointer leads into the list itself, so it holds only until the list changes. Copy the record
// before saving or filtering.
const RequestStateData* RequestStateModel::Find(const std::string& id) const {
    for (const auto& item : _sharedStateItems) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

const RequestStateData* RequestStateModel::FindLogged(const std::string& id) const {
    const auto* found = Find(id);
    if (!found) {
        eng::Console::LogError("RequestStateModel: RequestStateData for ID: " + id +
                               " is does not exist!");
    }
    return found;
}

bool RequestStateModel::RequestExists(const std::string& id) const {
    return FindLogged(id) != nullptr;
}

// Counts only Sent requests addressed to this player; marking one as Received takes it out of the
// count.
int32_t RequestStateModel::NewRequestsCount() const {
    const std::string me = MyId();
    return static_cast<int32_t>(
        std::count_if(_sharedStateItems.begin(), _sharedStateItems.end(), [&](const auto& item) {
            return item.status == RequestStatus::Sent && item.receiver == me;
        }));
}

std::optional<RequestStateData> RequestStateModel::GetAppRequestData(const std::string& id) const {
    const auto* found = FindLogged(id);
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<std::string> RequestStateModel::GetSender(const std::string& id) const {
    const auto* found = FindLogged(id);
    return found ? std::optional(found->sender) : std::nullopt;
}

std::optional<std::string> RequestStateModel::GetReceiver(const std::string& id) const {
    const auto* found = FindLogged(id);
    return found ? std::optional(found->receiver) : std::nullopt;
}

std::optional<std::string> RequestStateModel::GetType(const std::string& id) const {
    const auto* found = FindLogged(id);
    return found ? std::optional(RequestTypeName(found->type)) : std::nullopt;
}

// A missing record also reads as Expired, so the answer alone does not prove that the record
// exists.
RequestStatus RequestStateModel::GetStatus(const std::string& id) const {
    const auto* found = FindLogged(id);
    return found ? found->status : RequestStatus::Expired;
}

std::optional<std::string> RequestStateModel::GetCreateDate(const std::string& id) const {
    const auto* found = FindLogged(id);
    return found ? std::optional(found->createDate) : std::nullopt;
}

RequestType RequestStateModel::GetRequestType(const std::string& id) const {
    for (const auto& item : _sharedStateItems) {
        if (item.sender == id) return item.type;
    }
    (void)FindLogged(id);
    return RequestType::failed;
}

bool RequestStateModel::CheckRequestStatus(const std::string& id, RequestStatus status) const {
    const auto* found = FindLogged(id);
    return !found || found->status == status;
}

// Direction matters: a request from receiver to sender does not count. Claimed and Expired ones
// are closed and do not block a new request.
bool RequestStateModel::IsOpen(const std::vector<RequestStateData>& records,
                               const std::string& sender, const std::string& receiver,
                               RequestType type) {
    return std::any_of(records.begin(), records.end(), [&](const RequestStateData& item) {
        return item.sender == sender && item.type == type && item.receiver == receiver &&
               (item.status == RequestStatus::Sent || item.status == RequestStatus::Received);
    });
}

bool RequestStateModel::HasOpenRequest(const std::string& receiver, RequestType type) const {
    return IsOpen(_sharedStateItems, MyId(), receiver, type);
}

// A gift made at 15:04:05 UTC on 31 January 2024 gets "20240131_150405_gift_" and a three-digit
// number.
std::string RequestStateModel::NewRequestId(RequestType type) const {
    using namespace std::chrono;
    const auto utc = ServerTime::ToUtc(serverTime->GetLocalTime());
    // Rounds down to midnight, so the remainder below is the time of day and never negative.
    const auto day = floor<days>(utc);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(utc - day)};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u_%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    const std::string base = std::string(stamp) + "_" + RequestTypeName(type) + "_";
    for (int draw = 0;; ++draw) {
        std::string id = base + std::to_string(eng::Random::Range(100, 999));
        // Draws 0 to 63 use the plain number. From the 65th on the counter is added, as in "_64",
        // and since it keeps growing the loop ends even when every plain number is taken.
        if (draw >= kRandomDraws) id += "_" + std::to_string(draw);
        // Uses Find, not FindLogged: a free id is the wanted result here and must not be logged as
        // an error.
        if (!Find(id)) return id;
    }
}

bool RequestStateModel::SaveRecord(const RequestStateData& record) {
    // The result is kept before the filtering, which runs whether or not the save succeeded.
    const bool saved = Save(record);
    DropUnknownRows();
    return saved;
}

// Returns whether the whole batch was stored, not whether anyone was notified. With no receivers
// no record is made, but the later steps still run with an empty recipient text.
bool RequestStateModel::CreateAppRequest(const std::vector<std::string>& receiverIds,
                                         RequestType type) {
    std::string recepients;
    int recepientCount = 0;
    // The requests of one send are written together, in one transaction.
    data::SaveBatch batch(*_gameDB);
    for (const auto& receiverId : receiverIds) {
        RequestStateData record;
        record.id = NewRequestId(type);
        record.sender = MyId();
        record.receiver = receiverId;
        record.requestNetworkId = socialNetworkService ? socialNetworkService->UserId() : "";
        record.type = type;
        record.status = RequestStatus::Sent;
        record.createDate = ServerTime::ToIsoText(ServerTime::ToUtc(serverTime->GetLocalTime()));
        // A receiver without a friend record or network account gets no notification.
        const std::string networkId =
            relationshipStateModel ? relationshipStateModel->GetFriendFBNetworkId(receiverId) : "";
        if (!networkId.empty()) {
            // The counter is tested before it is raised, so the first entry gets no comma: network
            // ids 11, none and 22 give "11,22" and a count of 2.
            recepients += (recepientCount++ ? "," : "") + networkId;
        }
        eng::Console::Log("RequestStateModel - AppReques of type " + RequestTypeName(type) +
                          " is sent from: *** to: ***");
        (void)SaveRecord(record);
    }
    // Close alone decides the outcome, as the results of the single saves are dropped. Returning
    // here keeps friends from being told of requests that were not stored.
    if (!batch.Close()) {
        eng::Console::LogError("RequestStateModel - the requests could not be saved");
        return false;
    }
    eng::Console::Log(std::to_string(recepientCount));
    SendFBNotification(type, recepients);
    return true;
}

void RequestStateModel::SendFBNotification(RequestType type, const std::string& recepients) {
    struct Texts {
        const char* message;
        const char* defaultMessage;
        const char* title;
        const char* defaultTitle;
    };
    // These values stay for failed, which has no texts of its own: null keys make read return the
    // empty fallback.
    Texts texts{nullptr, "", nullptr, ""};
    switch (type) {
        case RequestType::invite:
            texts = {InviteMessage, "Invite friends to play together!", InviteTitle,
                     "Invite friends"};
            break;
        case RequestType::gift:
            texts = {SendGiftMessage, "Send gift to friends!", SendGiftTitle, "Send gift"};
            break;
        case RequestType::askFor:
            texts = {AskForHelpMessage, "Ask your friends for lives!", AskForHelpTitle,
                     "Ask friends"};
            break;
        case RequestType::failed:
            break;
    }
    // The key names a general parameter that replaces the built-in text; without a key or a config
    // model the built-in text is used.
    const auto read = [&](const char* key, const char* fallback) {
        return key && generalParameterConfigModel
                   ? generalParameterConfigModel->GetString(key, fallback)
                   : std::string(fallback);
    };
    if (!socialNetworkService) return;
    socialNetworkService->FacebookNotificationRequest(read(texts.message, texts.defaultMessage),
                                                      read(texts.title, texts.defaultTitle), "",
                                                      recepients);
}

// False means either no such record or a failed save. The old status is not checked, so any change
// is accepted.
bool RequestStateModel::UpdateAppRequestStatus(const std::string& id, RequestStatus newStatus) {
    const auto* found = FindLogged(id);
    if (!found) return false;
    // A copy, because found points into the list that the save works on.
    RequestStateData record = *found;
    record.status = newStatus;
    eng::Console::Log("RequestStateModel - AppRequest status update sent to: " + id +
                      ". New status: " + RequestStatusName(newStatus));
    return SaveRecord(record);
}

// Like UpdateAppRequestStatus but without a result: a missing record shows only in the log.
void RequestStateModel::SetStatus(const std::string& id, RequestStatus status) {
    const auto* found = FindLogged(id);
    if (!found) return;
    RequestStateData record = *found;
    record.status = status;
    (void)SaveRecord(record);
}

void RequestStateModel::MarkReceivedRequest(const std::string& id) {
    SetStatus(id, RequestStatus::Received);
}

void RequestStateModel::ClaimReceivedRequest(const std::string& id) {
    SetStatus(id, RequestStatus::Claimed);
}

// Not a pure query: a true answer also stores the Expired status. A missing record, a missing
// limit or an unreadable date all answer false.
bool RequestStateModel::HasRequestExpired(const std::string& id) {
    const auto* found = FindLogged(id);
    if (!found) return false;
    const int32_t limit =
        generalParameterConfigModel ? generalParameterConfigModel->GetInt(kExpirationTime, 0) : 0;
    if (limit <= 0) return false;  // no limit set: requests never expire
    const auto created = ServerTime::ToLocal(found->createDate);
    if (!created) {
        eng::Console::LogWarning("RequestStateModel - request " + id +
                                 " has an unreadable createDate: " + found->createDate);
        return false;
    }
    // Both times are on the local scale, so their difference is the real age; 90 minutes become
    // 1.5 hours. A creation date ahead of the clock gives a negative age and does not expire.
    const double ageHours =
        std::chrono::duration<double, std::ratio<3600>>(serverTime->GetLocalTime() - *created)
            .count();
    // The limit itself is still valid: with 48, an age of 48.0 stays open and 48.5 expires.
    if (ageHours <= limit) return false;
    SetStatus(id, RequestStatus::Expired);
    return true;
}

bool RequestStateModel::IsPlayerID(const std::string& friendID) const {
    eng::Console::Log("RequestStateModel - Comparing friendID: *** to playerID: ***! ");
    return friendID == MyId();
}

// Erases from the list in place, so pointers from Find must not be used afterwards.
void RequestStateModel::DropUnknownRows() {
    std::erase_if(_sharedStateItems, [](const RequestStateData& item) {
        if (IsKnown(item.type) && IsKnown(item.status)) return false;
        eng::Console::LogWarning("RequestStateModel - skipping request " + item.id +
                                 " with an unknown type or status");
        return true;
    });
}

bool RequestStateModel::ValidateInit() {
    DropUnknownRows();
    return true;
}

// Filtering comes first, so neither the base class step nor the signal meets a row with unknown
// values.
bool RequestStateModel::ValidateAfterSync() {
    DropUnknownRows();
    SharedStateModel::ValidateAfterSync();
    eng::Console::Log("RequestStateModel: Dispatched RequestReceivedSignal");
    const std::string me = MyId();
    // Ids are gathered before dispatching, so a listener may change statuses without disturbing
    // this loop. A request is announced again after each sync for as long as it stays Sent.
    std::vector<std::string> arrived;  // by request id
    for (const auto& item : _sharedStateItems) {
        if (item.receiver == me && item.status == RequestStatus::Sent) arrived.push_back(item.id);
    }
    if (!arrived.empty() && requestReceivedSignal) requestReceivedSignal->Dispatch(arrived);
    return true;
}

}  // namespace online
