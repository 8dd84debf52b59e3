#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/AdMediation.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/NativeSdk.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "platform/ADUtils.h"
#include "platform/HalvexSDKScript.h"
#include "platform/NativeUtils.h"
#include "platform/PlayerProfiler.h"
#include "platform/ZynGDPRUtils.h"
#include "support/StoreFixture.h"

namespace game::testing {

// A fresh store, engine and set of device stand-ins for every test; the device is online.
class PlatformFixture : public StoreFixture {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the resets in between run with its store
        // in place.
        StoreFixture::SetUp();
        engine::Engine::Reset();
        engine::AdMediation::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        engine::AnalyticsSink::writeFile = false;
        engine::NativeSdk::ResetForTests();
        engine::LocalNotifications::ResetForTests();
        engine::ConsentDialog::ResetForTests();
        engine::Vibration::ResetForTests();
        // SetUp has no reset for Application, so the online state is set explicitly each time.
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ADUtils::ResetForTests();
        NativeUtils::ResetForTests();
        HalvexSDKScript::ResetForTests();
        PlayerProfiler::ResetForTests();
        ZynGDPRUtils::ResetForTests();
    }
    void TearDown() override {
        // The engine, notifications, consent dialog, vibration and ZynGDPRUtils are reset only in
        // SetUp; what a test leaves in them stays until the next one starts.
        engine::AdMediation::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        engine::NativeSdk::ResetForTests();
        engine::Application::ResetForTests();
        ADUtils::ResetForTests();
        NativeUtils::ResetForTests();
        HalvexSDKScript::ResetForTests();
        PlayerProfiler::ResetForTests();
        StoreFixture::TearDown();
    }
    // A frame is 0.02 s, so 50 frames make one second; a count of 0 or less runs none.
    static void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            engine::Engine::Step(0.02f);
        }
    }
};

}  // namespace game::testing
