/*
 * Two commands that share one pattern: Inject fills the social service pointer, then Execute makes
 * a single call on it. Neither keeps other state, so the order of injection before execution is
 * all they need.
 */
#pragma once
// Open the platform games service's leaderboard and achievements screens.
#include <memory>

#include "kernel/interfaces/ISocialServices.h"
#include "platform/ioc/Command.h"

namespace online {

class ShowLeaderboardButtonCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(socialService);
    }
    void Execute() override;

    std::shared_ptr<kernel::ISocialService> socialService;
};

class ShowAchievementsCommand : public ioc::Command {
public:
    template <class I>
    void Inject(I& in) {
        in(socialService);
    }
    void Execute() override;

    std::shared_ptr<kernel::ISocialService> socialService;
};

}  // namespace online
