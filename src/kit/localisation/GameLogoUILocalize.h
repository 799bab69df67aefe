#pragma once
// The logo image in the device's language: the Chinese sprite for either Chinese, the English one
// otherwise. Only the device language counts, not the saved choice.
#include <memory>

#include "engine/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "kit/base/QuibLanguage.h"

namespace kit {

class GameLogoUILocalize : public eng::Behaviour {
public:
    eng::Ref<eng::Image> m_Image;
    std::shared_ptr<eng::Sprite> m_English;
    std::shared_ptr<eng::Sprite> m_Chinese;

    template <class V>
    void Fields(V& v) {
        v("m_Image", m_Image);
        v("m_English", m_English);
        v("m_Chinese", m_Chinese);
    }

    void OnStarted() override;
    void InitLanguage();
    QuibLanguage Language() const { return mLanguage; }

private:
    QuibLanguage mLanguage = QuibLanguage::English;
};

}  // namespace kit
