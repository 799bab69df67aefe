/*
 * Builds the stage for the cover shoot screens and clears it away. SetUp starts the popup fixture,
 * binds the shared record and the signals, and then gives the UI root its canvas and the record
 * one picked shot, so all of this is in place before a test opens a screen. The record in data is
 * the link between both sides: the screens receive it by injection and the tests read the placed
 * stickers from it.
 */
#include "game/styling/covershoot/CoverEditorFixture.h"

#include "engine/gfx/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/styling/covershoot/CoverShootSignals.h"
#include "kit/core/QuibRoot.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/shots/SaveImageCommand.h"
#include "kit/shots/SaveImageSignal.h"

namespace game::test {

void CoverEditorFixture::SetUp() {
    PopupFixture::SetUp();
    eng::Screen::SetSize(1920, 1080);
    ioc::InjectionBinder& game = Game().Injection();
    // Bound as an existing value, so the screens and the test work on the same record.
    game.Bind<CoverShootData>().ToValue(data);
    game.Bind<CSCoverShowSingal>().ToSingleton();
    game.Bind<role::QuibDressStateModel>().ToSingleton();
    kit::QuibRoot::Context()->Commands().Bind<kit::SaveImageSignal>().To<kit::SaveImageCommand>();
    (void)Rules();
    ui->AddComponent<eng::UiRect>();
    ui->AddComponent<eng::Canvas>();

    shot = std::make_shared<eng::Texture2D>(947, 1080, eng::TextureFormat::RGB24);
    // The record refers to the texture weakly; the shot member keeps it alive for the test.
    data->PlayerPhotoDict[CoverPhotoID::CS_Cover_02] = shot;
    data->SelectPhotoId = CoverPhotoID::CS_Cover_02;
}

void CoverEditorFixture::TearDown() {
    // The record outlives this call as a member, so its sticker references are dropped before the
    // base takes the scene down.
    data->Stickers.clear();
    PopupFixture::TearDown();
}

ContestFilterStickerView* CoverEditorFixture::OpenEditor() {
    auto* editor = Make<ContestFilterStickerView>("UIPrefabs/Prefab_FilterSticker");
    engine.RunFrames(2);
    // Laid out by hand, so that positions can be read before a frame is painted.
    ui->GetComponent<eng::Canvas>()->Layout();
    return editor;
}

std::vector<ContestStickerOperateItemView*> CoverEditorFixture::Stickers() const {
    std::vector<ContestStickerOperateItemView*> placed;
    for (const auto& sticker : data->Stickers) {
        // A reference to a destroyed sticker tests false and is passed over, so the result can be
        // shorter than the record's list.
        if (sticker) placed.push_back(sticker.Get());
    }
    return placed;
}

eng::Vector3 CoverEditorFixture::PhotoWorld(ContestFilterStickerView& editor,
                                            eng::Vector3 local) const {
    // Stickers are placed in the space of the image's parent, so a local point given here comes
    // back as the sticker's local position.
    return editor.m_ContentImage->GetTransform().Parent()->TransformPoint(local);
}

}  // namespace game::test
