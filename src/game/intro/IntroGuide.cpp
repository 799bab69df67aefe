#include "game/intro/IntroGuide.h"

#include "engine/ui/Canvas.h"
#include "platform/tween/Tweener.h"

namespace game {

void IntroGuide::Play(int index) { StartRoutine(PlayGuide(index == 1 ? m_Path01 : m_Path02)); }

void IntroGuide::StopGuide() {
    if (m_Finger) tween::Tweener::Current().Cancel(*m_Finger);
    StopAllRoutines();
    if (m_Finger) m_Finger->SetActive(false);
}

eng::Routine IntroGuide::PlayGuide(std::vector<eng::Ref<eng::SceneObject>> paths) {
    if (!m_Finger) co_return;
    // The points are laid out on the canvas, centred on the screen whatever its size: lay it out
    // before the first touch would.
    if (eng::Canvas* canvas = eng::Canvas::RootOf(*m_Finger)) canvas->Layout();
    while (true) {
        m_Finger->SetActive(true);
        for (size_t i = 0; i + 1 < paths.size(); ++i) {
            if (paths[i] && paths[i + 1]) {
                m_Finger->GetTransform().SetPosition(paths[i]->GetTransform().Position());
                tween::Tweener::Current()
                    .Move(*m_Finger, paths[i + 1]->GetTransform().Position(), kStepSeconds)
                    .SetIgnoreTimeScale(true);
            }
            co_yield eng::RealSeconds{kStepSeconds};
        }
        co_yield eng::RealSeconds{kBlinkSeconds};
        m_Finger->SetActive(false);
        co_yield eng::RealSeconds{kStepSeconds};
    }
}

}  // namespace game
