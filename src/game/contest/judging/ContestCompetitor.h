#pragma once
// The contestants board of a show. At the start it introduces the show's contestants (the
// player's card among two to four); at the end it shows the judges' stars (a regular show) or
// the votes (an elimination show or a photo contest), decides who fails and who wins, and
// reports the outcome through ContestSaveSingal before its animations. The board saves nothing.
//
// The result routines run on the caller's own behaviour (the board is hidden after its
// introduction, and a hidden board starts no routine). A failed star result and every vote
// result end by destroying the board, so a result routine leaves its outcome (true when the player
// failed) in the caller's `failed` as soon as it is decided, for the caller to read when the
// routine has ended; ContestSaveSingal carries it too, for the board's other listeners.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/contest/judging/CompetitorItem.h"
#include "game/contest/judging/CompetitorMove.h"
#include "game/core/GameBackView.h"
#include "game/core/GameRoleModule.h"
#include "game/core/rules/GLDContestShowJudgeResult.h"
#include "game/core/rules/GLDContestShowVoteResult.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class ContestCompetitor : public GameBackView {
public:
    static constexpr const char* kTemplatePath = "contest_competitor";
    // Card 2 of the template is always the player's.
    static constexpr std::size_t kMainCard = 2;

    eng::Ref<kit::QuibUINormalButton> m_ButtonNext;
    eng::Ref<kit::QuibUINormalButton> m_ButtonComplete;
    eng::Ref<eng::SceneObject> m_Tittle;
    eng::Ref<eng::SceneObject> m_TittleOne;
    eng::Ref<eng::SceneObject> m_Medal;
    std::vector<eng::Ref<CompetitorItem>> m_CompetitorArray;
    std::vector<eng::Ref<CompetitorMove>> m_MoveArray;
    std::vector<eng::Ref<CompetitorMove>> m_SpecialMoveArray;
    std::function<void()> OnComplete;
    std::shared_ptr<GameRoleModule> roleModule;
    // Set by the scene directly before a result.
    std::optional<GLDContestShowJudgeResult> m_JudgeResult;
    std::optional<GLDContestShowVoteResult> m_VoteResult;

    template <class V>
    void Fields(V& v) {
        v("m_ButtonNext", m_ButtonNext);
        v("m_ButtonComplete", m_ButtonComplete);
        v("m_Tittle", m_Tittle);
        v("m_TittleOne", m_TittleOne);
        v("m_Medal", m_Medal);
        v("m_CompetitorArray", m_CompetitorArray);
        v("m_MoveArray", m_MoveArray);
        v("m_SpecialMoveArray", m_SpecialMoveArray);
    }
    template <class I>
    void Inject(I& in) {
        GameBackView::Inject(in);
        in(roleModule);
    }

    // The board from its template under parent, placed at the parent's origin; null without it.
    // Owned by the world, under parent.
    static ContestCompetitor* Create(eng::SceneObject* parent);

    // Builds the board; before anything else.
    void Init(bool eliminationMode);

    // The introduction; ends (or is skipped) with ContestStepSingal(Competitor).
    eng::Routine ShowRole();
    void StartShow();
    eng::Routine ShowUI();
    // Ends the introduction at once.
    void PlayNext();

    void SetJudgeResult(const GLDContestShowJudgeResult& result) { m_JudgeResult = result; }
    void SetVoteResult(const GLDContestShowVoteResult& result) { m_VoteResult = result; }
    // `failed` belongs to the caller and outlives the routine.
    eng::Routine PlayResultStar(std::optional<bool>& failed);
    eng::Routine PlayResultScore(std::optional<bool>& failed);
    bool IsFailed() const { return m_IsFailed; }

    // Answers DeviceCheckFPSSingal once two seconds have passed: more than 15 frames a second.
    static eng::Routine CheckDevice();

    // The board as built and decided, for the scene and its tests.
    const std::vector<eng::Ref<CompetitorItem>>& ShowList() const { return m_ShowList; }
    const std::vector<int32_t>& SortList() const { return m_SortList; }
    // These are owned by the world; null once gone.
    CompetitorItem* MainItem() const { return m_MainItem.Get(); }
    CompetitorItem* FailItem() const { return m_FailItem.Get(); }
    CompetitorItem* WinItem() const { return m_WinItem.Get(); }
    bool FadeOutEnable() const { return m_FadeOutEnable; }
    bool InShow() const { return m_InShow; }
    int ShowCount() const { return m_ShowCount; }

protected:
    void OnDestroyed() override;
    bool OnBackButtonPress() override;

private:
    void SetStar();
    std::vector<int32_t> GetStars() const;
    bool GetPlayFadeoutEnable() const;
    eng::Routine PlayStar();
    eng::Routine PlayScore(std::optional<bool>& failed);
    std::vector<int32_t> GetScores() const;
    eng::Routine PlayMedal();
    std::vector<int32_t> GetSortList() const;

    // Titles and buttons hidden, every card back at its seat's hide position and shown.
    void PrepareResult(bool votes);
    void ClickNext(kit::QuibUINormalButton&) { PlayNext(); }
    void ClickComplete(kit::QuibUINormalButton&);
    // Owned by the world; null out of range or once gone.
    CompetitorItem* Card(std::size_t position) const;

    std::vector<eng::Ref<CompetitorItem>> m_ShowList;
    std::vector<int32_t> m_SortList;
    bool m_EliminationMode = false;
    eng::Ref<CompetitorItem> m_MainItem;
    eng::Ref<CompetitorItem> m_FailItem;
    eng::Ref<CompetitorItem> m_WinItem;
    bool m_IsFailed = false;
    int m_ShowCount = 0;
    bool m_InShow = false;
    bool m_FadeOutEnable = false;
    int nextClick_ = -1;
    int completeClick_ = -1;
};

}  // namespace game
