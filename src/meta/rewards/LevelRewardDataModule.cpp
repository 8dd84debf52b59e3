/*
 * Chooses the level reward from the stored gift counter, by fixed rule for low values and by a
 * weighted draw above 3, and grants it as a prop before handing it back for display. The counter
 * is only read here, and the random generator is made on first use.
 */
#include "meta/rewards/LevelRewardDataModule.h"

#include <climits>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Random.h"
#include "engine/store/KeyValueStore.h"
#include "persistence/EncodeConfig.h"

namespace game {

LevelRewardDataModule::LevelRewardDataModule()
    : m_greenBoxClose("Icon/green_box_close"),
      m_greenBoxOpen("Icon/green_box_open"),
      m_blueBoxClose("Icon/blue_box_close"),
      m_blueBoxOpen("Icon/blue_box_open"),
      m_redBoxClose("Icon/red_box_close"),
      m_redBoxOpen("Icon/red_box_open") {}

int32_t LevelRewardDataModule::PropOf(ERewardType kind) {
    switch (kind) {
        case ERewardType::ball:
            return PropUtil::ID_BALL;
        case ERewardType::frag:
            return PropUtil::ID_ROLE_FRAG;
        case ERewardType::shield:
            return PropUtil::ID_SHIELD;
        case ERewardType::heart:
            return PropUtil::ID_FUHUO;
        case ERewardType::superheart:
            return PropUtil::ID_SUPER_HEART;
    }
    // Reached only by a value outside the enum.
    return 0;
}

// The bounds are inclusive and tested in rising order, giving shares of 30, 30, 20, 15 and 5
// percent: 30 is still a ball, 31 a frag, and 96 to 100 a superheart.
LevelRewardDataModule::Reward LevelRewardDataModule::ForPercent(int32_t r) {
    if (r <= 30) {
        return {ERewardType::ball, 5};
    }
    if (r <= 60) {
        return {ERewardType::frag, 5};
    }
    if (r <= 80) {
        return {ERewardType::shield, 2};
    }
    if (r <= 95) {
        return {ERewardType::heart, 4};
    }
    return {ERewardType::superheart, 1};
}

int32_t LevelRewardDataModule::DrawPercent() {
    // An existing generator is kept, so one set by SeedForTests decides the draws.
    if (!m_random) {
        m_random.emplace(static_cast<uint32_t>(engine::Random::Range(0, INT32_MAX)));
    }
    return std::uniform_int_distribution<int32_t>(1, 100)(*m_random);
}

LevelRewardDataModule::Reward LevelRewardDataModule::DrawLevelReward() {
    int32_t taken = 0;
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "0"),
                             taken)) {
        // Unreadable text counts as 0, which ends in the superheart branch below.
        taken = 0;
    }
    Reward reward;
    if (taken == 1) {
        reward = {ERewardType::heart, 4};
    } else if (taken == 2) {
        // The values 1 and 2 are dealt with by now, so the next test catches 3 and anything below
        // 1.
        reward = {ERewardType::shield, 2};
    } else if (taken <= 3) {
        reward = {ERewardType::superheart, 1};
    } else {
        reward = ForPercent(DrawPercent());
    }
    engine::StoreTransaction transaction;
    PropUtil::addProp(PropOf(reward.kind), reward.amount);
    return reward;
}

}  // namespace game
