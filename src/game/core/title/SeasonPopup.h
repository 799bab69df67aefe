#pragma once
// The season's fifteen level badges after a level change. The badge just completed animates to
// complete; when a new season has just begun the finished season is shown first and then the
// title, the level and the badges flip over to the new one. The complete button (the kit's close
// button) pops in once the animation has ended.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/title/SeasonItemView.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class SeasonPopup : public kit::QuibGenericPopupBase {
public:
    static constexpr const char* ASSET_PATH = "SeasonPopup";

    eng::Ref<eng::Text> m_TextTittle_EN;
    eng::Ref<eng::Text> m_TextTittle_CN;
    eng::Ref<eng::Text> m_TextLevel;
    eng::Ref<eng::Image> m_ImageStep;
    eng::Ref<eng::SceneObject> m_ItemRoot;
    eng::Ref<eng::SceneObject> m_RewardRoot;
    eng::Ref<eng::SceneObject> m_ButtonComplete;
    eng::Ref<game::GLDControl> m_GLDControl;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_TextTittle_EN", m_TextTittle_EN);
        v("m_TextTittle_CN", m_TextTittle_CN);
        v("m_TextLevel", m_TextLevel);
        v("m_ImageStep", m_ImageStep);
        v("m_ItemRoot", m_ItemRoot);
        v("m_RewardRoot", m_RewardRoot);
        v("m_ButtonComplete", m_ButtonComplete);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in(m_GLDControl);
    }

    // Opens the popup masked and without a sound; the caller sets its close action.
    // Owned by the world; null when the popup could not be opened.
    static SeasonPopup* Create();

    void OnStarted() override;
    void Init(int season, int level);

    bool PlayEnable() const { return m_PlayEnable; }
    bool SeasonUpdateEnable() const { return m_SeasonUpdateEnable; }
    // Owned by the world; null once gone.
    SeasonItemView* CompleteItem() const { return m_CompleteItem.Get(); }

protected:
    void OnShowFinished() override;

private:
    eng::Routine Play();
    eng::Routine PlaySeasonUpdate();
    eng::Routine PlayRotate(eng::SceneObject* object, eng::Text* text, std::string info);
    // Owned by the world, as components under the item root.
    std::vector<SeasonItemView*> Items() const;
    // The level block centred, the reward block hidden.
    void LayoutLevelBlock();

    bool m_PlayEnable = false;
    int m_Season = 1;
    int m_Level = 1;
    int m_LastLevel = 0;
    int m_MaxLevel = 0;
    eng::Ref<SeasonItemView> m_CompleteItem;
    bool m_SeasonUpdateEnable = false;
    eng::Ref<eng::Text> m_TextTittle;
};

}  // namespace game
