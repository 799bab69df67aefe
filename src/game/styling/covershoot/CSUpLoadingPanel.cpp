/*
 * Shows the finished cover and runs two independent timers: a tween that fills the bar and then
 * dispatches a click by code, and a routine that animates the label. The picture, stickers and
 * filter come from the shared cover data and are set once at the start. The click carries the
 * panel's own button id, so whatever listens to the signal handles it like a pressed button.
 */
#include "game/styling/covershoot/CSUpLoadingPanel.h"

#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "game/styling/covershoot/CoverFilterMaterial.h"
#include "kit/localisation/GameLocalization.h"
#include "kit/tools/QBTool.h"
#include "platform/tween/Tweener.h"

namespace game {

void CSUpLoadingPanel::OnStarted() {
    GameView::OnStarted();
    SetImage();
    Loading();
    StartRoutine(UpdateText());
}

void CSUpLoadingPanel::SetImage() {
    if (!_imageContent || !coverShootData_) return;
    _imageContent->sprite = kit::QBTool::TextureToSprite(coverShootData_->PlayerTargetPhoto());
    if (eng::Transform* parent = _imageContent->GetTransform().Parent())
        coverShootData_->CreateStickers(parent->Owner(), &coverShootData_->PlayerStickerSaveInfos);
    if (auto material = PlayerFilterMaterial(*coverShootData_)) _imageContent->material = material;
}

// Drives the fill from 0 to 1 over _time at constant speed: with _time at 2, the bar stands at
// 0.25 after half a second. Both callbacks capture Refs by value and test them when called, since
// they run long after this method has returned.
void CSUpLoadingPanel::Loading() {
    if (_barFill) _barFill->SetFillAmount(0);
    const eng::Ref<eng::Image> bar = _barFill;
    const eng::Ref<CSUpLoadingPanel> self(this);
    tween::Tweener::Current()
        .Value(*Owner(), 0.0f, 1.0f, _time,
               [bar](float fill) {
                   if (bar) bar->SetFillAmount(fill);
               })
        .SetEase(tween::Ease::Linear)
        .OnComplete([self] {
            if (self) self->LoadingFinished();
        });
}

void CSUpLoadingPanel::LoadingFinished() {
    if (ButtonTriggerClickSignal)
        ButtonTriggerClickSignal->Dispatch(kit::QuibUIButtonIDProperty(kNextId));
}

// The label keeps its initial text until the end of the first frame, then repeats a cycle of three
// steps, 1.5 seconds in all. The translated text is looked up once, before the loop.
eng::Routine CSUpLoadingPanel::UpdateText() {
    std::string text = kit::GameLocalization::Get(kTextKey);
    if (text.empty()) text = kFallbackText;
    co_yield eng::EndOfFrame{};
    for (;;) {
        for (const char* dots : {" .", " ..", " ..."}) {
            if (_txtLoading) _txtLoading->text = text + dots;
            co_yield eng::Seconds{kDotSeconds};
        }
    }
}

}  // namespace game
