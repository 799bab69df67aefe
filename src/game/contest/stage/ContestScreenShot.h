#pragma once
// The pose picture of a show: a copy of the stage camera that sees only the stage and the posed
// gymnast renders the whole screen; the PNG goes into the data folder's "contest" folder under
// the local time in 100 ns ticks and ".jpg" (the saved shows know it by that name), and the show
// keeps the name once the file is written. A name already on disk belongs to a saved show (in
// virtual time two runs reach the same clock), so the next free tick is taken instead.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/gfx/Camera.h"
#include "game/contest/show/ContestData.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestScreenShot : public presentation::GameView {
public:
    static constexpr int kDefaultLayer = 0;
    static constexpr int kSnapshotLayer = 31;

    eng::Ref<eng::Camera> m_Camera;
    eng::Ref<eng::Camera> m_CameraShot;
    std::shared_ptr<ContestData> m_ContestData;

    template <class V>
    void Fields(V& v) {
        v("m_Camera", m_Camera);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_ContestData);
    }

    // The copy of the stage camera beside it; null without a stage camera.
    // Owned by the world (PlayShot removes the copy); kept as a Ref, null once gone.
    eng::Camera* CloneCamera();
    // Owned by the world; null once gone.
    eng::Camera* CameraShot() const { return m_CameraShot.Get(); }
    // At the end of the frame: the picture, the copy removed, `end`, ContestStepSingal(ScreenShot).
    eng::Routine PlayShot(std::function<void()> end);

    // The game clock's local date and time in 100 ns ticks since 0001-01-01.
    static int64_t LocalTicks();
    // "<ticks>.jpg" for the first of ticks, ticks + 1, ... that names no file in the folder.
    static std::string FreeFileName(const std::filesystem::path& folder, int64_t ticks);
};

}  // namespace game
