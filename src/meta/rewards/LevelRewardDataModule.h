#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "framework/IModule.h"

namespace game {

// The open request of the level reward popup, posted with event 75 just before it opens.
struct LevelRewardOpenParams {
    enum class EOpenType : int32_t { Level = 0, ClimbTower = 1 };

    LevelRewardOpenParams() = default;
    explicit LevelRewardOpenParams(EOpenType type) : openType(type) {}
    LevelRewardOpenParams(EOpenType type, int32_t v) : openType(type), value(v) {}

    EOpenType openType = EOpenType::Level;
    int32_t value = 0;  // the tower floor in ClimbTower mode
};

// The reward boxes' icons and the draw of the recommended level's gift.
class LevelRewardDataModule : public IDataModule {
public:
    enum class ERewardType : int32_t { ball = 0, frag = 1, shield = 2, heart = 3, superheart = 4 };
    struct Reward {
        ERewardType kind = ERewardType::ball;
        int32_t amount = 0;
    };

    LevelRewardDataModule();
    std::string GetName() const override { return "LevelRewardDataModule"; }
    void SubscribeEvents(EventDispatcher& /*dispatcher*/) override {}
    void HandleEvent(const EventMessage& /*message*/) override {}

    // The gift the stored gift counter gives (fixed for the first three, drawn after), already
    // granted when this returns, in one store write.
    Reward DrawLevelReward();
    static int32_t PropOf(ERewardType kind);  // the prop id a kind is granted as
    static Reward ForPercent(int32_t r);      // the drawn gift of a draw r of 1 to 100
    void SeedForTests(uint32_t seed) { m_random.emplace(seed); }

    std::string m_greenBoxClose, m_greenBoxOpen;
    std::string m_blueBoxClose, m_blueBoxOpen;
    std::string m_redBoxClose, m_redBoxOpen;

private:
    int32_t DrawPercent();  // 1 to 100

    // Made on the first draw from the game's seeded generator, so a run's seed fixes the draws.
    std::optional<std::mt19937> m_random;
};

}  // namespace game
