#pragma once
// Registers the show's judging: the competitors board and its cards, the judges' rating show,
// the elimination choice and the popups that close a show.
namespace meta {
class Registry;
}

namespace game {

void RegisterJudging(meta::Registry& registry);

}  // namespace game
