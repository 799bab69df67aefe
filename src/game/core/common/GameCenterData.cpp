/*
 * Turns player actions, grouped by category, into achievement reports. Count calls compare a total
 * with the tiers directly, while item calls go through the record model's history, which hands
 * growth to UpdateAchievement. Both end in Report, which sends the achievement, or queues it in
 * the model while the games service is not allowed. SendPendingReports runs before new data is
 * handled and sends the queue once the service is allowed.
 */
#include "game/core/common/GameCenterData.h"

#include "engine/Console.h"
#include "kernel/interfaces/IDebugLog.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/core/QuibRoot.h"

namespace game {

namespace {
// Reports carry full progress, so an achievement is never sent partly done.
constexpr int32_t kFullProgress = 100;
}

GameCenterData& GameCenterData::Instance() {
    static GameCenterData* instance = new GameCenterData();  // lives for the whole run
    return *instance;
}

GameCenterData::GameCenterData() {
    InitConfigData();
    m_RecordModel = RecordModel("GameCenterData");
}

void GameCenterData::InitConfigData() {
    // Names and thresholds pair up by index, and the thresholds must ascend because the count
    // overload stops at the first one above the count.
    m_ConfigData = {
        {KEY_PHOTOFREAK,
         {{ACHIEVEMENT_PHOTOFREAK_I, ACHIEVEMENT_PHOTOFREAK_II, ACHIEVEMENT_PHOTOFREAK_III},
          {2, 5, 10}}},
        {KEY_MEDICCARE,
         {{ACHIEVEMENT_MEDICCARE_I, ACHIEVEMENT_MEDICCARE_II, ACHIEVEMENT_MEDICCARE_III},
          {2, 4, 6}}},
        {KEY_ALLSTAR,
         {{ACHIEVEMENT_ALLSTAR_I, ACHIEVEMENT_ALLSTAR_II, ACHIEVEMENT_ALLSTAR_III}, {2, 4, 8}}},
        {KEY_FASHIONISTA,
         {{ACHIEVEMENT_FASHIONISTA_I, ACHIEVEMENT_FASHIONISTA_II, ACHIEVEMENT_FASHIONISTA_III},
          {5, 25, 50}}},
        {KEY_SUPERSTAR,
         {{ACHIEVEMENT_SUPERSTAR_I, ACHIEVEMENT_SUPERSTAR_II, ACHIEVEMENT_SUPERSTAR_III},
          {6, 11, 14}}},
        {KEY_WINNER, {{ACHIEVEMENT_WINNER, ACHIEVEMENT_TIMEANDAGAIN}, {1, 2}}},
        {KEY_SAVEYOURSELF, {{ACHIEVEMENT_SAVEYOURSELF}, {1}}},
    };
}

std::shared_ptr<GameCenterRecordModel> GameCenterData::RecordModel(const char* operation) {
    // The model is not kept alive from here: a failed lock leads to a new lookup in the current
    // context.
    if (auto held = m_RecordModel.lock()) return held;
    ioc::Context* context = kit::QuibRoot::Context();
    if (!context || !context->Injection().GetBinding<GameCenterRecordModel>()) {
        eng::Console::LogError(std::string("GameCenterData->") + operation +
                               ": no GameCenterRecordModel in the game context, nothing counted");
        return nullptr;
    }
    auto model = context->Injection().GetShared<GameCenterRecordModel>();
    m_RecordModel = model;
    return model;
}

void GameCenterData::AddUserData(const std::string& category, int32_t count) {
    const auto family = m_ConfigData.find(category);
    if (family == m_ConfigData.end()) return;
    auto model = RecordModel("AddUserData");
    if (!model) return;
    SendPendingReports();
    const AchieveConfigData& tiers = family->second;
    for (size_t i = 0; i < tiers.parameters.size() && i < tiers.names.size(); ++i) {
        const int32_t threshold = tiers.parameters[i];
        // With tiers 2, 5 and 10, a count of 5 passes 2 and 5 and stops at 10.
        if (count < threshold) break;
        // The callback refers to the local model, so AddCountData must not keep it beyond this
        // call.
        model->AddCountData(category, threshold, tiers.names[i],
                            [&model](const std::string& name) { Report(*model, name, name); });
    }
}

void GameCenterData::AddRoleBehavior(const std::string& category) {
    auto model = RecordModel("AddRoleBehavior");
    if (!model) return;
    AddUserData(category, model->AddRoleBehavior(category));
}

void GameCenterData::AddUserData(const std::string& category, const std::string& item) {
    AddUserData(category, std::vector<std::string>{item});
}

void GameCenterData::AddUserData(const std::string& category,
                                 const std::vector<std::string>& items) {
    auto model = RecordModel("AddUserData");
    if (!model) return;
    SendPendingReports();
    // Items are handed to the history even for a category without tiers; UpdateAchievement then
    // ignores the growth.
    model->AddHistory(category, items,
                      [this](const GameHistroyData& growth) { UpdateAchievement(growth); });
}

void GameCenterData::AddUserData(const std::string& category) { AddUserData(category, category); }

void GameCenterData::UpdateAchievement(const GameHistroyData& data) {
    const auto family = m_ConfigData.find(data.name);
    if (family == m_ConfigData.end()) return;
    auto model = RecordModel("UpdateAchievement");
    if (!model) return;
    const AchieveConfigData& tiers = family->second;
    for (size_t i = 0; i < tiers.parameters.size() && i < tiers.names.size(); ++i) {
        const int32_t threshold = tiers.parameters[i];
        // Only thresholds crossed by this growth count: going from 4 to 10 with tiers 2, 5 and 10
        // reports 5 and 10, and a later growth starting at 10 does not report 10 again.
        if (data.start < threshold && threshold <= data.end)
            Report(*model, tiers.names[i], std::to_string(data.end));
    }
}

void GameCenterData::SendPendingReports() {
    // Checked before TakePending, so the queue is not taken out while nothing can be sent.
    if (!kernel::IGcGpgsService::Current().IsGcGpgsAllowed()) return;
    auto model = RecordModel("SendPendingReports");
    if (!model) return;
    for (const std::string& name : model->TakePending()) Report(*model, name, name);
}

void GameCenterData::Report(GameCenterRecordModel& model, const std::string& achievementName,
                            const std::string& value) {
    if (!kernel::IGcGpgsService::Current().IsGcGpgsAllowed()) {
        // Kept by name for SendPendingReports; the value is not stored.
        model.AddPending(achievementName);
        return;
    }
    kernel::IDebugLog::Current().Log(achievementName);
    kernel::IGcGpgsService::Current().SetAchievementProgressByName(achievementName, kFullProgress);
    eng::Console::LogError("Achievement " + achievementName + " = " + value);
}

}  // namespace game
