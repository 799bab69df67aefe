/*
 * Keeps lists of game elements by linear search: the writing operations change a matching entry in
 * place or append a copy. Increase, Set and SumPerKey share one lookup by key and type, so a list
 * built only through them holds at most one entry per pair. Nothing here sorts or removes, so
 * entries stay in the order of their first insertion.
 */
#include "economy/elements/GameElementListExtensions.h"

#include <algorithm>

#include "foundation/log/CoreLogger.h"

namespace economy {

namespace {
constexpr const char* kModule = "GameElementListExtensions";

// Points into the vector's own storage, so the result holds only until the list grows: callers
// write through it at once and append only when it is null.
GameElementData* Entry(GameElementList& list, const GameElementData& amount) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const GameElementData& e) {
        return e.key == amount.key && e.type == amount.type;
    });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

void GameElementListExtensions::Increase(GameElementList& list, const GameElementData& amount) {
    if (GameElementData* entry = Entry(list, amount)) {
        entry->value = SaturatingAdd(entry->value, amount.value, amount.key);
        // Logs the amount added, not the new total.
        foundation::CoreLogger::LogInfo(
            kModule,
            "<color=yellow>GameElementListExtensions</color> " + std::to_string(amount.value));
        return;
    }
    list.push_back(amount);
    foundation::CoreLogger::LogInfo(
        kModule,
        "<color=yellow>GameElementListExtensions - first</color> " + std::to_string(amount.value));
}

void GameElementListExtensions::Set(GameElementList& list, const GameElementData& amount) {
    if (GameElementData* entry = Entry(list, amount)) {
        entry->value = amount.value;
    } else {
        list.push_back(amount);
    }
}

int GameElementListExtensions::GetIndex(const GameElementList& list,
                                        const GameElementData& element) {
    return GetIndex(list, element.key);
}

int GameElementListExtensions::GetIndex(const GameElementList& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

GameElementList GameElementListExtensions::SumPerKey(const GameElementList& list) {
    GameElementList sums;
    for (const GameElementData& amount : list) {
        // For one type, gold 5, gem 1, gold 3 becomes gold 8, gem 1.
        if (GameElementData* entry = Entry(sums, amount)) {
            entry->value = SaturatingAdd(entry->value, amount.value, amount.key);
        } else {
            sums.push_back(amount);
        }
    }
    return sums;
}

}  // namespace economy
