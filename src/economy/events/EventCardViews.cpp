/*
 * Fills the event cards from the first entry of the event lists, with one picture routine per
 * image. Each card checks for the service, then a list entry, then its assets, and stops at the
 * first one lacking. EventCurentView works in steps that must keep their order: OnCreated takes
 * the lists, OnStarted picks from them, and Go uses the registration picked there.
 */
#include "economy/events/EventCardViews.h"

#include "engine/gfx/Sprite.h"

namespace economy {

// Both parameters are taken by value, so the coroutine holds its own copies across the frames it
// waits.
eng::Routine ShowRemoteImage(std::shared_ptr<const kernel::RemoteImageRequest> request,
                             eng::Ref<eng::Image> image) {
    while (request && !request->Finished()) co_yield eng::NextFrame{};
    const auto texture = request ? request->Picture() : nullptr;
    // The image is tested only after the wait, as it may have gone meanwhile. A null request skips
    // the wait and ends here.
    if (!texture || !image) co_return;
    image->sprite = eng::Sprite::Create(texture,
                                        eng::Rect{0, 0, static_cast<float>(texture->Width()),
                                                  static_cast<float>(texture->Height())},
                                        eng::Vector2{0.5f, 0.5f});
}

void EventAvailableView::OnStarted() {
    MainView::OnStarted();
    if (!eventSystemService) return;  // not registered with the main context
    const auto available = eventSystemService->GetAvailableEvents();
    if (available.empty()) {
        if (logger)
            logger->Log(Tag(), "no event is available; nothing is shown", eng::LogKind::Warning);
        return;
    }
    // Kept before the asset test, so Event() can hold an event although no picture is shown.
    event_ = available.front();
    const auto assets = eventConfigModel->GetAssets(event_->id);
    // Position decides the use: the first asset is the banner, the second the prize picture.
    if (assets.size() < 2) {
        if (logger) {
            logger->Log(Tag(), "the event " + event_->id + " needs a banner and a prize picture",
                        eng::LogKind::Warning);
        }
        return;
    }
    StartRoutine(ShowRemoteImage(remoteImageService->LoadImage(assets[0]), bannerImage));
    StartRoutine(ShowRemoteImage(remoteImageService->LoadImage(assets[1]), prizeImage));
}

void EventCurentView::OnCreated() {
    MainView::OnCreated();
    if (!eventSystemService) return;
    currentEvents_ = eventSystemService->GetCurrentEvents();
    availableEvents_ = eventSystemService->GetAvailableEvents();
}

void EventCurentView::OnStarted() {
    MainView::OnStarted();
    if (!eventSystemService) return;
    if (currentEvents_.empty() || availableEvents_.empty()) {
        if (logger) {
            logger->Log(Tag(), "the player is not registered for a running event; nothing is shown",
                        eng::LogKind::Warning);
        }
        return;
    }
    registration_ = currentEvents_.front();
    event_ = availableEvents_.front();
    if (event_->assets.empty()) {
        if (logger) {
            logger->Log(Tag(), "the event " + event_->id + " has no banner", eng::LogKind::Warning);
        }
        return;
    }
    StartRoutine(ShowRemoteImage(remoteImageService->LoadImageAt(event_->assets.front().value),
                                 bannerImage));
}

// Also works for an event without a banner, because OnStarted keeps the registration before
// testing the assets. Without a registration the levels stay as they were.
void EventCurentView::Go() {
    if (!registration_ || !eventSystemService) return;
    levels_ = eventSystemService->eventConfigModel->GetLevels(registration_->id);
}

}  // namespace economy
