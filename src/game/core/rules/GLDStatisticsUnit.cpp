/*
 * Puts saving around the statistics data: reads pass straight through, while writes change the
 * shared rules record in memory first and save afterwards, so the save carries the change. The
 * unit keeps no copy of its own. Flag and value writes use the data's returned bool to skip a save
 * that would store nothing new.
 */
#include "game/core/rules/GLDStatisticsUnit.h"

#include "game/core/rules/GLDStateModel.h"

namespace game {

GLDStatisticsStateData& GLDStatisticsUnit::Data() const {
    // Asks the model on each call instead of holding a reference, so reads and writes reach the
    // record the model has at that moment.
    return StateModel().StatisticsStateData();
}

void GLDStatisticsUnit::IncreaseCount(GLDStatisticsCountType countType) {
    Data().IncreaseCount(countType);
    SaveState();
}

int32_t GLDStatisticsUnit::GetCount(GLDStatisticsCountType countType) const {
    return Data().GetCount(countType);
}

void GLDStatisticsUnit::CleanCount(GLDStatisticsCountType countType) {
    Data().CleanCount(countType);
    SaveState();
}

int32_t GLDStatisticsUnit::FlagTypes() const { return Data().FlagTypes; }

void GLDStatisticsUnit::CompleteFlag(GLDStatisticsFlagType flagType) {
    // Completing a set whose bits are all on already costs no save.
    if (Data().CompleteFlag(flagType)) SaveState();
}

void GLDStatisticsUnit::CleanFlag(GLDStatisticsFlagType flagType) {
    if (Data().CleanFlag(flagType)) SaveState();
}

bool GLDStatisticsUnit::IsFlagCompleted(GLDStatisticsFlagType flagType) const {
    return Data().IsFlagCompleted(flagType);
}

bool GLDStatisticsUnit::IsFlagTouched(GLDStatisticsFlagType flagType) const {
    return Data().IsFlagTouched(flagType);
}

int32_t GLDStatisticsUnit::GetFlagState(GLDStatisticsFlagType flagType) const {
    return Data().GetFlagState(flagType);
}

void GLDStatisticsUnit::SetValue(GLDStatisticsValueType valueType, int32_t value) {
    if (Data().SetValue(valueType, value)) SaveState();
}

int32_t GLDStatisticsUnit::GetValue(GLDStatisticsValueType valueType) const {
    return Data().GetValue(valueType);
}

void GLDStatisticsUnit::IncreaseDifferenceCount(GLDStatisticsDifferenceCountType countType,
                                                const std::string& id) {
    Data().IncreaseDifferenceCount(countType, id);
    // Saves even when the id was there already, because the data method does not report whether it
    // added one.
    SaveState();
}

int32_t GLDStatisticsUnit::GetDifferenceCount(GLDStatisticsDifferenceCountType countType) const {
    return Data().GetDifferenceCount(countType);
}

void GLDStatisticsUnit::CleanDifferenceCount(GLDStatisticsDifferenceCountType countType) {
    Data().CleanDifferenceCount(countType);
    SaveState();
}

}  // namespace game
