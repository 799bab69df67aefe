#pragma once
// A scripted player of a whole show in the shipped contest scene: from the competitors board she
// skips on, picks a type, drags three moves in, taps Go and traces every prompted shape, until
// the rating; or only chooses the show and taps Go.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/test/TestEngine.h"

namespace e2e {

// The rivals' judge stars at every level, as the text of "gld/contest_competitor_config".
std::string RivalStars(const char* stars);

class ContestShowPlayer {
public:
    // Hears every prompt of the dance from now on.
    ContestShowPlayer();
    ~ContestShowPlayer();
    ContestShowPlayer(const ContestShowPlayer&) = delete;
    ContestShowPlayer& operator=(const ContestShowPlayer&) = delete;

    // The show waits at its board with touch on.
    static bool AtTheBoard();
    // From the board to Go: she skips on, picks flexibility and drags the first three moves into
    // their slots, in the guided choice of a first show as in the plain one; a test failure when
    // a step does not come.
    static void ChooseTheShow(eng::test::TestEngine& engine);
    // From the board to the rating, the contest's first-time step done first so that no guide
    // waits for her; a test failure when the show does not get there.
    void PlayTheShow(eng::test::TestEngine& engine);

    const std::vector<int32_t>& Prompts() const { return prompts_; }

private:
    std::vector<int32_t> prompts_;
};

}  // namespace e2e
