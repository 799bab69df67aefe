/*
 * Runs the registrars of the role kit and the game's parts in a fixed order, but only when the
 * registry reports this as the first registration of "game", so a repeated call adds nothing.
 */
#include "game/RegisterGame.h"

#include "game/contest/RegisterContest.h"
#include "game/core/start/RegisterCore.h"
#include "game/intro/RegisterIntro.h"
#include "game/styling/RegisterStyling.h"
#include "kit/role/RegisterRole.h"
#include "meta/Registry.h"

namespace game {

void RegisterGame(meta::Registry& registry) {
    if (!registry.FirstRegistration("game")) return;
    role::RegisterRole(registry);
    RegisterCore(registry);
    RegisterContest(registry);
    RegisterIntro(registry);
    RegisterStyling(registry);
}

}  // namespace game
