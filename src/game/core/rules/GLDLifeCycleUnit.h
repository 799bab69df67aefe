#pragma once
// The play record: runs counted and the first and last active times.
#include <string_view>

#include "game/core/rules/GLDControlUnitBase.h"
#include "game/core/rules/GLDRecords.h"

namespace game {

class GLDLifeCycleUnit : public GLDControlUnitBase {
public:
    std::string_view StateKey() const override { return "GLDLifeCycleUnit"; }

    // Once per run: counts it (written with the next save of the record).
    void StartupActive();
    // Stamps the last active time and saves, once the run is counted.
    void RecordActiveTime();
    const GLDLifeCycleRecordData& LifeCycleRecordData() const;

protected:
    void InitConfig() override {}
    void InitState() override;

private:
    bool _isActiving = false;
};

}  // namespace game
