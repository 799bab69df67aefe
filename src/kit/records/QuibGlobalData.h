#pragma once
// The scene state shared in memory by the scene switch, the scene bases and the game: the current
// and previous scene and the rule for interstitials between scenes. The game makes one instance of
// its subclass and binds it both as QuibGlobalData and as its own type.
#include <memory>

#include "kit/base/KitTypes.h"
#include "kit/records/QuibGlobalRecordModel.h"

namespace kit {

class QuibGlobalData {
public:
    // For subclasses; the kit's own code does not read it.
    std::shared_ptr<QuibGlobalRecordModel> globalRecordModel;

    template <class I>
    void Inject(I& in) {
        in(globalRecordModel);
    }

    QuibGlobalData() { QuibGlobalData::Init(); }
    virtual ~QuibGlobalData() = default;

    QuibSceneID CurSceneID() const { return curSceneID; }
    // The old current scene becomes the front scene.
    void SetCurSceneID(QuibSceneID id);
    QuibSceneID FrontSceneID() const { return frontSceneID; }

    virtual void Init();
    // True unless the previous scene is the title scene.
    virtual bool CanShowInterstitialBetweenScene(QuibSceneID prevSceneId, QuibSceneID nextSceneId);
    // Forgets every rewarded-video release; the kit keeps none.
    virtual void ClearRvRelease() {}

    // Set once by the title scene when play starts; lives for the whole run.
    inline static bool m_GamePlayIsStarted = false;

protected:
    QuibSceneID curSceneID = QuibSceneID::None;
    QuibSceneID frontSceneID = QuibSceneID::None;
};

}  // namespace kit
