#pragma once
// The photo choice after the third shot: the three thumbnails drop in one after another (touch
// off meanwhile), a click enlarges one above the others and picks it as the cover, and only then
// the OK button ("SureSelect") shows. Wide screens spread the thumbnails and enlarge them more.
#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/styling/covershoot/CSResultItem.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "presentation/views/GameView.h"

namespace game {

class CoverShootResultPopup : public presentation::GameView {
public:
    static constexpr float kWideRatio = 1.35f;
    static constexpr float kHiddenY = 768;
    static constexpr float kDropSeconds = 0.8f;
    static constexpr float kScaleBackSeconds = 0.25f;
    static constexpr float kFocusSeconds = 0.3f;

    std::shared_ptr<CoverShootData> coverShootData;

    bool issaveImage = false;
    eng::Ref<eng::SceneObject> mBtnSave;
    eng::Ref<CSResultItem> m_SelectedItem;
    std::map<CoverPhotoID, eng::Ref<CSResultItem>> _photoViewDict;
    eng::Ref<eng::SceneObject> m_BtnClose;
    eng::Ref<eng::SceneObject> mBtnOk;
    eng::Ref<eng::SceneObject> mNextButton;
    eng::Ref<eng::SceneObject> m_Root_Low;
    eng::Ref<eng::SceneObject> m_Root_High;
    eng::Ref<eng::SceneObject> _titleTxet;
    std::vector<eng::Ref<CSResultItem>> _itemViews;
    float _originScale = 1.1f;
    float _focusScale = 1.3f;
    float _offsetX = 330;

    template <class V>
    void Fields(V& v) {
        v("mBtnSave", mBtnSave);
        v("m_BtnClose", m_BtnClose);
        v("mBtnOk", mBtnOk);
        v("mNextButton", mNextButton);
        v("m_Root_Low", m_Root_Low);
        v("m_Root_High", m_Root_High);
        v("_titleTxet", _titleTxet);
        v("_itemViews", _itemViews);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(coverShootData);
    }

    void OnStarted() override;
    void Init();
    // Wide (width / height over 1.35) takes the larger scales and the outer places at ±400.
    bool CheckScreenRatio();
    void OnPhotoClick(CSResultItem& item);

private:
    eng::Routine ShowPanel();
};

}  // namespace game
