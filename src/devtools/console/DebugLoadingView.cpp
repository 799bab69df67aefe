/*
 * Lines flow from the static entry points into the last of a queue of page strings, and a flag
 * marks the view as stale. A routine turns that flag into one copy of the shown page, so many
 * lines between two refreshes cost a single text update. Paging chooses which page is copied,
 * while a filter holds the copying off and works on a snapshot of the newest page. OnCreated has
 * to run before the rest, since it registers the console and opens the first page.
 */
#include "devtools/console/DebugLoadingView.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/color/ColorUtils.h"

namespace devtools {

namespace {

constexpr eng::Color kWarningColour{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};  // FFEB04
constexpr eng::Color kErrorColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr std::string_view kErrorMarker = ":Error:";

double Now() { return eng::Time::RealTimeSinceStartup(); }

std::string Seconds(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", seconds);
    return buffer;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The colour travels as markup inside the page string, so one text can hold lines of different
// colours.
std::string Coloured(std::string_view text, eng::Color colour) {
    return "<color=#" + foundation::ColorUtils::ColorToHex(eng::ToColor32(colour), false) + ">" +
           std::string(text) + "</color>";
}

}  // namespace

eng::Ref<DebugLoadingView> DebugLoadingView::instance_;

void DebugLoadingView::SetText(std::string_view line) { SetText(line, eng::Color::White()); }

void DebugLoadingView::SetText(std::string_view line, eng::Color colour) {
    if (DebugLoadingView* console = Instance(); console && !line.empty())
        console->AddLine(line, colour);
}

void DebugLoadingView::SetWarning(std::string_view line) { SetText(line, kWarningColour); }

void DebugLoadingView::SetError(std::string_view line) { SetText(line, kErrorColour); }

void DebugLoadingView::SetExtraLoadingInfo(std::string_view info) {
    DebugLoadingView* console = Instance();
    // _debugActive starts false and is set through the visited fields, so without that the info is
    // dropped.
    if (!console || !console->extraInfoText || !console->_debugActive) return;
    console->extraInfo = info;
    console->extraInfoText->text = console->extraInfo;
    console->_firstExtraInfoDate = Now();
}

void DebugLoadingView::Morvask_Logger_MessageLogged(std::string_view message,
                                                    std::string_view stackTrace,
                                                    eng::LogKind logType) {
    switch (logType) {
        case eng::LogKind::Error: {
            const size_t marker = message.find(kErrorMarker);
            // Whatever stands before the marker is cut and the marker stays: "abc:Error: x"
            // becomes ":Error: x".
            if (marker != std::string_view::npos) message = message.substr(marker);
            SetError(std::string(message) + ": " + std::string(stackTrace));
            return;
        }
        case eng::LogKind::Exception:
            SetError(std::string(message) + ": " + std::string(stackTrace));
            return;
        case eng::LogKind::Warning:
            SetWarning(message);
            return;
        case eng::LogKind::Log:
            return;
    }
}

void DebugLoadingView::OnCreated() {
    Owner()->DontDestroyOnLoad();
    instance_ = this;
    ResetDebug();
}

void DebugLoadingView::OnStarted() { StartRoutine(RefreshLoop()); }

eng::Routine DebugLoadingView::RefreshLoop() {
    while (true) {
        Refresh();
        co_yield eng::Seconds{kRefreshSeconds};
    }
}

void DebugLoadingView::Refresh() {
    if (_refreshText) {
        _refreshText = false;
        // Under a filter the flag is cleared without copying the page. Nothing is lost, because
        // UpdateFilter copies the page itself once the filter is emptied.
        if (!_isFiltering) {
            _visibleData = ShownPage();
            UpdateTextUI();
        }
    }
    // The line is rebuilt from extraInfo each time, so the seconds replace the earlier ones
    // instead of piling up. "Loading" set 1.5 seconds ago reads "Loading 1.50".
    if (extraInfoText && !extraInfo.empty())
        extraInfoText->text = extraInfo + " " + Seconds(Now() - _firstExtraInfoDate);
}

void DebugLoadingView::AddLine(std::string_view line, eng::Color colour) {
    // The count is tested before the append, so a page still accepts a line at a count of 100 and
    // the next line after that opens a new page.
    if (_lineCount > maxLines) AddStringBuilder();
    std::string& page = _debugDataList.back();
    page += Seconds(Now() - _firstLogDate);
    page += ':';
    page += colour == eng::Color::White() ? std::string(line) : Coloured(line, colour);
    page += '\n';
    _refreshText = true;
    ++_lineCount;
}

void DebugLoadingView::AddStringBuilder() {
    _debugDataList.emplace_back();
    // A ninth page pushes out the oldest, which moves every index down by one. A reader at index 3
    // goes to 2 and keeps the same text; one at index 0 stays there and gets the page that
    // followed.
    if (PageCount() > MAX_PAGES) {
        _debugDataList.pop_front();
        // The page being read keeps its place when the oldest goes.
        if (_isPaging) _currentPage = std::max(_currentPage - 1, 0);
    }
    _lineCount = 0;
    // Outside paging the current page follows the newest one; a reader who has paged back is not
    // pulled away.
    if (!_isPaging) SetCurrentPage(PageCount() - 1);
    if (PageCount() >= 2) ShowPaging(true);
}

void DebugLoadingView::SetCurrentPage(int index) {
    _currentPage = index;
    // The index counts from 0 and the label from 1, so index 0 of 3 pages reads "1/3".
    if (currentPageText)
        currentPageText->text = std::to_string(index + 1) + "/" + std::to_string(PageCount());
}

const std::string& DebugLoadingView::ShownPage() const {
    return _isPaging ? _debugDataList[static_cast<size_t>(_currentPage)] : _debugDataList.back();
}

void DebugLoadingView::PageLeft() {
    // The first step back leaves the live end: with 3 pages it goes from index 2 to 1. Further
    // steps take the next branch until index 0, where the call does nothing.
    if (!_isPaging && PageCount() >= 2) {
        _isPaging = true;
        SetCurrentPage(PageCount() - 2);
    } else if (_currentPage > 0) {
        _isPaging = true;
        SetCurrentPage(_currentPage - 1);
    } else {
        return;
    }
    _refreshText = true;
}

void DebugLoadingView::PageRight() {
    if (!_isPaging || _currentPage >= PageCount() - 1) return;
    SetCurrentPage(_currentPage + 1);
    // Reaching the last page ends paging, so the view follows new pages again.
    if (_currentPage == PageCount() - 1) _isPaging = false;
    _refreshText = true;
}

void DebugLoadingView::UpdateFilter(const std::string& filter) {
    if (filter.empty()) {
        _isFiltering = false;
        _filteredArr.clear();
        _visibleData = ShownPage();
        UpdateTextUI();
        return;
    }
    // The snapshot is taken once, when filtering begins. Later filter texts search the same lines,
    // and lines logged meanwhile show up only after the filter is emptied.
    if (!_isFiltering) {
        _isFiltering = true;
        const std::string& newest = _debugDataList.back();
        size_t start = 0;
        while (start < newest.size()) {
            const size_t end = newest.find('\n', start);
            // When no newline is left, end is npos and the length is huge, which substr cuts to
            // what remains.
            _filteredArr.push_back(newest.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    const std::string wanted = Lower(filter);
    _visibleData.clear();
    for (const std::string& line : _filteredArr) {
        const bool matches = Lower(line).find(wanted) != std::string::npos;
        // With ColorFilter on, every line stays and the matches are highlighted; with it off, only
        // the matches are kept.
        if (ColorFilter) {
            _visibleData += matches ? Coloured(line, kWarningColour) : line;
        } else if (matches) {
            _visibleData += line;
        } else {
            continue;
        }
        _visibleData += '\n';
    }
    UpdateTextUI();
}

void DebugLoadingView::UpdateTextUI() {
    // A hidden panel's text is left alone. _visibleData still holds the latest content, from which
    // ToggleLogPanel catches up when it opens the panel.
    if (text && debugPanel && debugPanel->ActiveSelf()) text->text = _visibleData;
}

void DebugLoadingView::ToggleLogPanel() {
    if (!debugPanel) return;
    debugPanel->SetActive(!debugPanel->ActiveSelf());
    if (button) button->SetActive(true);
    if (debugPanel->ActiveSelf()) UpdateTextUI();
}

void DebugLoadingView::ResetDebug() {
    _firstLogDate = Now();
    _refreshText = true;
    AddStringBuilder();
    // This comes last because AddStringBuilder shows the paging controls as soon as there are two
    // pages, and earlier pages stay in the queue across a reset.
    ShowPaging(false);
}

void DebugLoadingView::ShowPaging(bool shown) {
    if (pageLeft) pageLeft->SetActive(shown);
    if (pageRight) pageRight->SetActive(shown);
    if (currentPageText) currentPageText->Owner()->SetActive(shown);
}

void DebugLoadingView::SetLoading() { ResetDebug(); }

void DebugLoadingView::LoadScene(const char* name) {
    ResetDebug();
    // A negative index means the name is not in the build: the current scene stays, although the
    // console has already been reset.
    if (eng::SceneManager::BuildIndexByName(name) < 0) {
        eng::Console::LogWarning(std::string("DebugLoadingView: the build has no scene \"") + name +
                                 "\"");
        return;
    }
    eng::SceneManager::LoadScene(name);
}

void DebugLoadingView::LoadInitScene() { LoadScene("Init"); }

void DebugLoadingView::LoadSplashScene() { LoadScene("SplashScreen"); }

}  // namespace devtools
