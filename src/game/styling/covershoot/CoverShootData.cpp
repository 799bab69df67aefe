#include "game/styling/covershoot/CoverShootData.h"

#include <cstdio>

#include "engine/Random.h"

namespace game {

const std::shared_ptr<CoverShootData>& CoverShootData::Instance() {
    static const std::shared_ptr<CoverShootData> instance = std::make_shared<CoverShootData>();
    return instance;
}

CoverShootData::CoverShootData() { InitStickerData(); }

void CoverShootData::Init() { InitStickerData(); }

void CoverShootData::InitStickerData() {
    StickerFileNames.clear();
    StickerFileNames.reserve(kStickerCount);
    for (int i = 0; i < kStickerCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "icon_%03d", i);
        StickerFileNames.emplace_back(name);
    }
}

std::shared_ptr<eng::Texture2D> CoverShootData::PlayerTargetPhoto() const {
    const auto found = PlayerPhotoDict.find(SelectPhotoId);
    return found == PlayerPhotoDict.end() ? nullptr : found->second.lock();
}

eng::Vector3 CoverShootData::GetRandomStickerPostion() {
    const float u = eng::Random::Value();
    const float x =
        u > 0.5f ? eng::Random::Range(120.0f, 200.0f) : eng::Random::Range(-200.0f, -120.0f);
    const float y = eng::Random::Range(-200.0f, 200.0f);
    return {x, y, 0};
}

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
