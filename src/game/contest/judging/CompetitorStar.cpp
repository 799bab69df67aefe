/*
 * Keeps a card's star count and lights the stars, at once or one by one. PlayStar reads the count
 * stored earlier, so InitStar comes before it.
 */
#include "game/contest/judging/CompetitorStar.h"

#include "kit/audio/QuibAudio.h"

namespace game {

CompetitorStarItem* CompetitorStar::Item(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= starArray.size()) return nullptr;
    return starArray[static_cast<std::size_t>(i)].Get();
}

void CompetitorStar::InitStar(int count) {
    star = count;
    for (const eng::Ref<CompetitorStarItem>& item : starArray)
        if (item) item->SetSelected(false);
}

void CompetitorStar::SetStar(int count) {
    star = count;
    for (int i = 0; i < static_cast<int>(starArray.size()); ++i)
        if (CompetitorStarItem* item = Item(i)) item->SetSelected(i < count);
}

eng::Routine CompetitorStar::PlayStar() {
    co_yield eng::Seconds{0.1f};
    // The loop runs to the stored count, so a star without an item still gets its sound and its
    // 0.1 s step.
    for (int i = 0; i < star; ++i) {
        kit::QuibAudio::PlaySound("button_click_04");
        if (CompetitorStarItem* item = Item(i)) item->Play();
        co_yield eng::Seconds{0.1f};
    }
    co_yield eng::Seconds{0.3f};
}

}  // namespace game
