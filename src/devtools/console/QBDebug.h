#pragma once
// The studio kit's on-screen log list: rows of short lines that the game's rules write through
// QBDebug::Log, in a panel that slides in and out under the dialog canvas. Whether it exists is
// decided once a run, at the first line, by the kit's debug-log switch (off in every build), so
// normally a line costs a test and nothing is made.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace devtools {

class QBDebug : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "GameDebugLayer";
    static constexpr const char* kDialogCanvas = "DialogCanvas";
    static constexpr const char* kDialogCamera = "DialogCanvas Camera";
    static constexpr float kStartHeight = 10;
    static constexpr float kRowGap = 5;
    static constexpr float kViewHeight = 400;
    static constexpr float kHiddenX = -300;
    static constexpr float kSlideSeconds = 0.3f;

    eng::Ref<eng::UiRect> m_ItemRoot;
    eng::Ref<eng::SceneObject> m_MoveRoot;
    eng::Ref<eng::Button> m_ButtonClose;
    eng::Ref<eng::Button> m_ButtonClear;
    eng::Ref<eng::Button> m_ButtonShow;
    eng::Ref<eng::ScrollView> m_ScrollRect;
    float m_RootHeight = kStartHeight;
    bool m_Inshow = true;

    template <class V>
    void Fields(V& v) {
        v("m_ItemRoot", m_ItemRoot);
        v("m_MoveRoot", m_MoveRoot);
        v("m_ButtonClose", m_ButtonClose);
        v("m_ButtonClear", m_ButtonClear);
        v("m_ButtonShow", m_ButtonShow);
        v("m_ScrollRect", m_ScrollRect);
    }

    // Adds a row when the list is enabled; the first call of a run decides whether it is.
    static void Log(std::string_view text);
    // Makes the list under the dialog canvas when the switch is on; null otherwise or when the
    // canvas or the template is missing (warned), and later lines are then dropped.
    // Owned by the world.
    static QBDebug* Create();
    // Removes the list; later lines are dropped for the rest of the run.
    static void Clear();
    // For a new run (tests).
    static void ResetStatics();

    void AddInfo(std::string_view text);
    void ButtonClose();
    void ButtonClear();
    void ButtonShow();

    void OnStarted() override;

private:
    // Runs `change` with the scroll area switched off, so it does not fight the move.
    template <class F>
    void WithoutScrolling(F change);
    void SetRootHeight(float height);

    static eng::Ref<QBDebug> _this;
    static bool m_LogEnable;
    static bool m_IsInited;
};

}  // namespace devtools
