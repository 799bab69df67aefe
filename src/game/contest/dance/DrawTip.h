#pragma once
// The gesture prompt view. PlayDrawSingal opens a prompt for a gesture id: its one or two shapes
// appear as tip models, and a window of 0.2 s of scaled time runs. Each finished stroke is
// judged against the shapes still to trace by the rules engine; a good stroke takes its shape
// away with a result effect, the last one ends the prompt with DrawSuccessSignal; a Wrong stroke,
// a stroke like none of the shapes, or the end of the window misses the prompt (DrawMissSignal).
// An id that names no prompt is refused with a warning and opens nothing.
//
// In intro mode (the opening dance) the window freezes at time scale 0 once the first tip has
// drawn itself, and only a success closes the prompt; a stroke is judged there even at time
// scale 0.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/contest/dance/DrawTest.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDTypes.h"
#include "platform/shape/Result.h"
#include "presentation/views/GameView.h"

namespace game {

class DrawTip : public presentation::GameView {
public:
    static constexpr float kWindowSeconds = 0.2f;
    static constexpr float kMinTickScale = 0.01f;
    static constexpr float kMinJudgeScale = 0.05f;
    static constexpr const char* kSuccessEffectPath = "draw_effect";

    std::vector<eng::Ref<eng::SceneObject>> m_ShowIconArray;
    eng::Ref<eng::Image> m_ResultPerfect;
    eng::Ref<eng::Image> m_ResultLate;
    eng::Ref<eng::Image> m_ResultOK;
    eng::Ref<eng::Image> m_ResultWrong;
    eng::Ref<eng::Image> m_ResultGood;
    bool m_InIntroMode = false;
    eng::Ref<eng::Camera> m_UICamera;
    bool m_InPlay = false;
    // The shapes still to trace, in the prompt's order: template name and its anchor.
    std::vector<std::pair<std::string, eng::Ref<eng::SceneObject>>> m_GestureNameDict;
    std::map<std::string, int32_t> m_GestureIndexDict;
    eng::Ref<DrawTest> m_DrawTest;
    eng::Ref<DrawGesturesTip> m_GesturesTip;
    int32_t m_DrawCount = 0;
    eng::Ref<GLDControl> m_GLDConrol;
    std::function<void()> OnGuideAction;
    DrawConfigData m_DrawConfigData;
    float startTime = 0;
    std::array<std::string, 4> rightSound{"contest/woosh_01", "contest/woosh_02",
                                          "contest/woosh_03", "contest/woosh_04"};

    template <class V>
    void Fields(V& v) {
        v("m_ShowIconArray", m_ShowIconArray);
        v("m_ResultPerfect", m_ResultPerfect);
        v("m_ResultLate", m_ResultLate);
        v("m_ResultOK", m_ResultOK);
        v("m_ResultWrong", m_ResultWrong);
        v("m_ResultGood", m_ResultGood);
        v("m_InIntroMode", m_InIntroMode);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_GLDConrol);
    }

    // Right after instantiation, before the first frame.
    void SetGesturesTip(DrawGesturesTip* tip) { m_GesturesTip = tip; }
    void SetUICamera(eng::Camera* camera) { m_UICamera = camera; }
    bool InPlay() const { return m_InPlay; }

    void PlayGesture(int32_t id);
    void OnCustomGesture(const shape::Result& gesture);
    void OnInterruptDraw() { m_InPlay = false; }
    // Commits the stroke's performance (its score in hundredths, truncated) for the shape.
    GLDGestureJudgeType GetJudgeType(float score, int32_t shape);
    // The effect image of a judgement; null for other values.
    // Owned by the world; null once gone.
    eng::Image* GetResultImage(GLDGestureJudgeType judge) const;

    void OnStarted() override;
    void Tick() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ShowGestureTip(const std::vector<int32_t>& shapes);
    void TimeOut();
    void PlayMiss(eng::Image* image, eng::Vector3 position);
    void PlayResult(eng::Image* image, eng::Vector3 position);
    void CommitMissed();
    bool HasAnchor(const eng::SceneObject* anchor) const;
    eng::Vector3 AnchorPosition(size_t index) const;
    eng::Vector3 StrokePosition() const;
};

}  // namespace game
