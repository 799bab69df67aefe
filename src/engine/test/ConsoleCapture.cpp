/*
 * Saves the console's global settings, replaces them and listens for entries until destruction
 * puts the settings back. Since each capture restores what it found, overlapping captures must end
 * in reverse order.
 */
#include "engine/test/ConsoleCapture.h"

namespace eng::test {

ConsoleCapture::ConsoleCapture(bool quiet, uint32_t kinds)
    : wasStderr_(Console::StderrEnabled()),
      oldFilter_(Console::Filter()),
      oldKept_(Console::KeptKinds()) {
    if (quiet) Console::SetStderrEnabled(false);
    Console::SetFilter(kinds);
    Console::SetKeptKinds(kinds);
    // The listener holds `this`, so the capture must stay where it is until the destructor
    // unsubscribes.
    id_ = Console::Subscribe([this](LogKind kind, std::string_view text) {
        entries_.push_back({kind, std::string(text)});
    });
}

ConsoleCapture::~ConsoleCapture() {
    Console::Unsubscribe(id_);
    Console::SetStderrEnabled(wasStderr_);
    Console::SetFilter(oldFilter_);
    Console::SetKeptKinds(oldKept_);
}

std::vector<std::string> ConsoleCapture::Texts(LogKind kind) const {
    std::vector<std::string> texts;
    for (const auto& e : entries_) {
        if (e.kind == kind) texts.push_back(e.text);
    }
    return texts;
}

int ConsoleCapture::Count(std::string_view fragment) const {
    int n = 0;
    // Each match adds one per entry, however often the fragment occurs in its text.
    for (const auto& e : entries_) n += e.text.find(fragment) != std::string::npos;
    return n;
}

int ConsoleCapture::Count(LogKind kind) const {
    int n = 0;
    for (const auto& e : entries_) n += e.kind == kind;
    return n;
}

}  // namespace eng::test
