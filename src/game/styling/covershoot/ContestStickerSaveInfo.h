#pragma once
// One sticker of a finished cover: its catalogue name, its local position under the photo's
// parent, the size of its picture and the picture's local rotation in degrees (about z only).
// The vectors also have a text form, a JSON object with members x, y (and z); a text that is not
// such an object leaves the vector as it was and logs a warning.
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace game {

struct ContestStickerSaveInfo {
    std::string fileName;
    eng::Vector3 postion;
    eng::Vector2 size;
    eng::Vector3 rotation;

    template <class V>
    void Fields(V& v) {
        v("fileName", fileName);
        v("postion", postion);
        v("size", size);
        v("rotation", rotation);
    }

    [[nodiscard]] std::string postionStr() const;
    void SetPostionStr(std::string_view text);
    [[nodiscard]] std::string sizeStr() const;
    void SetSizeStr(std::string_view text);
    [[nodiscard]] std::string rotationStr() const;
    void SetRotationStr(std::string_view text);
};

}  // namespace game
