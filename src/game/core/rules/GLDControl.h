#pragma once
// The rules engine ("game level data"): the place in the career, the contest judging, the styling
// stars, the first-time steps, counters and the play record, all kept in the one saved record
// "gameGLDState". Each area has a unit, made on its first use and kept for the controller's life.
//
// Saves can be batched: changes made between SaveMultiStateBegin and SaveMultiStateEnd within one
// frame are written once, at the end. A batch left open past its frame blocks nothing: a save
// deferred in it is written at the end of its own frame (or on pause or quit, whichever comes
// first), saves of later frames are written at once, a begin of a later frame starts a new batch,
// and its own end, in whatever frame, still saves.
#include <memory>

#include "game/core/rules/GLDStateModel.h"
#include "presentation/views/GameView.h"

namespace game {

class GLDContestUnit;
class GLDFTUEUnit;
class GLDLevelUnit;
class GLDLifeCycleUnit;
class GLDMapUnit;
class GLDStatisticsUnit;
class GLDStylingUnit;

class GLDControl : public presentation::GameView {
public:
    std::shared_ptr<GLDStateModel> gldStateModel;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(gldStateModel);
    }

    GLDControl();
    ~GLDControl() override;

    // Once per run, from the start module: counts the run.
    void Startup();

    GLDLifeCycleUnit& LifeCycleUnit();
    GLDStatisticsUnit& StatisticsUnit();
    GLDStylingUnit& StylingUnit();
    GLDLevelUnit& LevelUnit();
    GLDContestUnit& ContestUnit();
    GLDFTUEUnit& FTUEUnit();
    GLDMapUnit& MapUnit();

    // Now, unless a batch opened in this frame is open.
    void SaveState();
    void SaveMultiStateBegin();
    void SaveMultiStateEnd();

    GLDStateModel& StateModel() const { return *gldStateModel; }

    void LateTick() override;
    void OnAppPaused(bool paused) override;
    void OnAppQuit() override;

private:
    template <class T>
    T& Unit(std::unique_ptr<T>& slot);
    void WriteState();
    // Writes what an open batch deferred; the batch stays open for its end.
    void WriteDeferred();

    int _multiSaveCounter = 0;
    int _multiSaveFrame = 0;
    bool deferredSave_ = false;
    std::unique_ptr<GLDLifeCycleUnit> _lifeCycleUnit;
    std::unique_ptr<GLDStatisticsUnit> _statisticsUnit;
    std::unique_ptr<GLDStylingUnit> _stylingUnit;
    std::unique_ptr<GLDLevelUnit> _levelUnit;
    std::unique_ptr<GLDContestUnit> _contestUnit;
    std::unique_ptr<GLDFTUEUnit> _ftueUnit;
    std::unique_ptr<GLDMapUnit> _mapUnit;
};

}  // namespace game
