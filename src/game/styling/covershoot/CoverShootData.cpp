/*
 * Holds the cover editor's shared state and fills its two catalogues, the filter table and the
 * sticker names. The constructor fills both, and Init rebuilds them. CreateStickers puts stickers
 * onto a parent, either from saved records or from random ones that draw their names from the
 * catalogue, and scales them from the photo size they were recorded at to the size of the parent.
 * The other methods look up the selected photo, draw random values and give fixed camera poses.
 */
#include "game/styling/covershoot/CoverShootData.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "kit/resources/QuibLoad.h"

namespace game {

namespace {

using Textures = std::initializer_list<std::pair<const char*, const char*>>;

// Shared by Amaro, Rise, Hudson and Sierra, which differ only in their textures.
constexpr const char* kMap = "Quib/UI/Default/Filter - Map";
// Put before the file name at load time; the records hold the bare name, so the folder must not be
// stored in them.
constexpr const char* kStickerFolder = "Stickers/";

}  // namespace

// Created on the first call and kept until the program ends; callers share the one object.
const std::shared_ptr<CoverShootData>& CoverShootData::Instance() {
    static const std::shared_ptr<CoverShootData> instance = std::make_shared<CoverShootData>();
    return instance;
}

CoverShootData::CoverShootData() {
    InitFilterDatas();
    InitStickerData();
}

// Rebuilds only the catalogues; photos, selection and the player's filter stay as they are.
void CoverShootData::Init() {
    InitFilterDatas();
    InitStickerData();
}

void CoverShootData::InitFilterDatas() {
    using T = GameInstaFilterType;
    // Emptied first so that a repeated call gives the same table; references to earlier entries
    // are invalid from here on.
    FilterDataDic.clear();
    // Textures is only a view of the braced list at the call, so the pairs are handed over before
    // the lambda returns and the list itself is not kept.
    auto add = [this](T type, const char* shader, Textures textures) {
        GameInstaFilterData data(type, shader);
        // The property must be the name the shader declares, or the texture has no effect on the
        // picture.
        for (const auto& [property, path] : textures) data.AddTextureProperty(property, path);
        FilterDataDic.insert_or_assign(type, std::move(data));
    };
    add(T::IF_Amaro, kMap,
        {{"_BlowoutTex", "filter/blackboard1024"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/amaroMap"}});
    add(T::IF_Rise, kMap,
        {{"_BlowoutTex", "filter/blackboard1024"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/riseMap"}});
    add(T::IF_Hudson, kMap,
        {{"_BlowoutTex", "filter/hudsonBackground"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/hudsonMap"}});
    add(T::IF_Xproii, "Quib/UI/Default/Filter - Vignette Map",
        {{"_MainMapTex", "filter/xproMap"}, {"_VigMapTex", "filter/vignetteMap"}});
    add(T::IF_Sierra, kMap,
        {{"_BlowoutTex", "filter/sierraVignette"},
         {"_OverlayTex", "filter/overlayMap"},
         {"_MainMapTex", "filter/sierraMap"}});
    add(T::IF_Lomofi, "Quib/UI/Default/Filter - Lomo Map",
        {{"_MainMapTex", "filter/lomoMap"}, {"_LomoMapTex", "filter/vignetteMap"}});
    add(T::IF_Earlybird, "Quib/UI/Default/Filter - EarlyBird Map",
        {{"_CurvesTex", "filter/earlyBirdCurves"},
         {"_OverlayTex", "filter/earlybirdOverlayMap"},
         {"_VigMapTex", "filter/vignetteMap"},
         {"_BlowoutTex", "filter/earlybirdBlowout"},
         {"_MainMapTex", "filter/earlybirdMap"}});
    add(T::IF_Sutro, "Quib/UI/Default/Filter - Sutro Map",
        {{"_MainMapTex", "filter/vignetteMap"},
         {"_MetalTex", "filter/sutroMetal"},
         {"_SoftLightTex", "filter/softLight"},
         {"_EdgeburnTex", "filter/sutroEdgeBurn"},
         {"_CurvesTex", "filter/sutroCurves"}});
    add(T::IF_Toaster, "Quib/UI/Default/Filter - Toaster Map",
        {{"_MetalTex", "filter/toasterMetal"},
         {"_SoftLightTex", "filter/toasterSoftLight"},
         {"_CurvesTex", "filter/toasterCurves"},
         {"_OverlayTex", "filter/toasterOverlayMapWarm"},
         {"_ColorshiftTex", "filter/toasterColorShift"}});
    add(T::IF_Brannan, "Quib/UI/Default/Filter - Brannan Map",
        {{"_ProcessTex", "filter/brannanProcess"},
         {"_BlowoutTex", "filter/brannanBlowout"},
         {"_ContrastTex", "filter/brannanContrast"},
         {"_LumaTex", "filter/brannanLuma"},
         {"_ScreenTex", "filter/brannanScreen"}});
    add(T::IF_Inkwell, "Quib/UI/Default/Filter - Inkwell Map",
        {{"_MainMapTex", "filter/inkwellMap"}});
    // Uses the same shader as Lomofi with another main map; Nashville and 1977 share one in the
    // same way.
    add(T::IF_Walden, "Quib/UI/Default/Filter - Lomo Map",
        {{"_MainMapTex", "filter/waldenMap"}, {"_LomoMapTex", "filter/vignetteMap"}});
    add(T::IF_Hefe, "Quib/UI/Default/Filter - Hefe Map",
        {{"_EdgeburnTex", "filter/edgeBurn"},
         {"_MainMapTex", "filter/hefeMap"},
         {"_GradientTex", "filter/hefeGradientMap"},
         {"_SoftLightTex", "filter/hefeSoftLight"},
         {"_MetalTex", "filter/hefeMetal"}});
    add(T::IF_Valencia, "Quib/UI/Default/Filter - Valencia Map",
        {{"_MainMapTex", "filter/valenciaMap"}, {"_GradientTex", "filter/valenciaGradientMap"}});
    add(T::IF_Nashville, "Quib/UI/Default/Filter - Nashville Map",
        {{"_MainMapTex", "filter/nashvilleMap"}});
    add(T::IF_1977, "Quib/UI/Default/Filter - Nashville Map",
        {{"_MainMapTex", "filter/1977map"}, {"_BlowoutTex", "filter/1977blowout"}});
    add(T::IF_Lordkelvin, "Quib/UI/Default/Filter - Lordkelvin Map",
        {{"_MainMapTex", "filter/kelvinMap"}});
    // An empty list is valid: the entry has a shader and no textures of its own.
    add(T::IF_Sepia, "Quib/UI/Default/Filter - Sepia Map", {});
}

// Casts a drawn number instead of picking a key, so the result is in the table only while the
// enum's values run from 0 without gaps.
GameInstaFilterType CoverShootData::getRandomFilterType() const {
    return static_cast<GameInstaFilterType>(
        eng::Random::Range(0, static_cast<int>(FilterDataDic.size())));
}

void CoverShootData::InitStickerData() {
    StickerFileNames.clear();
    StickerFileNames.reserve(kStickerCount);
    for (int i = 0; i < kStickerCount; ++i) {
        // Room for "icon_", the ten digits of the largest int and the closing zero. The index is
        // padded to three digits: 7 gives "icon_007".
        char name[16];
        std::snprintf(name, sizeof name, "icon_%03d", i);
        StickerFileNames.emplace_back(name);
    }
}

// The dictionary holds weak references and keeps no photo alive, so the result is null for an
// unknown id and also once the last owner has let the photo go.
std::shared_ptr<eng::Texture2D> CoverShootData::PlayerTargetPhoto() const {
    const auto found = PlayerPhotoDict.find(SelectPhotoId);
    return found == PlayerPhotoDict.end() ? nullptr : found->second.lock();
}

// A coin toss picks the right or left side, so x is at least 120 from the centre and the middle
// strip stays free, while y covers the full height from -200 to 200.
eng::Vector3 CoverShootData::GetRandomStickerPostion() {
    const float u = eng::Random::Value();
    const float x =
        u > 0.5f ? eng::Random::Range(120.0f, 200.0f) : eng::Random::Range(-200.0f, -120.0f);
    const float y = eng::Random::Range(-200.0f, 200.0f);
    return {x, y, 0};
}

std::vector<ContestStickerSaveInfo> CoverShootData::GetRandomStickerSaveInfos() const {
    // The integer Range has to leave out its upper bound, as the use as an index below needs; the
    // count is then 1 to 3.
    std::vector<ContestStickerSaveInfo> infos(static_cast<size_t>(eng::Random::Range(1, 4)));
    for (ContestStickerSaveInfo& info : infos) {
        if (!StickerFileNames.empty())
            info.fileName = StickerFileNames[static_cast<size_t>(
                eng::Random::Range(0, static_cast<int>(StickerFileNames.size())))];
        info.postion = GetRandomStickerPostion();
        // One number serves both sides, so the sticker is square.
        const auto side = static_cast<float>(eng::Random::Range(50, 100));
        info.size = {side, side};
        info.rotation = {0, 0, static_cast<float>(eng::Random::Range(-45, 45))};
    }
    return infos;
}

void CoverShootData::CreateStickers(eng::SceneObject* parent,
                                    const std::vector<ContestStickerSaveInfo>* infos) const {
    // Only a null list asks for random stickers; an empty list is a valid cover without any.
    const std::vector<ContestStickerSaveInfo> random =
        infos ? std::vector<ContestStickerSaveInfo>() : GetRandomStickerSaveInfos();
    // Stays at 1 to 1 when there is no parent rect or one of the sizes isn't positive, which also
    // keeps the division below from a zero.
    eng::Vector2 scale{1, 1};
    if (auto* frame = parent ? parent->GetComponent<eng::UiRect>() : nullptr;
        frame && PlayerStickerPhotoSize.x > 0 && PlayerStickerPhotoSize.y > 0) {
        const eng::Vector2 size = foundation::RectTransformExtensions::GetSize(frame);
        if (size.x > 0 && size.y > 0)
            scale = {size.x / PlayerStickerPhotoSize.x, size.y / PlayerStickerPhotoSize.y};
    }
    // A turned sticker must keep its shape: its size takes the smaller of the two ratios.
    const float sizeScale = std::min(scale.x, scale.y);
    // Both branches name existing const vectors, so the loop refers to one of them without a copy.
    for (const ContestStickerSaveInfo& info : infos ? *infos : random) {
        auto* image = kit::QuibLoad::InstantiateOrCreate<eng::Image>(
            std::string_view(), parent, kit::QuibLoad::TransStayOption::Non);
        // A sticker whose image can't be made is left out and the rest still follow.
        if (!image) continue;
        image->sprite = eng::Resources::Load<eng::Sprite>(kStickerFolder + info.fileName);
        eng::Transform& transform = image->Owner()->GetTransform();
        // The image's object may come without a rect; position and size below need one.
        auto* rect = kit::QuibLoad::GetOrAddComponent<eng::UiRect>(image->Owner());
        // The canvas places a rect by its anchored position: the sticker stays where it was put.
        const eng::Vector3 position{info.postion.x * scale.x, info.postion.y * scale.y,
                                    info.postion.z};
        rect->SetAnchoredPosition3D(position);
        transform.SetLocalPosition(position);
        // The turn is taken over unscaled, since the one size ratio for both sides doesn't change
        // angles.
        transform.SetLocalEulerAngles(info.rotation);
        foundation::RectTransformExtensions::SetSize(rect, info.size * sizeScale);
    }
}

// Position first, Euler angles in degrees second. An unknown index gives two default vectors, not
// an error, so the caller checks the index if that matters.
std::array<eng::Vector3, 2> CoverShootData::getCameraPosRotationByPhoneIndex(int idx) {
    switch (idx) {
        case 0:
            return {eng::Vector3{0.026f, 1.701f, 0.604f},
                    eng::Vector3{21.678f, -175.534f, -1.289f}};
        case 1:
            return {eng::Vector3{0.223f, 1.721f, 0.538f}, eng::Vector3{25.18f, -170.265f, 0.803f}};
        case 2:
            return {eng::Vector3{0.057f, 1.72f, 0.58f}, eng::Vector3{25.1812f, -174.0f, -0.789f}};
        default:
            return {};
    }
}

}  // namespace game
