/*
 * Shows a level change on a row of badges and then animates it. OnStarted reads the season and
 * level, decides which state to show first and hands it to Init, which fills the texts and badges
 * and records what is left to animate. OnShowFinished then starts Play, which works from those
 * records: the badge kept in m_CompleteItem, m_SeasonUpdateEnable for the turn to a new season and
 * m_PlayEnable for the button. If Init has not run, Play finds nothing to do.
 */
#include "game/core/title/SeasonPopup.h"

#include <vector>

#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/title/SeasonTittleView.h"
#include "kit/core/QuibMainHolder.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

eng::SceneObject* ParentObject(const eng::Component* component) {
    if (!component) return nullptr;
    eng::Transform* parent = component->GetTransform().Parent();
    return parent ? parent->Owner() : nullptr;
}

eng::SceneObject* GrandparentObject(const eng::Component* component) {
    eng::SceneObject* parent = ParentObject(component);
    eng::Transform* grandparent = parent ? parent->GetTransform().Parent() : nullptr;
    return grandparent ? grandparent->Owner() : nullptr;
}

}  // namespace

SeasonPopup* SeasonPopup::Create() {
    return kit::QuibMainHolder::ShowPopup<SeasonPopup>(ASSET_PATH, kernel::IModalMaskType::Masked);
}

void SeasonPopup::OnStarted() {
    QuibGenericPopupBase::OnStarted();
    if (!m_GLDControl) return;
    GLDLevelUnit& unit = m_GLDControl->LevelUnit();
    m_Season = unit.CurrSeason();
    m_Level = unit.CurrLevel();
    m_LastLevel = unit.LastLevelData().Level;
    m_MaxLevel = unit.ReachedMaxLevel();
    int season = m_Season;
    int level = m_Level;
    // Level 1 of a later season means the season has just changed. With season 3, level 1 and a
    // last level of 15, Init gets (2, 15), and PlaySeasonUpdate brings in 3 and 1 afterwards. The
    // flag has to be set before Init, which reads it to decide whether a single badge is held
    // back.
    if (m_Season > 1 && m_Level == 1) {
        season = m_Season - 1;
        level = m_LastLevel;
        m_SeasonUpdateEnable = true;
    }
    Init(season, level);
}

std::vector<SeasonItemView*> SeasonPopup::Items() const {
    if (!m_ItemRoot) return {};
    return m_ItemRoot->GetComponentsInChildren<SeasonItemView>(true);
}

void SeasonPopup::Init(int season, int level) {
    if (m_TextLevel) m_TextLevel->text = std::to_string(level);
    m_TextTittle =
        SeasonTittleView::ShowSeason(m_TextTittle_EN.Get(), m_TextTittle_CN.Get(), season);
    for (SeasonItemView* item : Items()) {
        item->InitInfo(SeasonItemView::Caption(item->Index()), item->Index() < level, false);
        // At level 5 the badges below 5 are filled in as done, then badge 4 is put back so that
        // Play can complete it in view. On a season change no badge is held back, as the badges
        // turn over later.
        if (item->Index() == level - 1 && !m_SeasonUpdateEnable) {
            m_CompleteItem = item;
            item->InitState(false, false);
        }
        if (item->Index() == level) item->SetCurrent();
    }
    LayoutLevelBlock();
    if (m_CompleteItem || m_SeasonUpdateEnable) {
        if (m_ButtonComplete) m_ButtonComplete->SetActive(false);
        m_PlayEnable = true;
    }
}

void SeasonPopup::LayoutLevelBlock() {
    // The block to move sits two levels above the text. Its x alone changes; y and z keep their
    // values.
    if (eng::SceneObject* block = GrandparentObject(m_TextLevel.Get())) {
        eng::Transform& transform = block->GetTransform();
        eng::Vector3 position = transform.LocalPosition();
        position.x = 0;
        transform.SetLocalPosition(position);
    }
    if (eng::SceneObject* reward = GrandparentObject(m_ImageStep.Get())) reward->SetActive(false);
}

void SeasonPopup::OnShowFinished() { StartRoutine(Play()); }

eng::Routine SeasonPopup::Play() {
    // Init leaves m_CompleteItem unset on a season change, so at most one of these two waits runs.
    // Yielding the routine holds Play until it has ended, which keeps the button back until then.
    if (m_CompleteItem) co_yield m_CompleteItem->PlayComplete();
    if (m_SeasonUpdateEnable) co_yield PlaySeasonUpdate();
    if (m_PlayEnable && m_ButtonComplete) {
        eng::SceneObject& button = *m_ButtonComplete;
        button.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        button.SetActive(true);
        tween::Tweener::Current()
            .Scale(button, eng::Vector3::One(), 0.5f)
            .SetEase(tween::Ease::InOutBack)
            .SetIgnoreTimeScale(IgnoreTimeScale());
        co_yield eng::Seconds{0.5f};
    }
}

eng::Routine SeasonPopup::PlaySeasonUpdate() {
    co_yield PlayRotate(ParentObject(m_TextTittle.Get()), m_TextTittle.Get(),
                        std::to_string(m_Season));
    co_yield PlayRotate(ParentObject(m_TextLevel.Get()), m_TextLevel.Get(),
                        std::to_string(m_Level));
    for (SeasonItemView* item : Items()) {
        // Badges past the last level were neither done nor current in the old season and stay as
        // they are. With last level 15 and new level 1, badge 1 turns to current and 2 to 15 turn
        // to not done, one after another.
        if (item->Index() > m_LastLevel) continue;
        co_yield item->PlayRotate(item->Index() < m_Level, false, item->Index() == m_Level);
    }
    LayoutLevelBlock();
}

eng::Routine SeasonPopup::PlayRotate(eng::SceneObject* object, eng::Text* text, std::string info) {
    if (!object) {
        if (text) text->text = info;
        co_return;
    }
    tween::Tweener& tweener = tween::Tweener::Current();
    // At 90 degrees the object is edge-on, so the text changes unseen. The turn back is started
    // but not waited for: the caller goes on after 0.2 seconds while the second half is still
    // running.
    tweener.RotateLocal(*object, tween::Axis::Y, -90, 0.2f);
    co_yield eng::Seconds{0.2f};
    if (text) text->text = info;
    tweener.RotateLocal(*object, tween::Axis::Y, 0, 0.2f);
}

}  // namespace game
