/*
 * Runs the shield through three states: 0 at rest, 1 ready, 2 triggered. UseShield or
 * UseShieldFree makes it ready, TriggerShield spends it and starts the timer, and UpdateProps
 * blinks the ball each frame until the duration has passed and the state returns to 0. The stored
 * shield count drops at the trigger, not when the shield is made ready. The blink colours shared
 * ball materials, so both ways back to rest restore them.
 */
#include "ball/props/PropsShield.h"

#include "ball/Ball.h"
#include "ball/BallExternals.h"
#include "ball/props/PropUtil.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/runtime/Numeric.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
#include "render/materials/MaterialManager.h"
#include "tables/ConfigTables.h"

namespace game {

void PropsShield::UseShield() {
    m_state = 1;
    m_isFree = false;
    const LevelAttributeRow* first = LevelExternals::Tables().GetLevelAttributeConfig().GetRow(1);
    Ball* ball = Ball::Current();
    // The shield is shown only in the level named by the first row of the level table; elsewhere
    // it is ready but not shown. The free shield has no such condition.
    if (first != nullptr && ball != nullptr && GameManagerState::WorldNum == first->GetLevelNumber()) {
        ball->ShowShield();
    }
}

void PropsShield::UseShieldFree() {
    m_state = 1;
    m_isFree = true;
    if (Ball* ball = Ball::Current(); ball != nullptr) {
        ball->ShowShield();
    }
}

void PropsShield::TriggerShield() {
    // Only a ready shield can trigger, so a second hit during the blink neither spends another
    // shield nor restarts the timer.
    if (m_state != 1) {
        return;
    }
    m_state = 2;
    m_isTrigger = true;
    m_time = 0.0f;
    m_colorIndex = 0;
    m_interval = 0;
    if (!m_isFree) {
        PropUtil::Set_Shield(PropUtil::Get_Shield() - 1);
    }
    Ball* ball = Ball::Current();
    if (ball != nullptr && ball->shieldSound != nullptr && UserSettings::IsSoundOn()) {
        ball->shieldSound->Play();
    }
}

void PropsShield::UpdateProps() {
    if (m_state != 2) {
        return;
    }
    // Blinks before the time is added, so even a frame longer than the whole duration changes the
    // look once before it is restored.
    Blink();
    m_time += BallExternals::FrameTime();
    if (m_time >= m_duration) {
        m_state = 0;
        RestoreBallLook();
        if (Ball* ball = Ball::Current(); ball != nullptr) {
            ball->HideShield();
        }
    }
}

void PropsShield::resetShield() {
    m_state = 0;
    m_time = 0.0f;
    m_duration = 0.5f;
    m_isTrigger = false;
    m_isFree = false;
    RestoreBallLook();
    m_colorIndex = 0;
    m_interval = 0;
    if (Ball* ball = Ball::Current(); ball != nullptr) {
        ball->HideShield();
    }
}

void PropsShield::Blink() {
    // Changes the look on every fourth call: m_interval 0, 4 and 8 take successive colours, and
    // the index wraps to 0 after the last one.
    if (m_interval % 4 == 0) {
        if (DeviceQualityChecker::QualityIsPour()) {
            MaterialManager::SetBallIndex(m_colorIndex);
        } else {
            MaterialManager::setBallColor(m_colors[static_cast<size_t>(m_colorIndex)]);
        }
        m_blinked = true;
        m_colorIndex = (m_colorIndex + 1) % static_cast<int32_t>(m_colors.size());
    }
    ++m_interval;
}

// Only a look the blink changed goes back: the shared materials are the run's to colour.
void PropsShield::RestoreBallLook() {
    if (!m_blinked) {
        return;
    }
    m_blinked = false;
    // The quality test must match the one in Blink: low quality changes a ball index, the rest
    // change a colour, and each is undone by its own setter.
    if (DeviceQualityChecker::QualityIsPour()) {
        MaterialManager::SetBallIndex(MaterialManager::GetCurrentBallIndex());
    } else {
        MaterialManager::setBallColor(MaterialManager::GetCurrentBallColor());
    }
}

int32_t PropsShield::ShieldLeft() {
    return PropUtil::Get_Shield();
}

void PropsShield::AddShield(int32_t count) {
    // Set_Shield stores the count and posts the refresh event first, so listeners of CC_SHIELD_ADD
    // read the new total.
    PropUtil::Set_Shield(engine::SaturatingAdd(PropUtil::Get_Shield(), count));
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_SHIELD_ADD));
}

void PropsShield::ShieldVideoCallback(bool earned) {
    if (!earned) {
        return;
    }
    AddShield(1);
    const std::string_view key = EncodeConfig::NameOf(EncodeConfig::Key::key_show_shield_ad_count);
    // The stored ad count falls by one only when the reward was earned, for example from 3 to 2.
    engine::PlayerPrefs::SetInt(key, engine::WrapSub(engine::PlayerPrefs::GetInt(key, 0), 1));
}

}  // namespace game
