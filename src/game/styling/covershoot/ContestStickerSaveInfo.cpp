/*
 * Converts the three vectors of a sticker record to JSON text and back. The setters share
 * FromText, which parses, checks and only then writes into the field.
 */
#include "game/styling/covershoot/ContestStickerSaveInfo.h"

#include "engine/Console.h"
#include "engine/EngineJson.h"
#include "meta/Json.h"

namespace game {

namespace {

// The whole text or nothing: a malformed one keeps the old value.
template <class T>
void FromText(std::string_view text, T& vector, const char* name) {
    // The checks run in order and stop at the first failure: "[1,2]" parses, but it is an array
    // and is refused before FromJson sees the vector.
    meta::Json json;
    std::string error;
    if (!meta::ParseJson(text, json, &error) || !json.is_object() ||
        !meta::FromJson(json, vector, &error)) {
        eng::Console::LogWarning([&] {
            return std::string("ContestStickerSaveInfo->") + name + ": [" + std::string(text) +
                   "] is not a vector, the old value is kept" +
                   (error.empty() ? std::string() : ": " + error);
        });
    }
}

}  // namespace

std::string ContestStickerSaveInfo::postionStr() const { return meta::ToJsonText(postion); }
void ContestStickerSaveInfo::SetPostionStr(std::string_view text) {
    FromText(text, postion, "postionStr");
}

// The size has two components, so FromText is instantiated here for Vector2 and for Vector3 in the
// other setters.
std::string ContestStickerSaveInfo::sizeStr() const { return meta::ToJsonText(size); }
void ContestStickerSaveInfo::SetSizeStr(std::string_view text) { FromText(text, size, "sizeStr"); }

std::string ContestStickerSaveInfo::rotationStr() const { return meta::ToJsonText(rotation); }
void ContestStickerSaveInfo::SetRotationStr(std::string_view text) {
    FromText(text, rotation, "rotationStr");
}

}  // namespace game
