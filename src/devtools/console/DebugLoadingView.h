#pragma once
// A paged on-screen console that survives scene loads. Lines are stamped with the seconds since
// the console was last reset, coloured by kind and kept in up to 8 pages of about 100 lines; the
// page shown can be paged back, filtered by a text and highlighted. Anything may write to it
// through the static entry points, which do nothing while there is no live console.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace devtools {

class DebugLoadingView : public eng::Behaviour {
public:
    static constexpr int maxLines = 100;
    static constexpr int MAX_PAGES = 8;
    static constexpr float kRefreshSeconds = 0.5f;

    eng::Ref<eng::Text> text;
    eng::Ref<eng::Text> currentPageText;
    eng::Ref<eng::SceneObject> debugPanel;
    eng::Ref<eng::SceneObject> button;
    eng::Ref<eng::SceneObject> pageLeft;
    eng::Ref<eng::SceneObject> pageRight;
    eng::Ref<eng::Text> extraInfoText;
    bool ScrollLockActive = false;
    bool ColorFilter = false;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("currentPageText", currentPageText);
        v("debugPanel", debugPanel);
        v("button", button);
        v("pageLeft", pageLeft);
        v("pageRight", pageRight);
        v("extraInfoText", extraInfoText);
        v("_debugActive", _debugActive);
    }

    // The live console, empty once it is destroyed.
    // Owned by the world; null once gone.
    static DebugLoadingView* Instance() { return instance_.Get(); }

    static void SetText(std::string_view line);
    static void SetText(std::string_view line, eng::Color colour);
    static void SetWarning(std::string_view line);
    static void SetError(std::string_view line);
    static void SetExtraLoadingInfo(std::string_view info);
    // Shaped as the engine's log-message event: warnings, errors and exceptions become lines.
    static void Morvask_Logger_MessageLogged(std::string_view message, std::string_view stackTrace,
                                             eng::LogKind logType);

    void PageLeft();
    void PageRight();
    void ToggleLogPanel();
    void UpdateFilter(const std::string& filter);
    void SetScrollLockActive(bool on) { ScrollLockActive = on; }
    void SetColorFilter(bool on) { ColorFilter = on; }
    void LoadInitScene();
    void LoadSplashScene();
    void SetLoading();

    void OnCreated() override;
    void OnStarted() override;

    // What the console shows and how its pages stand.
    const std::string& VisibleData() const { return _visibleData; }
    int PageCount() const { return static_cast<int>(_debugDataList.size()); }
    int CurrentPage() const { return _currentPage; }
    bool IsPaging() const { return _isPaging; }
    // One refresh step, as the routine runs it every half second.
    void Refresh();

private:
    void AddLine(std::string_view line, eng::Color colour);
    void AddStringBuilder();
    void SetCurrentPage(int index);
    const std::string& ShownPage() const;
    void UpdateTextUI();
    void ResetDebug();
    void ShowPaging(bool shown);
    void LoadScene(const char* name);
    eng::Routine RefreshLoop();

    static eng::Ref<DebugLoadingView> instance_;

    std::string extraInfo;
    double _firstExtraInfoDate = 0;
    double _firstLogDate = 0;
    bool _refreshText = false;
    bool _debugActive = false;
    std::deque<std::string> _debugDataList;
    int _lineCount = 0;
    int _currentPage = -1;
    bool _isPaging = false;
    bool _isFiltering = false;
    std::vector<std::string> _filteredArr;
    std::string _visibleData;
};

}  // namespace devtools
