#include "ball/props/PropsShield.h"

#include "ball/Ball.h"
#include "ball/BallExternals.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "persistence/UserSettings.h"
#include "tables/ConfigTables.h"

namespace game {

void PropsShield::UseShield() {
    m_state = 1;
    m_isFree = false;
    const LevelAttributeRow* first = LevelExternals::Tables().GetLevelAttributeConfig().GetRow(1);
    Ball* ball = Ball::Current();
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
    if (m_state != 1) {
        return;
    }
    m_state = 2;
    m_isTrigger = true;
    m_time = 0.0f;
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
    m_time += BallExternals::FrameTime();
    if (m_time >= m_duration) {
        m_state = 0;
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
    if (Ball* ball = Ball::Current(); ball != nullptr) {
        ball->HideShield();
    }
}

int32_t PropsShield::ShieldLeft() {
    return PropUtil::Get_Shield();
}

void PropsShield::AddShield(int32_t count) {
    PropUtil::Set_Shield(engine::SaturatingAdd(PropUtil::Get_Shield(), count));
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_SHIELD_ADD));
}

void PropsShield::ShieldVideoCallback(bool earned) {
    if (!earned) {
        return;
    }
    AddShield(1);
    const std::string_view key = EncodeConfig::NameOf(EncodeConfig::Key::key_show_shield_ad_count);
    engine::PlayerPrefs::SetInt(key, engine::WrapSub(engine::PlayerPrefs::GetInt(key, 0), 1));
}

}  // namespace game
