/*
 * Switches the stage light from the stored device flag when the view starts, and again whenever
 * the device check signals a result. That result is also written to the contest progress and
 * saved.
 */
#include "game/contest/stage/TestStageDevice.h"

#include "engine/Console.h"
#include "game/contest/show/ContestSignals.h"

namespace game {

void TestStageDevice::OnStarted() {
    GameView::OnStarted();
    if (m_Light) m_Light->SetActive(RoleModule->ContestSaveData().IsHighDevice);
}

void TestStageDevice::SetDevice(const bool& high) {
    if (m_Light) m_Light->SetActive(high);
    // The record in memory changes before the save, so a failed save is logged without undoing it.
    RoleModule->ContestSaveData().IsHighDevice = high;
    RoleModule->ContestSaveData().IsDeviceInit = true;
    if (!RoleModule->SaveState())
        eng::Console::LogError("TestStageDevice->SetDevice: the device test is not saved!");
}

void TestStageDevice::AddListeners() {
    GameView::AddListeners();
    ContestSignals::DeviceCheckFPSSingal().AddListener(this, &TestStageDevice::SetDevice);
}

void TestStageDevice::RemoveListeners() {
    ContestSignals::DeviceCheckFPSSingal().RemoveListeners(this);
    GameView::RemoveListeners();
}

}  // namespace game
