/*
 * Validates a typed player name and uses it to register for the running event. The available
 * events are fetched on creation and the first is picked on start; a click does nothing until that
 * has happened. ValidName trims the text, decodes it strictly as UTF-8 so that characters can be
 * counted, and refuses control characters and markup.
 */
#include "economy/events/EventPlayerNameView.h"

#include <regex>

namespace economy {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The code points of UTF-8 text; nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
        // character.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. Bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points beyond the range are no UTF-8.
        constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length. Bytes C1 81 decode to 0x41, below the two-byte minimum 0x80,
        // and are refused.
        if (point < kMin[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}
}  // namespace

std::optional<std::string> EventPlayerNameView::ValidName(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    std::string name = text.substr(begin, end - begin);
    const auto points = CodePoints(name);
    if (!points || points->empty() || points->size() > kMaxNameCharacters) return std::nullopt;
    for (const char32_t point : *points) {
        // Trimming touches only the ends, so a tab or line break inside the name is caught here.
        if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) return std::nullopt;
    }
    // Rich-text tags such as <b>, </color> or <size=40> would style the name on other screens.
    static const std::regex tag("</?[A-Za-z#][^<>]*>");
    // A tag anywhere in the name refuses it, but "<3" passes because a digit cannot open a tag.
    if (std::regex_search(name, tag)) return std::nullopt;
    return name;
}

void EventPlayerNameView::OnCreated() {
    MainView::OnCreated();
    if (eventSystemService) availableEvents_ = eventSystemService->GetAvailableEvents();
}

void EventPlayerNameView::OnStarted() {
    MainView::OnStarted();
    if (!eventSystemService) return;
    if (availableEvents_.empty()) {
        if (logger)
            logger->Log(Tag(), "no event is available to register for", eng::LogKind::Warning);
        return;
    }
    // When this is not reached, event_ stays empty and OnClick returns at once.
    event_ = availableEvents_.front();
}

void EventPlayerNameView::OnClick() {
    if (!event_ || !nameTextInput || !networkCheck->HasInternetConnection()) return;
    const auto name = ValidName(nameTextInput->text);
    if (!name) return;
    // The name is stored before registering because the request carries the stored name. The call
    // stands left of the logger test so that it runs without a logger too.
    if (!socialStateModel->SetPlayerName(*name) && logger) {
        logger->Log(Tag(), "the player's name was not saved", eng::LogKind::Error);
    }
    // The registration logs its own failure and hands it to the synchronisation.
    eventSystemService->RegisterToEvent(event_->id).Catch([](std::exception_ptr) {});
}

}  // namespace economy
