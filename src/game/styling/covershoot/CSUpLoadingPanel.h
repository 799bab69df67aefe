#pragma once
// The upload screen: the finished cover (the picked shot, its stickers and the player's filter)
// over a bar that fills in two seconds, then the code-made click "uploadingNext"; its label runs
// " .", " ..", " ..." every half second for as long as the screen exists. Nothing is sent
// anywhere: the upload is a timed display.
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "kit/core/KitSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class CSUpLoadingPanel : public presentation::GameView {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/UpLoadingPanel";
    static constexpr const char* kNextId = "uploadingNext";
    static constexpr const char* kTextKey = "txt_photo_uploading";
    static constexpr const char* kFallbackText = "uploading";
    static constexpr float kDotSeconds = 0.5f;

    std::shared_ptr<kit::QuibUIButtonTriggerClickSignal> ButtonTriggerClickSignal;
    std::shared_ptr<CoverShootData> coverShootData_;
    eng::Ref<eng::Image> _imageContent;
    eng::Ref<eng::Image> _barFill;
    eng::Ref<eng::Text> _txtLoading;
    float _time = 2;

    template <class V>
    void Fields(V& v) {
        v("_imageContent", _imageContent);
        v("_barFill", _barFill);
        v("_txtLoading", _txtLoading);
        v("_time", _time);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ButtonTriggerClickSignal);
        in(coverShootData_);
    }

    void OnStarted() override;
    void SetImage();
    void Loading();
    void LoadingFinished();
    eng::Routine UpdateText();
};

}  // namespace game
