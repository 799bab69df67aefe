/*
 * Builds the container the social tests run in and ties it to the database and sync signals of the
 * base fixture. Because the container is given those same signal objects, a dispatch by the
 * synchronisation or by a test reaches the models it makes. Listeners then record starts,
 * completions, verifications and score updates for the tests to check. The social sync itself is
 * made separately and wired by hand, once a test has its settings in place.
 */
#include "online/social/SocialFixture.h"

#include "kernel/tasks/RoutineFactory.h"
#include "meta/Registry.h"
#include "online/SocialBindings.h"

namespace onlinetest {

SocialFixture::SocialFixture() {
    context.emplace(meta::Registry::Global());
    auto& in = context->Injection();
    in.Bind<data::IGameDB>().ToValue(static_cast<data::IGameDB*>(db.get())).CrossContext();
    in.Bind<data::SyncStatesSignal>().ToValue(sync.syncStatesSignal).CrossContext();
    in.Bind<data::SyncSharedStateSignal>().ToValue(sync.syncSharedStateSignal).CrossContext();
    in.Bind<data::SyncConfigsSignal>().ToValue(sync.syncConfigsSignal).CrossContext();
    in.Bind<data::GeneralParameterConfigModel>().ToSingleton().CrossContext();
    online::BindSocialService(*context);
    online::BindSocialNetworkService(*context);
    online::BindSocialStateModel(in);
    online::BindRelationshipModels(in);
    socialState = in.GetShared<online::SocialStateModel>();
    in.GetInstance<online::SocialSyncStartedSignal>()->AddListener([this] { ++socialStarts; });
    in.GetInstance<online::SocialSyncCompletedSignal>()->AddListener(
        [this] { ++socialCompletions; });
    in.GetInstance<online::SocialNetworkServerVerificationCompleteSignal>()->AddListener(
        [this](online::SocialNetwork network) { verifications.push_back(network); });
    in.GetInstance<online::RelationshipsScoresUpdateSignal>()->AddListener(
        [this](const std::set<std::string>& ids) {
            scoreUpdates.push_back(ids);
            // Both listeners write to the same list, so a test can see whether the table signal or
            // the score signal came first.
            order.push_back("scores");
        });
    sync.syncSharedStateSignal->AddListener([this](data::SyncNames) { order.push_back("table"); });
}

SocialFixture::~SocialFixture() {
    // The social sync goes first because it holds models from the container and plain pointers to
    // the base fixture's database and sync. The base members are destroyed after this body, so
    // they outlive everything released here.
    social.reset();
    socialState.reset();
    context.reset();
}

void SocialFixture::MakeSocialSync() {
    auto& in = context->Injection();
    social = std::make_unique<online::SocialSync>();
    social->socialStateModel = socialState;
    social->gameDB = db.get();
    // Points to the base fixture's `sync` without owning it; the empty owner means that no release
    // will delete it.
    social->modelSyncService =
        std::shared_ptr<online::ModelSyncService>(std::shared_ptr<void>(), &sync);
    social->handleSocialServerVerificationSignal =
        in.GetShared<online::SocialNetworkServerVerificationCompleteSignal>();
    social->socialSyncCompletedSignal = in.GetShared<online::SocialSyncCompletedSignal>();
    social->socialSyncStartedSignal = in.GetShared<online::SocialSyncStartedSignal>();
    social->relationshipScoreStateModel = in.GetShared<online::RelationshipScoreStateModel>();
    social->generalParameterConfigModel = in.GetShared<data::GeneralParameterConfigModel>();
    social->relationshipsScoresUpdateSignal =
        in.GetShared<online::RelationshipsScoresUpdateSignal>();
    social->syncSharedStateSignal = sync.syncSharedStateSignal;
    social->syncStatesSignal = sync.syncStatesSignal;
    // Comes after the assignments above, so that the sync starts with all its members set.
    social->Init(kernel::RoutineFactory::Instance());
    social->Handler().RequestTimeout = 2;
    social->Handler().RequestFailWaitTime = 0.2f;
}

void SocialFixture::ConnectAsPlayerOne() {
    Connect("\"syncType\": \"OnDemand\"", 2);
    // Connecting finishes in the background, so the helper waits for the outcome and then checks
    // that it was a connection. A failed assertion ends this helper only, and the calling test
    // runs on.
    ASSERT_TRUE(RunUntil([&] { return resolved; }));
    ASSERT_EQ(sync.State(), online::SyncLoopState::Connected);
}

int SocialFixture::Requests(const std::string& suffix) const {
    int n = 0;
    for (const auto& request : server.Requests()) {
        // The length is compared first, since with a shorter path the unsigned subtraction would
        // wrap and compare would throw. Each match adds 1: the suffix "/1" counts "/players/1",
        // and an empty suffix counts every request.
        n += request.path.size() >= suffix.size() &&
             request.path.compare(request.path.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    return n;
}

void SocialFixture::StoreSocialState(const std::string& json) {
    // The row has to be written before the signal, as the model reads the table when the signal
    // arrives.
    ASSERT_TRUE(db->SyncState("socialState", json));
    sync.syncStatesSignal->Dispatch(data::SyncNames{"socialState"});
}

}  // namespace onlinetest
