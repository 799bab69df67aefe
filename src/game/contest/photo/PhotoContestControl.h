#pragma once
// The photo contest's result, made over the cover shoot's preview: the competitors board in
// elimination mode decides by the cover's votes, the outcome is recorded as a vote show's is,
// and the trophy popup, the game-over popup or the map follows. The board's vote result leaves its
// outcome for the result routine, which saves it when it resumes (the board is gone by then); the
// rules state and the role record are written in one transaction.
#include <memory>
#include <optional>

#include "data/db/IGameDB.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/contest/judging/ContestCompetitor.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDContestShowVoteResult.h"
#include "game/core/rules/GLDControl.h"
#include "presentation/views/GameView.h"

namespace game {

class PhotoContestControl : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "contest_photo";
    static constexpr float kGameOverDelaySeconds = 1;

    eng::Ref<eng::SceneObject> m_UIRoot;
    eng::Ref<ContestCompetitor> m_ContestCompetitor;
    bool InFirstFailedGuide = false;
    GLDContestShowVoteResult m_VoteResult;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    eng::Ref<GLDControl> m_GLDConrol;
    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;

    template <class V>
    void Fields(V& v) {
        v("m_UIRoot", m_UIRoot);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_RoleModule);
        in(m_GLDConrol);
        in(gameDB_);
    }

    // From its template under parent, keeping the template's local placement; null without it.
    // Owned by the world, under parent.
    static PhotoContestControl* Create(const GLDContestShowVoteResult& voteResult,
                                       eng::SceneObject* parent);
    void SetVoteResult(const GLDContestShowVoteResult& voteResult) { m_VoteResult = voteResult; }
    static void EnterMap();
    void OnStarted() override;
    // Until the outcome is saved: none; then whether the player lost.
    std::optional<bool> Failed() const { return failed_; }
    // Whether the outcome's records reached the database.
    bool Saved() const { return saved_; }

private:
    eng::Routine ResultRoutine();
    void Save(bool failed);

    std::optional<bool> failed_;
    bool saved_ = false;
};

}  // namespace game
