/*
 * Renders the stage through a copied camera and writes the picture to disk under a name made from
 * the clock. CloneCamera comes first: PlayShot renders with m_CameraShot and destroys it
 * afterwards, so each picture needs a new copy. The show data gets the file name only after a
 * successful write, while the callback and the step signal follow in either case.
 */
#include "game/contest/stage/ContestScreenShot.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/WriteFile.h"
#include "engine/gfx/Screen.h"
#include "game/contest/show/ContestSignals.h"
#include "kit/shots/QBShot.h"

namespace game {

namespace {

// 0001-01-01 to 1970-01-01 in 100 ns ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

int64_t ContestScreenShot::LocalTicks() {
    const auto now = eng::WallClock::Now();
    // The local offset is added before the cast, so the ticks tell local time, and what is finer
    // than a tick is cut off. One second after the 1970 epoch in local time gives
    // 621355968010000000.
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>(
            now.time_since_epoch() + eng::WallClock::LocalOffset(now));
    return kUnixEpochTicks + sinceEpoch.count();
}

std::string ContestScreenShot::FreeFileName(const std::filesystem::path& folder, int64_t ticks) {
    for (;; ++ticks) {
        std::string name = std::to_string(ticks) + ".jpg";
        std::error_code error;
        // A folder that cannot be read gives the first name: the write then reports it.
        if (!std::filesystem::exists(folder / name, error) || error) return name;
    }
}

eng::Camera* ContestScreenShot::CloneCamera() {
    if (!m_Camera) return nullptr;
    eng::SceneObject* original = m_Camera->Owner();
    // Made under the same parent with its world placement kept, so the copy looks at the stage
    // from where the original stands.
    eng::SceneObject* copy =
        eng::Instantiate(*original, original->Parent(), eng::StayOption::World);
    m_CameraShot = copy ? copy->GetComponent<eng::Camera>() : nullptr;
    if (!m_CameraShot) return nullptr;
    m_CameraShot->depth = 0;
    // Sets bits 0 and 31, so objects on any other layer stay out of the picture.
    m_CameraShot->cullingMask = (1 << kDefaultLayer) | (1 << kSnapshotLayer);
    return m_CameraShot.Get();
}

eng::Routine ContestScreenShot::PlayShot(std::function<void()> end) {
    co_yield eng::EndOfFrame{};
    const std::filesystem::path folder = ContestData::GetLoadPath("");
    std::error_code error;
    // With the error code a failure throws nothing here; a folder that could not be made shows up
    // below as a failed write.
    std::filesystem::create_directories(folder, error);
    const std::string fileName = FreeFileName(folder, LocalTicks());
    const std::filesystem::path path = folder / fileName;
    eng::Console::LogError("screenshot path = " + path.string());
    const eng::Rect screen{0, 0, static_cast<float>(eng::Screen::Width()),
                           static_cast<float>(eng::Screen::Height())};
    // Stays empty when no texture comes back, which then takes the same path as a failed write.
    std::string png;
    if (auto texture = kit::QBShot::GetScreenShotWithRect(screen, m_CameraShot.Get(),
                                                          eng::TextureFormat::RGB24))
        png = texture->EncodeToPNG();
    // The show names a picture only once it is really on disk.
    if (png.empty() || !eng::WriteFileAtomically(path, png))
        eng::Console::LogError("ContestScreenShot->PlayShot: the picture is not written: " +
                               path.string());
    else
        m_ContestData->screenShotPath = fileName;
    // Removed after a failed write too, and before the callback runs, so the callback no longer
    // finds a shot camera.
    if (m_CameraShot) eng::SceneObject::Destroy(m_CameraShot->Owner());
    m_CameraShot.Reset();
    // Reached with or without a picture, so a full disk does not stall the show; screenShotPath
    // then keeps its former value.
    if (end) end();
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::ScreenShot);
}

}  // namespace game
