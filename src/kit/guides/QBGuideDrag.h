#pragma once
// The dragging hand of a guide: it closes on the item frame by frame, drags it from the start
// point to the end point, lets go, and does it again three times (or until stopped when
// looping); then it hides. Positions are world positions; times are game time.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace kit {

class QBGuideDrag : public eng::Behaviour {
public:
    eng::Ref<eng::Image> m_HandeImage;
    std::vector<std::shared_ptr<eng::Sprite>> m_SpriteList;  // the hand's frames
    bool FingerLoop = false;
    eng::Vector3 FingerStartPos;
    eng::Vector3 FingerEndPos;
    int FingerMaxNum = 3;

    template <class V>
    void Fields(V& v) {
        v("m_HandeImage", m_HandeImage);
        v("m_SpriteList", m_SpriteList);
        v("FingerMaxNum", FingerMaxNum);
    }

    void Play(eng::Vector3 startPos, eng::Vector3 endPos, bool pLoop);
    // Stops the hand's tweens and the drag, and hides the hand.
    void Stop();

private:
    eng::Routine Drag();
    void ShowImage(bool show);

    eng::RoutineHandle m_DragCoroutine;
};

}  // namespace kit
