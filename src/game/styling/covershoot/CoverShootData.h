#pragma once
// The cover shoot's one process-wide record: the player's filter and chosen shot, the sticker
// catalogue, the shots and stickers of the running shoot, and the editor's signals. The scene
// module binds this same record on every visit, so the filter and the shot id carry over from
// one visit to the next; the scene control empties the shots and stickers when a shoot ends.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/styling/covershoot/ContestStickerSaveInfo.h"
#include "game/styling/covershoot/CoverShootTypes.h"
#include "game/styling/covershoot/GameInstaFilterData.h"
#include "game/styling/covershoot/GameInstaFilterType.h"
#include "platform/ioc/Signal.h"

namespace eng {
class SceneObject;
class Texture2D;
}  // namespace eng

namespace game {

class ContestStickerOperateItemView;

class CoverShootData {
public:
    static constexpr int kStickerCount = 55;
    static constexpr int kNoFilter = -1;

    // Made on first use, kept for the whole run.
    static const std::shared_ptr<CoverShootData>& Instance();

    CoverShootData();

    // A fresh filter table and sticker catalogue.
    void Init();
    // The texture of SelectPhotoId; null when that shot was not taken (or its frame is gone).
    std::shared_ptr<eng::Texture2D> PlayerTargetPhoto() const;
    // Left or right of the photo's middle, anywhere in its height.
    static eng::Vector3 GetRandomStickerPostion();
    // Position then Euler angles of the phone camera; two zero vectors for an unknown index.
    static std::array<eng::Vector3, 2> getCameraPosRotationByPhoneIndex(int idx);
    // One to three stickers of the catalogue, placed, sized and turned at random.
    std::vector<ContestStickerSaveInfo> GetRandomStickerSaveInfos() const;
    // A UI image under parent for each sticker, in order; random ones for null. The stickers keep
    // their place and size relative to the photo: a parent whose rect differs in size from
    // PlayerStickerPhotoSize (the editor's photo) gets them scaled by the ratio.
    void CreateStickers(eng::SceneObject* parent,
                        const std::vector<ContestStickerSaveInfo>* infos) const;
    GameInstaFilterType getRandomFilterType() const;

    int PlayerFilterType = kNoFilter;
    std::vector<std::string> StickerFileNames;
    CoverPhotoID SelectPhotoId = CoverPhotoID::CS_Cover_01;
    // The editor's sticker views; the world owns them.
    std::vector<eng::Ref<ContestStickerOperateItemView>> Stickers;
    // The shots; their frames own the textures.
    std::map<CoverPhotoID, std::weak_ptr<eng::Texture2D>> PlayerPhotoDict;
    std::vector<ContestStickerSaveInfo> PlayerStickerSaveInfos;
    // The size of the photo the saved stickers were placed on; zero while unknown (no scaling).
    eng::Vector2 PlayerStickerPhotoSize;
    ioc::Signal<ContestStep> signalChangeStep;
    // A sticker index and where it was dropped in the interface world; a tap carries no place,
    // so that a drop at the world origin is still a drop.
    ioc::Signal<int, std::optional<eng::Vector3>> signalAddSticker;
    // -1 for no filter.
    ioc::Signal<int> signalChangeFilter;
    std::map<GameInstaFilterType, GameInstaFilterData> FilterDataDic;

private:
    void InitFilterDatas();
    void InitStickerData();
};

}  // namespace game
