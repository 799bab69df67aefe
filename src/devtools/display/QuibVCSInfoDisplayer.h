#pragma once
// The hidden build-info box: the build time and commit, read once from the packed data, drawn in
// a corner of the overlay GUI. It shows after a fixed sequence of taps on screen zones, each within
// a timeout of the last matching one, and the same sequence hides it; it may also show at start.
//
// A zone is a column (left, centre, right bands of the screen width) or'ed with a row (upper,
// middle, lower bands): written as two hexadecimal digits, row then column (0x14 upper right).
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "devtools/display/QuibVCSInfo.h"
#include "engine/Behaviour.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/gui/GuiStyle.h"

namespace devtools {

class QuibVCSInfoDisplayer : public eng::Behaviour {
public:
    static constexpr const char* INFO_FILE_NAME = "quib_vcsinfo.json";
    static constexpr const char* INFO_TIME_FORMAT = "dd-MM-yyyy HH:mm";

    enum class LoadStatus { None = 0, Loading = 1, Loaded = 2, LoadFailed = 3 };
    enum QuibVCSAlignX : int { AlignXNone = 0, Left = 1, Center = 2, Right = 4 };
    enum QuibVCSAlignY : int { AlignYNone = 0, Upper = 16, Middle = 32, Lower = 64 };
    enum QuibVCSAnchor : int {
        None = 0,
        UpperLeft = 17,
        UpperCenter = 18,
        UpperRight = 20,
        MiddleLeft = 33,
        MiddleCenter = 34,
        MiddleRight = 36,
        LowerLeft = 65,
        LowerCenter = 66,
        LowerRight = 68
    };

    static int GetAlignX(int anchor) { return anchor & 0x0F; }
    static int GetAlignY(int anchor) { return anchor & 0xF0; }
    static int GetAnchor(int x, int y) { return x | y; }

    bool _showOnStart = false;
    eng::Color _displayColor{0, 1, 0, 1};
    int _displayAnchor = LowerRight;
    eng::Rect _displayRect{0, 0, 160, 20};
    std::vector<int> _detectSequence{0x22, 0x14, 0x41, 0x21};
    eng::Vector2 _detectBounds{0.15f, 0.15f};
    float _detectTimeout = 2;

    template <class V>
    void Fields(V& v) {
        v("_showOnStart", _showOnStart);
        v("_displayColor", _displayColor);
        v("_displayAnchor", _displayAnchor);
        v("_displayRect", _displayRect);
        v("_detectSequence", _detectSequence);
        v("_detectBounds", _detectBounds);
        v("_detectTimeout", _detectTimeout);
    }

    void OnStarted() override;
    void Tick() override;
    void DrawOverlay() override;

    void DisplayVCSInfo(bool show);
    // A tap at a screen position (points from the bottom left).
    void TouchPosition(eng::Vector2 position);
    // The zone of a screen position; 0 outside every band.
    [[nodiscard]] int GetTouchPoint(eng::Vector2 position) const;
    void ResetMatchQueue();

    static std::string InfoFilePath();
    static std::string LocalPathProtocolHeader();
    // "dd-MM-yyyy HH:mm" read exactly; nothing for any other text.
    [[nodiscard]] static std::optional<std::chrono::sys_seconds> ParseLoadTime(
        const std::string& text);

    bool ShouldDisplay() const { return _shouldDisplay; }
    LoadStatus Status() const { return _loadStatus; }
    int MatchedCount() const { return _matchedCount; }
    const std::string& DisplayContent() const { return _displayContent; }
    eng::Rect DisplayRect() const { return _displayRect; }

private:
    void InitDetect();
    void DetectTouch();
    void RefreshMatchQueue();
    eng::Routine LoadVCSInfoAsync();
    void InitDisplay();
    void InitDisplayContent();
    void InitDisplayStyle();
    void InitDisplayAnchor();

    LoadStatus _loadStatus = LoadStatus::None;
    QuibVCSInfo _vcsInfo;
    bool _shouldDisplay = false;
    bool _displayContentInited = false;
    std::string _displayContent;
    eng::GuiStyle _displayStyle;
    int _detectTotalCount = 0;
    std::vector<int> _matchQueue;
    int _matchQueueStartIndex = 0;
    int _matchedCount = 0;
    float _lastMatchTime = 0;
};

}  // namespace devtools
