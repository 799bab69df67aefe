/*
 * Matches taps against a sequence of screen zones and, once it is complete, toggles a box with the
 * build time and commit. Tick passes new taps to TouchPosition, which keeps the recent zones in a
 * ring buffer and calls DisplayVCSInfo on a full match. The first showing starts the load routine;
 * DrawOverlay draws nothing until that routine has set Loaded, then builds text, style and place
 * once and reuses them. InitDetect has to run before taps can count, since it sizes the ring.
 */
#include "devtools/display/QuibVCSInfoDisplayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/net/WebRequest.h"
#include "meta/Json.h"
#include "online/sync/ServerTime.h"

namespace devtools {

namespace {

constexpr const char* kTag = "QuibVCSInfoDisplayer";

float ScreenWidth() { return static_cast<float>(eng::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(eng::Screen::Height()); }

// The number of `count` digits at `at`, or -1.
int Digits(const std::string& text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        // There is no bounds check here: the caller must know that the text reaches at + count.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<std::chrono::sys_seconds> QuibVCSInfoDisplayer::ParseLoadTime(
    const std::string& text) {
    using namespace std::chrono;
    // The exact length and separators come first, because the fixed offsets below rely on all 16
    // characters being there.
    if (text.size() != 16 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':')
        return std::nullopt;
    const int dayNumber = Digits(text, 0, 2), monthNumber = Digits(text, 3, 2);
    const int yearNumber = Digits(text, 6, 4), hourNumber = Digits(text, 11, 2);
    const int minuteNumber = Digits(text, 14, 2);
    if (dayNumber < 0 || monthNumber < 0 || yearNumber < 0 || hourNumber < 0 || hourNumber > 23 ||
        minuteNumber < 0 || minuteNumber > 59)
        return std::nullopt;
    // Two digits allow values such as month 13 or day 31 in February; ok() turns those down, so
    // only the hour and minute need range checks of their own.
    const year_month_day date{year{yearNumber}, month{static_cast<unsigned>(monthNumber)},
                              day{static_cast<unsigned>(dayNumber)}};
    if (!date.ok()) return std::nullopt;
    return sys_days{date} + hours{hourNumber} + minutes{minuteNumber};
}

std::string QuibVCSInfoDisplayer::InfoFilePath() {
    return (eng::App::DataPath() / INFO_FILE_NAME).generic_string();
}

std::string QuibVCSInfoDisplayer::LocalPathProtocolHeader() {
    // Android's packed data path is already an address the web request reads.
    return eng::App::Platform() == "Android" ? "" : "file://";
}

void QuibVCSInfoDisplayer::OnStarted() {
    InitDetect();
    if (_showOnStart) DisplayVCSInfo(true);
}

void QuibVCSInfoDisplayer::InitDetect() {
    // Count and ring are both taken from the sequence here, so a sequence changed later needs this
    // to run again. The count is 0 until then, which makes TouchPosition ignore taps.
    _detectTotalCount = static_cast<int>(_detectSequence.size());
    _matchQueue.assign(_detectSequence.size(), 0);
    ResetMatchQueue();
}

void QuibVCSInfoDisplayer::ResetMatchQueue() {
    // The old zones stay in the ring; they are not read again, because only the slots covered by
    // _matchedCount plus the newest tap are looked at.
    _matchQueueStartIndex = 0;
    _matchedCount = 0;
}

void QuibVCSInfoDisplayer::Tick() { DetectTouch(); }

void QuibVCSInfoDisplayer::DetectTouch() {
    if (eng::App::IsMobile()) {
        const auto& touches = eng::Input::Touches();
        // Only the first touch counts, and only in the frame it begins, so holding or dragging a
        // finger is not a second tap.
        if (!touches.empty() && touches.front().phase == eng::TouchPhase::Began)
            TouchPosition(touches.front().position);
    } else if (eng::Input::GetMouseButtonDown(0)) {
        TouchPosition(eng::Input::MousePosition());
    }
}

int QuibVCSInfoDisplayer::GetTouchPoint(eng::Vector2 position) const {
    // Working in fractions makes the zones independent of the resolution. With bounds of 0.15 the
    // left band ends at 0.15, the right one starts at 0.85 and the centre one runs from 0.425 to
    // 0.575, with gaps between them.
    const float x = position.x / ScreenWidth();
    const float y = position.y / ScreenHeight();
    const float bx = _detectBounds.x;
    const float by = _detectBounds.y;
    int column = AlignXNone;
    if (x <= bx) {
        column = Left;
    } else if (x >= 1 - bx) {
        column = Right;
    } else if (std::abs(x - 0.5f) <= bx / 2) {
        column = Center;
    }
    int row = AlignYNone;
    if (y >= 1 - by) {
        row = Upper;
    } else if (y <= by) {
        row = Lower;
    } else if (std::abs(y - 0.5f) < by / 2) {
        row = Middle;
    }
    // A tap at (0.5, 0.95) gives Center | Upper = 18. A tap inside a column band but in no row
    // band gives a bare column such as 1, which is not None and so is still compared with the
    // sequence.
    return GetAnchor(column, row);
}

void QuibVCSInfoDisplayer::TouchPosition(eng::Vector2 position) {
    // Without a sequence there is nothing to match (and no ring to store in).
    if (_detectTotalCount == 0) return;
    const float now = eng::Time::GameTime();
    // The timeout matters only while part of the sequence is matched; with nothing matched there
    // is no progress to drop.
    if (_matchedCount > 0 && now - _lastMatchTime > _detectTimeout) ResetMatchQueue();
    const int zone = GetTouchPoint(position);
    if (zone == None) {
        // A tap outside the bands breaks the sequence, so the partial match is lost.
        ResetMatchQueue();
        return;
    }
    // The tap is stored before it is compared, because RefreshMatchQueue needs it in the ring when
    // it does not match. Between taps _matchedCount stays below the total, so the slot after the
    // matched ones is free.
    _matchQueue[static_cast<size_t>((_matchQueueStartIndex + _matchedCount) % _detectTotalCount)] =
        zone;
    if (zone == _detectSequence[static_cast<size_t>(_matchedCount)]) {
        ++_matchedCount;
        _lastMatchTime = now;
        if (_matchedCount == _detectTotalCount) {
            // Progress is cleared at completion, so the next toggle takes the whole sequence again
            // and _matchedCount never indexes past its end.
            ResetMatchQueue();
            DisplayVCSInfo(!_shouldDisplay);
        }
        return;
    }
    RefreshMatchQueue();
}

void QuibVCSInfoDisplayer::RefreshMatchQueue() {
    // The ring holds the taps from the start up to and including the newest; look for the
    // longest tail of them that begins the sequence.
    const int n = _detectTotalCount;
    const int s = _matchQueueStartIndex;
    const int m = _matchedCount;
    // Offset 0 is left out because that run has just failed. With the sequence 0x22, 0x14, 0x41,
    // 0x21 and the taps 0x22, 0x14, 0x22, m is 2: offset 1 compares 0x14 with 0x22 and fails,
    // offset 2 finds the last 0x22, so the start moves to 2 and one tap stays matched. The count
    // kept is at most m, so this cannot complete the sequence. With m at 0 the loop is skipped and
    // the match resets.
    for (int offset = 1; offset <= m; ++offset) {
        const int count = m - offset + 1;
        bool matches = true;
        for (int k = 0; k < count && matches; ++k) {
            matches = _matchQueue[static_cast<size_t>((s + offset + k) % n)] ==
                      _detectSequence[static_cast<size_t>(k)];
        }
        if (matches) {
            _matchQueueStartIndex = (s + offset) % n;
            _matchedCount = count;
            return;
        }
    }
    ResetMatchQueue();
}

void QuibVCSInfoDisplayer::DisplayVCSInfo(bool show) {
    // A repeated request for the same state does nothing. The status leaves None when the load
    // routine runs and never returns to it, so hiding and showing again reuses the first result.
    if (show == _shouldDisplay) return;
    _shouldDisplay = show;
    if (show && _loadStatus == LoadStatus::None) StartRoutine(LoadVCSInfoAsync());
}

eng::Routine QuibVCSInfoDisplayer::LoadVCSInfoAsync() {
    // The routine holds the request across the yield, so it stays alive while the answer is
    // pending.
    std::shared_ptr<eng::WebRequest> request =
        eng::WebRequest::Get(LocalPathProtocolHeader() + InfoFilePath());
    _loadStatus = LoadStatus::Loading;
    co_yield request->Send();
    if (!request->Error().empty()) {
        // Left Loading: no second try, nothing shown.
        eng::Console::LogWarning(std::string(kTag) + "->LoadVCSInfoAsync: load vcs info FAILED! [" +
                                 request->Error() + "]");
        co_return;
    }
    QuibVCSInfo info;
    std::string error;
    if (!meta::FromJsonText(request->Text(), info, &error)) {
        eng::Console::LogWarning(std::string(kTag) + "->LoadVCSInfoAsync: unreadable vcs info [" +
                                 error + "]");
        co_return;
    }
    _vcsInfo = std::move(info);
    // The info is stored before the status, which DrawOverlay tests first. A file without a commit
    // counts as failed and shows no box, while a missing time still shows the commit.
    _loadStatus = _vcsInfo.CommitId.empty() ? LoadStatus::LoadFailed : LoadStatus::Loaded;
}

void QuibVCSInfoDisplayer::DrawOverlay() {
    if (!_shouldDisplay || _loadStatus != LoadStatus::Loaded) return;
    if (!_displayContentInited) {
        InitDisplay();
        _displayContentInited = true;
    }
    eng::Gui::Box(_displayRect, _displayContent, _displayStyle);
}

void QuibVCSInfoDisplayer::InitDisplay() {
    // The order matters: the anchor step measures the finished text with the finished style.
    InitDisplayContent();
    InitDisplayStyle();
    InitDisplayAnchor();
}

void QuibVCSInfoDisplayer::InitDisplayContent() {
    std::string time;
    if (const auto utc = ParseLoadTime(_vcsInfo.LoadTime)) {
        // The build time is UTC but is shown in local time, so the date can change too: 23:30 in a
        // zone two hours ahead becomes 01:30 on the next day. Rounding down, first to minutes and
        // then to days, keeps the clock part from being negative.
        const auto local = std::chrono::floor<std::chrono::minutes>(online::ServerTime::ToLocalZone(
            std::chrono::sys_time<online::ServerTime::Duration>(*utc)));
        const auto days = std::chrono::floor<std::chrono::days>(local);
        const std::chrono::year_month_day date{days};
        const std::chrono::hh_mm_ss clock{local - days};
        char text[32];
        std::snprintf(text, sizeof text, "%02u-%02u-%04d %02d:%02d",
                      static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                      static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                      static_cast<int>(clock.minutes().count()));
        time = text;
    } else {
        // An unreadable time is not fatal: the time part stays empty and the box shows just the
        // commit in brackets.
        eng::Console::LogError(
            std::string(kTag) + "->InitDisplayContent: load time parse failed [\"" +
            _vcsInfo.LoadTime + "\" is not a \"" + INFO_TIME_FORMAT + "\" time]");
    }
    _displayContent = time + " [" + _vcsInfo.CommitId + "]";
}

void QuibVCSInfoDisplayer::InitDisplayStyle() {
    _displayStyle = eng::Gui::Skin().box;
    // Two per cent of the screen height, rounded up, but at least 16: a height of 1080 gives 22,
    // and 720 gives 15, raised to 16.
    _displayStyle.fontSize = std::max(static_cast<int>(std::ceil(ScreenHeight() * 0.02f)), 16);
    _displayStyle.alignment = eng::TextAnchor::MiddleCenter;
    _displayStyle.textColor = _displayColor;
}

void QuibVCSInfoDisplayer::InitDisplayAnchor() {
    const eng::Vector2 size = _displayStyle.CalcSize(_displayContent);
    _displayRect.width = size.x + 4;
    _displayRect.height = size.y;
    const int column = GetAlignX(_displayAnchor);
    const int row = GetAlignY(_displayAnchor);
    // The room left beside the box: none of it goes before a left box, half before a centred one,
    // all before a right one. On a screen 1000 wide, a box of 204 stands at 0, 398 or 796. Here y
    // grows downwards, unlike tap positions, so Lower takes all of the free height.
    const float freeX = ScreenWidth() - _displayRect.width;
    const float freeY = ScreenHeight() - _displayRect.height;
    _displayRect.x = column == Right ? freeX : column == Center ? freeX / 2 : 0;
    _displayRect.y = row == Lower ? freeY : row == Middle ? freeY / 2 : 0;
}

}  // namespace devtools
