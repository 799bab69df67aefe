#pragma once
// The player's profile on the map: name, season and level, likes and the profile snapshot. It
// flies out of the avatar button and back into it, and opens role select and the name popup.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameRoleModule.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDControl.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class ProfilePopup : public kit::QuibGenericPopupBase {
public:
    static constexpr const char* LEVEL_KEY = "txt_level";

    // The map's; absent until the map binds it.
    std::shared_ptr<MapAvatarUpdatedSignal> AvatarUpdatedSignal;
    std::shared_ptr<GameRoleModule> RoleModule;
    eng::Ref<game::GLDControl> GLDControl;
    eng::Ref<eng::Text> m_NameText;
    eng::Ref<eng::Text> m_RankingText;
    eng::Ref<eng::Text> m_LikeNumText;
    eng::Ref<eng::TextureImage> _avatarImage;
    eng::Ref<eng::SceneObject> _originPos;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_NameText", m_NameText);
        v("m_RankingText", m_RankingText);
        v("m_LikeNumText", m_LikeNumText);
        v("_avatarImage", _avatarImage);
        v("_originPos", _originPos);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in.Optional(AvatarUpdatedSignal);
        in(RoleModule);
        in(GLDControl);
    }

    void OnStarted() override;
    void OnDestroyed() override;
    void OnActivated() override;

    void ChangeName(const std::string& name);
    // The "txt_level" text with the season and the level; a text whose placeholders are not
    // {0} and {1} only is shown as it stands, warned.
    static std::string LevelText(const std::string& format, int season, int level);

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void ShowPopup() override;
    void CloseBtnClick() override;
    void OnButtonClickWithButtonName(const std::string& key) override;

private:
    void InitPopup();
    void SetAvatarImage();
    eng::Vector3 OriginPosition() const;

    eng::Vector3 _recordPos;
    bool flyingBack_ = false;
};

}  // namespace game
