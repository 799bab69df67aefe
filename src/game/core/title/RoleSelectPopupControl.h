#pragma once
// Role select: four preview gymnasts, one per look, rendered into a texture; a pick applies the
// look to the player's gymnast, resets her make-up to the look's defaults, saves both in one save
// of the role record and asks the map avatar for a new snapshot, then closes about a second
// later. The button of the look current on opening closes the popup and changes nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/IMakeupRoleControl.h"
#include "game/core/ShapingRoleData.h"
#include "game/core/map/MapSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class RoleSelectPopupControl : public kit::QuibGenericPopupBase {
public:
    static constexpr const char* PREVIEW_ANIMATOR = "roleSelect_animator";
    static constexpr const char* PREVIEW_IDLE = "com_standby";
    static constexpr int kTextureWidth = 2000;
    static constexpr int kTextureHeight = 1000;
    static constexpr float kDelayCloseSeconds = 0.5f;
    static constexpr float kCloseAfterPickSeconds = 1.0f;
    static constexpr float kHidePreviewsSeconds = 0.4f;

    eng::Ref<role::QuibRoleControl> roleControl;
    std::shared_ptr<GameGlobalData> GlobalData;
    std::shared_ptr<GameRoleModule> gameRoleModule;
    // The map's; absent until the map binds it.
    std::shared_ptr<MapAvatarSnapshotSignal> AvatarSnapshotSignal;
    eng::Ref<eng::Image> _bg;
    std::vector<eng::Ref<eng::SceneObject>> selectSprites;
    std::vector<eng::Ref<eng::SceneObject>> nameSelectSprites;
    std::vector<eng::Ref<eng::SceneObject>> _roleNameText;
    eng::Ref<eng::SceneObject> m_loadingCircle;
    eng::Ref<eng::Camera> m_RoleCamera;
    eng::Ref<eng::TextureImage> m_RoleRawImage;
    eng::Ref<eng::SceneObject> m_RoleParent;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("_bg", _bg);
        v("selectSprites", selectSprites);
        v("nameSelectSprites", nameSelectSprites);
        v("_roleNameText", _roleNameText);
        v("m_loadingCircle", m_loadingCircle);
        v("m_RoleCamera", m_RoleCamera);
        v("m_RoleRawImage", m_RoleRawImage);
        v("m_RoleParent", m_RoleParent);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in(roleControl);
        in(GlobalData);
        in(gameRoleModule);
        in.Optional(AvatarSnapshotSignal);
    }

    void OnStarted() override;
    void OnDestroyed() override;

    const std::vector<eng::Ref<role::QuibRoleEntity>>& Characters() const { return _characters; }
    const std::shared_ptr<eng::RenderTarget>& RoleRenderTexture() const {
        return m_RoleRenderTexture;
    }
    int CurSelect() const { return m_curSelect; }

protected:
    void CloseBtnClick() override;
    void OnButtonClickWithButtonName(const std::string& key) override;

private:
    void InitDatas();
    void FideInBg();
    void InitCameraTexture();
    eng::Routine InitCharacter();
    void ShowCurSelect();
    void ShowMarks(int look, bool show);
    eng::Routine SelectRole();
    eng::Routine DelayClose();
    void ClearMakeup();

    std::shared_ptr<eng::RenderTarget> m_RoleRenderTexture;
    std::vector<eng::Ref<role::QuibRoleEntity>> _characters;
    std::unique_ptr<ShapingRoleData> _shapingRoleData;
    std::shared_ptr<IMakeupRoleControl> _makeupControl;
    MakeupRoleData* _makeupRoleData = nullptr;  // the role module's, kept by the game context
    int m_curSelect = 0;
    std::array<std::string, ShapingRoleData::kLookCount> _selectAnimation{
        "com_pose01", "com_pose02", "com_pose03", "com_pose04"};
    bool isSelect = false;
    int selectRoleIndex = -1;
    bool isDelayClose = false;
};

}  // namespace game
