#pragma once
// The trophy a won show earned by completing a season. It grows in (not closable meanwhile),
// closes itself after a few seconds, and its close always leads to the new-season popup, once.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameRoleModule.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class ContestTrophyPopup : public kit::QuibGenericPopupBase {
public:
    static constexpr const char* kPopup = "contest_popup_trophy";
    static constexpr float kShowScale = 0.7f;
    static constexpr float kShowSeconds = 0.4f;
    static constexpr float kAutoCloseSeconds = 4;

    eng::Ref<eng::Image> m_ImageIcon;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    bool m_CloseEnable = false;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_ImageIcon", m_ImageIcon);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in(m_RoleModule);
    }

    // Owned by the world; null when the popup could not be opened.
    static ContestTrophyPopup* Create();

    void OnStarted() override;

protected:
    void ShowPopup() override;
    void CloseBtnClick() override;

private:
    int closeTimer_ = -1;
};

}  // namespace game
