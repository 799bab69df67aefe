#pragma once
// A start card: drops in from above the screen to its resting place, and marks itself when
// clicked. No screen of the game uses it yet.
#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class CSStartItem : public kit::QuibUINormalButton {
public:
    using PhotoClick = std::function<void(CSStartItem&)>;
    // Above the screen's standard height.
    static constexpr float kHiddenY = 768;
    static constexpr float kShowSeconds = 0.8f;

    int coverIndex = 0;
    PhotoClick onPhotoClick = [](CSStartItem&) {};
    eng::Ref<eng::SceneObject> selectImage;
    eng::Vector3 m_StartPositon{};

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("coverIndex", coverIndex);
        v("selectImage", selectImage);
    }

    void InitPosition();
    void Show();
    int PhotoIndex() const { return coverIndex; }

protected:
    void OnClick() override;
};

}  // namespace game
