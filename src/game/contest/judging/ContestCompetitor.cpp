/*
 * Builds a board of up to four contestant cards, slides them in for the introduction, and later
 * plays a star or vote result on the same cards. Init comes first: it fixes m_ShowList, the cards
 * in play in template order, and positions in that list match up the stars, votes and seats from
 * then on. A result routine prepares the cards, picks m_FailItem and m_WinItem, publishes the
 * outcome, and only then fades the loser and stamps the medal.
 */
#include "game/contest/judging/ContestCompetitor.h"

#include <algorithm>
#include <string>

#include "engine/Console.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/contest/show/ContestSignals.h"
#include "kernel/interfaces/IDebugLog.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/resources/QuibLoad.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
constexpr float kTitleScale = 0.8f;
constexpr float kIntroSeconds = 4;
constexpr int kMaxRivals = 3;
constexpr float kDeviceCheckSeconds = 2;
constexpr float kHighDeviceFps = 15;

eng::Vector3 Uniform(float scale) { return {scale, scale, scale}; }

void SetActive(const eng::Ref<eng::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

template <class T>
void SetActive(const eng::Ref<T>& component, bool on) {
    if (component) component->Owner()->SetActive(on);
}
}  // namespace

ContestCompetitor* ContestCompetitor::Create(eng::SceneObject* parent) {
    return kit::QuibLoad::Instantiate<ContestCompetitor>(kTemplatePath, parent,
                                                         kit::QuibLoad::TransStayOption::Non);
}

CompetitorItem* ContestCompetitor::Card(std::size_t position) const {
    return position < m_ShowList.size() ? m_ShowList[position].Get() : nullptr;
}

void ContestCompetitor::Init(bool eliminationMode) {
    m_EliminationMode = eliminationMode;
    m_ShowList.clear();
    if (m_CompetitorArray.size() <= kMainCard || !m_CompetitorArray[kMainCard]) {
        eng::Console::LogError("ContestCompetitor->Init: the board has no player's card");
        return;
    }
    m_MainItem = m_CompetitorArray[kMainCard];
    m_MainItem->SetMainRole();

    // A negative id marks a handler not yet added, so a repeated Init does not connect the buttons
    // twice. The handlers hold a raw this, which is why OnDestroyed takes them off again.
    if (m_ButtonNext && nextClick_ < 0)
        nextClick_ = m_ButtonNext->AddClickHandler(
            [this](kit::QuibUINormalButton& button) { ClickNext(button); });
    if (m_ButtonComplete && completeClick_ < 0)
        completeClick_ = m_ButtonComplete->AddClickHandler(
            [this](kit::QuibUINormalButton& button) { ClickComplete(button); });

    std::vector<int32_t> rivals;
    if (roleModule) rivals = roleModule->RankData().competitorList;
    if (rivals.size() > static_cast<std::size_t>(kMaxRivals)) {
        eng::Console::LogWarning("ContestCompetitor->Init: " + std::to_string(rivals.size()) +
                                 " rivals drawn, the first three play");
        rivals.resize(kMaxRivals);
    }
    if (rivals.empty() && !eliminationMode)
        eng::Console::LogWarning(
            "ContestCompetitor->Init: no rival drawn, one card keeps its template look");
    // The player plus the rivals, never fewer than two: 0 or 1 rival gives 2, 2 give 3 and 3 give
    // 4. An elimination show has 2 however many were drawn.
    m_ShowCount = eliminationMode ? 2 : std::max<int>(static_cast<int>(rivals.size()), 1) + 1;

    // Cards not in play are removed; a two-card board is rival first, player second.
    std::vector<std::size_t> inPlay;
    // Index 2, the player's card, is in each set. With four cards the player stands at position 2
    // and the rivals at 0, 1 and 3.
    if (m_ShowCount == 2)
        inPlay = {1, 2};
    else if (m_ShowCount == 3)
        inPlay = {0, 1, 2};
    else
        inPlay = {0, 1, 2, 3};
    for (std::size_t i = 0; i < m_CompetitorArray.size(); ++i) {
        CompetitorItem* card = m_CompetitorArray[i].Get();
        if (!card) continue;
        if (std::ranges::find(inPlay, i) != inPlay.end())
            m_ShowList.push_back(card);
        else
            eng::SceneObject::Destroy(card->Owner());
    }

    // Needs m_ShowCount, which selects the list. Entry k is the seat number of card k; three cards
    // take their seats from an array of their own.
    m_SortList = GetSortList();
    const std::vector<eng::Ref<CompetitorMove>>& seats =
        m_ShowCount == 3 ? m_SpecialMoveArray : m_MoveArray;
    const int32_t eliminationRival =
        roleModule ? roleModule->ContestSaveData().eliminationIndex : -1;
    // Counts rivals only, so the player's card uses none up: with four cards, rivals 0, 1 and 2 go
    // to positions 0, 1 and 3.
    std::size_t rival = 0;
    for (std::size_t k = 0; k < m_ShowList.size(); ++k) {
        CompetitorItem& card = *m_ShowList[k];
        card.SetFansEnable(false);
        if (&card != m_MainItem.Get()) {
            int32_t index = rival < rivals.size() ? rivals[rival] : 0;
            // A rival stored by an earlier tie for last place replaces the drawn one; -1 means
            // none is stored.
            if (m_EliminationMode && eliminationRival != -1) index = eliminationRival;
            if (index > 0) card.SetRoleIcon(index);
            ++rival;
        }
        const int32_t seat = k < m_SortList.size() ? m_SortList[k] : -1;
        if (seat >= 0 && static_cast<std::size_t>(seat) < seats.size())
            card.SetMoveItem(seats[static_cast<std::size_t>(seat)].Get());
        // Comes after the seat is set, because the hide position is taken from it.
        card.SetHideState();
        card.Owner()->SetActive(false);
    }

    for (const eng::Ref<eng::SceneObject>& title : {m_Tittle, m_TittleOne}) {
        if (!title) continue;
        title->GetTransform().SetLocalScale(Uniform(kTitleScale));
        title->SetActive(false);
    }
}

std::vector<int32_t> ContestCompetitor::GetSortList() const {
    if (!roleModule) return {};
    const RankData& rank = roleModule->RankData();
    if (m_ShowCount == 2) return rank.role02;
    if (m_ShowCount == 3) return rank.role03;
    return rank.role04;
}

void ContestCompetitor::ClickComplete(kit::QuibUINormalButton&) {
    if (OnComplete) OnComplete();
}

void ContestCompetitor::OnDestroyed() {
    if (m_ButtonNext && nextClick_ >= 0) m_ButtonNext->RemoveClickHandler(nextClick_);
    if (m_ButtonComplete && completeClick_ >= 0)
        m_ButtonComplete->RemoveClickHandler(completeClick_);
    GameBackView::OnDestroyed();
}

// The cards start together, so one wait of the slide time covers them all. They must be at their
// hide positions beforehand.
eng::Routine ContestCompetitor::ShowUI() {
    kit::QuibAudio::PlaySound("contest_cards_in");
    for (const eng::Ref<CompetitorItem>& card : m_ShowList) {
        if (!card) continue;
        card->Owner()->SetActive(true);
        card->Show();
    }
    co_yield eng::Seconds{CompetitorItem::kSlideSeconds};
}

eng::Routine ContestCompetitor::ShowRole() {
    // From here until the wait below is over, the back button can skip the introduction.
    m_InShow = true;
    co_yield ShowUI();
    if (roleModule && !roleModule->ContestSaveData().IsDeviceInit) {
        // On the main controller, so that the check outlives the board.
        if (kit::QuibModuleContainer* controller = kit::QuibMainHolder::Controller())
            controller->StartRoutine(CheckDevice());
    }
    const eng::Ref<eng::SceneObject>& title = m_EliminationMode ? m_TittleOne : m_Tittle;
    if (title) {
        title->SetActive(true);
        title->GetTransform().SetLocalScale(Uniform(kTitleScale));
        tween::Tweener::Current().Scale(*title, Uniform(1), 0.3f).SetEase(tween::Ease::InOutBack);
    }
    co_yield eng::Seconds{kIntroSeconds};
    m_InShow = false;
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::Competitor);
    Owner()->SetActive(false);
}

void ContestCompetitor::StartShow() { StartRoutine(ShowRole()); }

void ContestCompetitor::PlayNext() {
    tween::Tweener::Current().Cancel(*Owner());
    // Stopping the routines comes before the dispatch: ShowRole, started by StartShow, could
    // otherwise run on and send the step a second time.
    StopAllRoutines();
    Owner()->SetActive(false);
    m_InShow = false;
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::Competitor);
}

bool ContestCompetitor::OnBackButtonPress() {
    if (!kit::QuibMainHolder::TouchEnable()) return true;
    if (m_InShow && Owner()->ActiveInHierarchy()) {
        PlayNext();
        return true;
    }
    return false;
}

void ContestCompetitor::PrepareResult(bool votes) {
    Owner()->SetActive(true);
    SetActive(m_Tittle, false);
    SetActive(m_TittleOne, false);
    SetActive(m_ButtonNext, false);
    SetActive(m_ButtonComplete, false);
    for (const eng::Ref<CompetitorItem>& card : m_ShowList) {
        if (!card) continue;
        if (votes)
            card->SetFansEnable(true);
        else
            SetActive(card->m_Stars, true);
        card->SetHideState();
        card->Owner()->SetActive(true);
    }
}

// A missing judge result is logged and replaced by 1, 2, 3 for the rivals; SetStar then gives the
// player 0, so the player is last and fails.
std::vector<int32_t> ContestCompetitor::GetStars() const {
    if (m_JudgeResult) return m_JudgeResult->AiStars;
    const std::string line = std::string("judgeResult == null; m_EliminationMode = ") +
                             (m_EliminationMode ? "True" : "False");
    kernel::IDebugLog::Current().Log(line);
    eng::Console::LogError(line);
    return {1, 2, 3};
}

// Gives each card its star count, finds the lowest and the highest, and settles the outcome before
// a single star is lit. Take four cards with 2, 1, 1 and 3 stars, the player third: the rival at
// position 1 stays lowest, because a tie does not move the loss to the player, and position 3 is
// highest.
void ContestCompetitor::SetStar() {
    const std::vector<int32_t> rivalStars = GetStars();
    const auto clamped = [](int32_t stars) {
        if (stars >= 0 && stars <= CompetitorStar::kStarCount) return stars;
        eng::Console::LogWarning("ContestCompetitor->SetStar: a star count of " +
                                 std::to_string(stars) + " is outside 0..4, clamped");
        return std::clamp<int32_t>(stars, 0, CompetitorStar::kStarCount);
    };
    // Without a judge result the player has no star.
    const int32_t playerStars = m_JudgeResult ? m_JudgeResult->PlayerStars : 0;

    std::vector<int32_t> stars;
    std::size_t rival = 0;
    for (const eng::Ref<CompetitorItem>& card : m_ShowList) {
        int32_t count = 0;
        if (card.Get() == m_MainItem.Get()) {
            count = clamped(playerStars);
        } else {
            count = rival < rivalStars.size()
                        ? clamped(rivalStars[rival])
                        : eng::Random::Range(0, CompetitorStar::kStarCount + 1);
            ++rival;
        }
        if (card && card->Stars()) card->Stars()->InitStar(count);
        stars.push_back(count);
    }

    // Lowest: a tie goes against the later rival. Highest: a tie goes to the earlier rival, or
    // to the player.
    std::size_t lowest = 0;
    // Stays empty until a card has more than 0 stars or the player ties the best count so far, so
    // a board where everyone has 0 is won by the player.
    std::optional<std::size_t> highest;
    int32_t highestStars = 0;
    for (std::size_t k = 0; k < stars.size(); ++k) {
        const bool isMain = m_ShowList[k].Get() == m_MainItem.Get();
        if (k > 0 && (stars[k] < stars[lowest] || (stars[k] == stars[lowest] && !isMain)))
            lowest = k;
        if (stars[k] > highestStars || (stars[k] == highestStars && isMain)) {
            highest = k;
            highestStars = stars[k];
        }
    }
    m_FailItem = Card(lowest);
    m_WinItem = highest ? Card(*highest) : nullptr;

    // Read after m_FailItem is set. A tie between the player and the lowest rival turns the fade
    // off, and the board then reports the player as failed although m_FailItem is the rival.
    m_FadeOutEnable = GetPlayFadeoutEnable();
    m_IsFailed = m_FailItem.Get() == m_MainItem.Get() || !m_FadeOutEnable;
    if (roleModule) {
        ContestSaveData& save = roleModule->ContestSaveData();
        if (m_IsFailed)
            save.eliminationIndex = -1;
        else if (m_FailItem)
            roleModule->RankData().SetFailed(m_FailItem->roleIndex);
        // Comes after the reset to -1 above, so a tie keeps its rival: if rival 7 and the player
        // both have 2 stars and another rival has 4, 7 is stored, and Init reads it for an
        // elimination board.
        if (!m_FadeOutEnable && m_FailItem) save.eliminationIndex = m_FailItem->roleIndex;
    }
    // Sent last, when the save data and the rank already hold the result.
    ContestSignals::ContestSaveSingal().Dispatch(m_IsFailed);
}

// False only in a regular show where the player shares the lowest count with the failing rival. A
// missing card or star row counts as no tie.
bool ContestCompetitor::GetPlayFadeoutEnable() const {
    if (m_EliminationMode || !m_FailItem || !m_MainItem) return true;
    if (m_FailItem.Get() == m_MainItem.Get()) return true;
    const CompetitorStar* fail = m_FailItem->Stars();
    const CompetitorStar* main = m_MainItem->Stars();
    return !(fail && main && fail->star == main->star);
}

eng::Routine ContestCompetitor::PlayStar() {
    if (m_SortList.empty()) co_return;
    const int32_t first = m_SortList.front();
    for (int32_t seat : m_SortList) {
        // Seat numbers are made relative to the first one: seats 1 and 2 give positions 0 and 1.
        // The cards take turns, each waiting for the one before.
        const int32_t position = seat - first;
        CompetitorItem* card = position >= 0 ? Card(static_cast<std::size_t>(position)) : nullptr;
        if (card && card->Stars()) co_yield card->Stars()->PlayStar();
    }
}

eng::Routine ContestCompetitor::PlayMedal() {
    if (!m_Medal || !m_WinItem) co_return;
    eng::SceneObject& medal = *m_Medal;
    // The medal is sized and placed on the winner's card before it is switched on, so it does not
    // flash at its old spot; then it shrinks from 3 to 1 while moving to the landing point.
    medal.GetTransform().SetLocalScale(Uniform(3));
    medal.GetTransform().SetPosition(m_WinItem->Owner()->GetTransform().Position());
    medal.SetActive(true);
    kit::QuibAudio::PlaySound("contest/reward_stamp");
    co_yield eng::Seconds{0.1f};
    tween::Tweener& tweener = tween::Tweener::Current();
    tweener.Scale(medal, Uniform(1), 0.5f).SetEase(tween::Ease::InBack);
    tweener.Move(medal, m_WinItem->MedalPos(), 0.5f).SetEase(tween::Ease::InBack);
    co_yield eng::Seconds{0.5f};
}

eng::Routine ContestCompetitor::PlayResultStar(std::optional<bool>& failed) {
    PrepareResult(false);
    SetStar();
    // The caller's value is set before the first wait, well ahead of the point where the board may
    // be destroyed.
    failed = m_IsFailed;
    kit::QuibAudio::PlaySound("contest/contenders_popup");
    co_yield ShowUI();
    co_yield PlayStar();
    // After a tie for last place neither the fade nor the medal is played.
    if (m_FadeOutEnable && m_FailItem) co_yield m_FailItem->PlayFadeOut();
    if (m_WinItem && m_WinItem.Get() == m_MainItem.Get() && m_FadeOutEnable) co_yield PlayMedal();
    co_yield eng::Seconds{0.5f};
    // A failed board removes itself after one more second; otherwise it stays, and the button
    // shown below calls OnComplete.
    if (m_IsFailed) {
        co_yield eng::Seconds{1};
        eng::SceneObject::Destroy(Owner());
        co_return;
    }
    SetActive(m_ButtonComplete, true);
}

std::vector<int32_t> ContestCompetitor::GetScores() const {
    // Rival first, player second, the order of m_ShowList on a two-card board.
    if (m_VoteResult) return {m_VoteResult->AiVotes, m_VoteResult->PlayerVotes};
    eng::Console::LogError("ContestCompetitor->GetScores: no vote result, both count 0");
    return {0, 0};
}

eng::Routine ContestCompetitor::PlayScore(std::optional<bool>& failed) {
    const std::vector<int32_t> scores = GetScores();
    std::size_t lowest = 0;
    std::optional<std::size_t> highest;
    int32_t highestVotes = 0;
    for (std::size_t k = 0; k < m_ShowList.size(); ++k) {
        const int32_t votes = k < scores.size() ? scores[k] : 0;
        const int32_t lowestVotes = lowest < scores.size() ? scores[lowest] : 0;
        if (CompetitorFans* fans = m_ShowList[k] ? m_ShowList[k]->Fans() : nullptr)
            fans->Play(votes);
        const bool isMain = m_ShowList[k].Get() == m_MainItem.Get();
        const bool lowestIsMain = Card(lowest) == m_MainItem.Get();
        // On equal votes the loss stays off the player and the win goes to the player. With 5
        // votes each, the rival at position 0 stays lowest and the player at position 1 becomes
        // highest.
        if (k > 0 && (votes < lowestVotes || (votes == lowestVotes && lowestIsMain))) lowest = k;
        if (votes > highestVotes || (votes == highestVotes && isMain)) {
            highest = k;
            highestVotes = votes;
        }
    }
    m_FailItem = Card(lowest);
    m_WinItem = highest ? Card(*highest) : nullptr;

    kit::QuibAudio::PlayOnTarget(Owner(), "button_click_10", true);
    const CompetitorFans* winFans = m_WinItem ? m_WinItem->Fans() : nullptr;
    co_yield eng::Seconds{winFans ? winFans->time : 0};
    kit::QuibAudio::StopOnTarget(Owner());

    m_IsFailed = m_FailItem.Get() == m_MainItem.Get();
    if (!m_IsFailed && m_FailItem && roleModule)
        roleModule->RankData().SetFailed(m_FailItem->roleIndex);
    failed = m_IsFailed;
    ContestSignals::ContestSaveSingal().Dispatch(m_IsFailed);
    co_yield eng::Seconds{0.3f};
}

eng::Routine ContestCompetitor::PlayResultScore(std::optional<bool>& failed) {
    PrepareResult(true);
    kit::QuibAudio::PlaySound("contest/contenders_popup");
    co_yield ShowUI();
    co_yield PlayScore(failed);
    if (m_FailItem) co_yield m_FailItem->PlayFadeOut();
    if (m_WinItem && m_WinItem.Get() == m_MainItem.Get()) co_yield PlayMedal();
    co_yield eng::Seconds{0.5f};
    co_yield eng::Seconds{1};
    eng::SceneObject::Destroy(Owner());
}

// Touches no member of the board, so it can run on another object after the board is gone. It
// waits until more than 2 s of unscaled time have passed, then divides: 40 frames in 2.05 s give
// about 19.5 and answer true; 30 in 2.5 s give 12 and answer false.
eng::Routine ContestCompetitor::CheckDevice() {
    const int startFrame = eng::Time::FrameCount();
    const double startTime = eng::Time::UnscaledSeconds();
    for (;;) {
        co_yield eng::EndOfFrame{};
        const double elapsed = eng::Time::UnscaledSeconds() - startTime;
        if (elapsed <= kDeviceCheckSeconds) continue;
        const double fps = (eng::Time::FrameCount() - startFrame) / elapsed;
        ContestSignals::DeviceCheckFPSSingal().Dispatch(fps > kHighDeviceFps);
        co_return;
    }
}

}  // namespace game
