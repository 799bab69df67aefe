/*
 * Creates the rules units on demand and channels their save requests into writes of one record.
 * SaveState either writes at once or sets deferredSave_, which the batch's end, LateTick, a pause
 * or a quit then turns into a write. A batch is a counter plus the frame it belongs to, so begins
 * can nest within a frame.
 */
#include "game/core/rules/GLDControl.h"

#include "engine/Time.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDLifeCycleUnit.h"
#include "game/core/rules/GLDMapUnit.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "game/core/rules/GLDStylingUnit.h"

namespace game {

GLDControl::GLDControl() = default;
GLDControl::~GLDControl() = default;

void GLDControl::Startup() { LifeCycleUnit().StartupActive(); }

template <class T>
T& GLDControl::Unit(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
        // The slot is filled before Init runs, so a unit asked for again during its own Init is
        // returned as it stands instead of being built twice.
        slot->Init(*this);
    }
    return *slot;
}

GLDLifeCycleUnit& GLDControl::LifeCycleUnit() { return Unit(_lifeCycleUnit); }
GLDStatisticsUnit& GLDControl::StatisticsUnit() { return Unit(_statisticsUnit); }
GLDStylingUnit& GLDControl::StylingUnit() { return Unit(_stylingUnit); }
GLDLevelUnit& GLDControl::LevelUnit() { return Unit(_levelUnit); }
GLDContestUnit& GLDControl::ContestUnit() { return Unit(_contestUnit); }
GLDFTUEUnit& GLDControl::FTUEUnit() { return Unit(_ftueUnit); }
GLDMapUnit& GLDControl::MapUnit() { return Unit(_mapUnit); }

void GLDControl::SaveState() {
    if (_multiSaveCounter > 0 && _multiSaveFrame == eng::Time::FrameCount()) {
        deferredSave_ = true;  // written at the batch's end
        return;
    }
    WriteState();
}

void GLDControl::WriteState() {
    deferredSave_ = false;
    (void)gldStateModel->SaveState();
}

void GLDControl::WriteDeferred() {
    if (deferredSave_) WriteState();
}

// A batch nobody closed must not keep its changes from the record.
void GLDControl::LateTick() { WriteDeferred(); }

void GLDControl::SaveMultiStateBegin() {
    const int now = eng::Time::FrameCount();
    // A count left over from an earlier frame is replaced, not raised: 2 left open in frame 10
    // becomes 1 in frame 11, so one end closes the new batch.
    if (_multiSaveCounter >= 1 && _multiSaveFrame < now) {
        _multiSaveCounter = 1;
        _multiSaveFrame = now;
        return;
    }
    if (++_multiSaveCounter == 1) _multiSaveFrame = now;
}

void GLDControl::SaveMultiStateEnd() {
    if (_multiSaveCounter <= 0) return;
    // Lowered before saving, or SaveState would still see this batch as open. With two nested
    // begins, the inner end leaves 1 and defers, and the outer leaves 0 and writes.
    --_multiSaveCounter;
    SaveState();
}

void GLDControl::OnAppPaused(bool paused) {
    if (!paused) return;
    WriteDeferred();
    LifeCycleUnit().RecordActiveTime();
}

void GLDControl::OnAppQuit() {
    WriteDeferred();
    LifeCycleUnit().RecordActiveTime();
}

}  // namespace game
