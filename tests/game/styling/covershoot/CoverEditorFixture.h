#pragma once
// The cover editor's screens over the shipped templates: the popup fixture with an overlay UI
// canvas, a fresh cover shoot record holding one picked shot, the cover shoot's signals, the
// dress lock state, the rules engine and the album command, and the screen at 1920 x 1080.
#include <memory>
#include <vector>

#include "engine/gfx/Texture2D.h"
#include "game/core/flows/PopupFixture.h"
#include "game/styling/covershoot/ContestFilterStickerView.h"
#include "game/styling/covershoot/ContestStickerOperateItemView.h"
#include "game/styling/covershoot/CoverShootData.h"

namespace game::test {

class CoverEditorFixture : public PopupFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The editor from its template, started.
    ContestFilterStickerView* OpenEditor();
    // The placed stickers that still exist.
    std::vector<ContestStickerOperateItemView*> Stickers() const;
    // A world point of the photo parent's space.
    eng::Vector3 PhotoWorld(ContestFilterStickerView& editor, eng::Vector3 local) const;
    // The rewarded-video bonuses counted so far.
    int UseRVCount() const { return console.Count("ReachBonusFlag : UseRV"); }

    std::shared_ptr<CoverShootData> data = std::make_shared<CoverShootData>();
    std::shared_ptr<eng::Texture2D> shot;
};

}  // namespace game::test
