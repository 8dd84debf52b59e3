/*
 * Checks the prop states during a run and the stored prop counts behind them. PropManager moves a
 * named prop from use through trigger to exit and reports state changes through HandleProp, which
 * the fixture collects in order. PropUtil reads, sets and grants counts and posts prop ids through
 * the event dispatcher, where the fixture's listener gathers them. The rest covers the snowman
 * mode in a real run, special grants, tower health, the shield video and the daily record.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "../BallFixture.h"
#include "ball/props/PropsDataModule.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "persistence/PersistantSecured.h"
#include "persistence/PlayerDataModule.h"

namespace game {
namespace {

class PropsTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        PropManager::HandleProp = [this](std::string_view name, PropState state) {
            reports.emplace_back(std::string(name), state);
        };
        // The dispatcher is a singleton and is given the address of a fixture member, so TearDown
        // has to remove it before the fixture is destroyed.
        Singleton<EventDispatcher>::GetInstance().AddListener(LocalMessageType::CC_PROP_REFRESH, &listener);
    }
    void TearDown() override {
        Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_PROP_REFRESH, &listener);
        BallFixture::TearDown();
    }

    struct Listener : IEventHandler {
        void HandleEvent(const EventMessage& message) override { ids.push_back(message.PayloadAs<int32_t>()); }
        std::vector<int32_t> ids;
    };

    // Refers to the shared manager, not to a copy, so the tests see the same props as the ball
    // code.
    PropManager& props = Singleton<PropManager>::GetInstance();
    std::vector<std::pair<std::string, PropState>> reports;
    Listener listener;
};

TEST_F(PropsTest, TriggeredPropStaysForItsDurationThenExits) {
    props.AddProp<PropPassiveShield>(0.09f);
    EXPECT_TRUE(reports.empty());  // a new prop is at rest, unreported
    EXPECT_FALSE(props.IsUsing("PropPassiveShield"));
    props.SwitchPropState("PropPassiveShield", PropState::Using);
    EXPECT_TRUE(props.IsUsing("PropPassiveShield"));
    EXPECT_FALSE(props.IsTrigger("PropPassiveShield"));
    props.SwitchPropState("PropPassiveShield", PropState::TriggerEnter);
    EXPECT_TRUE(props.IsTrigger("PropPassiveShield"));
    // At 1/60 s an update, five updates make about 0.083 s and six make 0.1 s, so the sixth is the
    // first to pass the duration of 0.09 s.
    for (int i = 0; i < 6; ++i) {
        props.OnUpdate();
    }
    const std::vector<std::pair<std::string, PropState>> expected{
        {"PropPassiveShield", PropState::Using},       {"PropPassiveShield", PropState::TriggerEnter},
        {"PropPassiveShield", PropState::TriggerStay}, {"PropPassiveShield", PropState::TriggerStay},
        {"PropPassiveShield", PropState::TriggerStay}, {"PropPassiveShield", PropState::TriggerStay},
        {"PropPassiveShield", PropState::TriggerStay}, {"PropPassiveShield", PropState::TriggerStay},
        {"PropPassiveShield", PropState::TriggerStay}, {"PropPassiveShield", PropState::TriggerExit}};
    // Order and number both count: one enter, seven stays and one exit. Afterwards the prop is at
    // rest with its time back at 0.
    EXPECT_EQ(reports, expected);
    EXPECT_FALSE(props.IsUsing("PropPassiveShield"));
    EXPECT_FLOAT_EQ(props.Find("PropPassiveShield")->time, 0.0f);
}

TEST_F(PropsTest, UnknownNamesAnswerFalseAndAddingReplaces) {
    EXPECT_FALSE(props.IsUsing("Nothing"));
    props.SwitchPropState("Nothing", PropState::Using);
    EXPECT_TRUE(reports.empty());
    // The state is written directly to the returned prop, bypassing SwitchPropState. Adding the
    // same type again must drop that state along with the old duration, leaving one entry.
    props.AddProp<PropPassiveFloating>(1.0f)->state = PropState::Using;
    props.AddProp<PropPassiveFloating>(2.0f);
    EXPECT_EQ(props.Count(), 1);
    EXPECT_FALSE(props.IsUsing("PropPassiveFloating"));
    EXPECT_FLOAT_EQ(props.Find("PropPassiveFloating")->duration, 2.0f);
    props.RemoveProps();
    EXPECT_EQ(props.Count(), 0);
}

TEST_F(PropsTest, SetUpOfARunClearsThePropsOfTheLastOne) {
    track.Ground(0, 10);
    props.AddProp<PropSnowManShield>(0.5f);
    MakeBall();
    EXPECT_EQ(props.Find("PropSnowManShield"), nullptr);
}

TEST_F(PropsTest, SnowmanModeTakesOneContactThenTheNextKills) {
    PropManager::HandleProp = nullptr;
    track.Ground(0, 60);
    HandCell hazard;
    // Both hazards lie in column 2, five rows apart, so the ball meets them one after the other.
    hazard.danger = DangerClass::NotJumping;
    track.Put(9, 2, hazard);
    track.Put(14, 2, hazard);
    int vibrations = 0;
    BallExternals::ShakePhone = [&] { ++vibrations; };
    Ball& b = MakeBall();
    b.m_snowManModeChanger.EnterSnowManMode();
    EXPECT_TRUE(b.m_snowManModeChanger.look->activeSelf());
    run->Press();
    // Row 12 lies between the hazards at 9 and 14: the first contact has ended the mode and
    // vibrated once, and the second is still ahead. The run->over half stops the wait if the first
    // contact kills.
    StepUntil([&] { return b.RowNum() >= 12 || run->over; });
    EXPECT_FALSE(run->over);
    EXPECT_EQ(vibrations, 1);
    EXPECT_FALSE(b.m_snowManModeChanger.IsSnowManMode());
    StepUntil([&] { return run->over; });
    EXPECT_EQ(b.RowNum(), 14);
}

TEST_F(PropsTest, CountsStartFromTheOlderSecuredValuesOnce) {
    {
        // Prepares an older stored value before the first read of the ball count. Shields and
        // Get_YaoShi have none here and start from 3 and 0.
        PersistantSecured::IntRanged lives("LVS", 0, 9999999, 15);
        lives.Set(7);
    }
    EXPECT_EQ(PropUtil::Get_Ball(), 7);
    EXPECT_EQ(PropUtil::Get_Shield(), 3);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    PropUtil::Set_Ball(4);
    // The older value of 7 is still stored, so a second takeover would show up as 7 in place of 4.
    PropUtil::ResetForTests();  // a new program run does not start the counts again
    EXPECT_EQ(PropUtil::Get_Ball(), 4);
}

TEST_F(PropsTest, WriteBeforeAnyReadIsNotOverwrittenByTheStartingCount) {
    // If the starting count were applied on the first read regardless, this 9 would turn back into
    // 3.
    PropUtil::Set_Shield(9);
    EXPECT_EQ(PropUtil::Get_Shield(), 9);
}

TEST_F(PropsTest, SettersPostTheirPropIdExceptTheSilentOnes) {
    PropUtil::Set_Ball(2);
    PropUtil::Set_Shield(2);
    PropUtil::Set_Fuhuo(1);
    PropUtil::Set_SuperHeart(3);
    PropUtil::Set_Revive_Privilege(1);
    PropUtil::Set_Role_Fragment(5);
    PropUtil::addProp(PropUtil::ID_DIAMOND, 10);
    PropUtil::addProp(PropUtil::ID_DIAMOND, -4);
    PropUtil::addProp(9999, 1);  // no row: nothing
    // The list is compared in order, so a silent setter that began to post would break it.
    // Diamonds end at 10 - 4 = 6.
    EXPECT_EQ(listener.ids, (std::vector<int32_t>{1, 3, 5, 12, 12}));
    EXPECT_EQ(PropUtil::Get_Diamond(), 6);
    EXPECT_EQ(PropUtil::Super_Heart(), 3);
}

TEST_F(PropsTest, GrantsHoldAtTheTopOfTheRangeInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Three below the top, so the grant of 100000 would overflow a plain 32-bit addition. The
    // excess is dropped, not remembered: taking 4 afterwards gives kMax - 4.
    PropUtil::Set_Diamond(kMax - 3);
    PropUtil::addProp(PropUtil::ID_DIAMOND, 100000);
    EXPECT_EQ(PropUtil::Get_Diamond(), kMax);
    PropUtil::addProp(PropUtil::ID_DIAMOND, kMax);
    EXPECT_EQ(PropUtil::Get_Diamond(), kMax);
    PropUtil::addProp(PropUtil::ID_DIAMOND, -4);
    EXPECT_EQ(PropUtil::Get_Diamond(), kMax - 4);
    PropUtil::Set_Shield(kMax - 1);
    PropsShield::AddShield(5);
    EXPECT_EQ(PropUtil::Get_Shield(), kMax);
}

TEST_F(PropsTest, CountWrittenInTheClearIsNotTaken) {
    PropUtil::Set_Diamond(5);
    // Writes plain text under the prop's own key. The read then gives neither 99999 nor the
    // earlier 5, but 0; for balls it gives 10.
    engine::PlayerPrefs::SetString(tables->GetPropConfig().GetById(PropUtil::ID_DIAMOND)->GetCol3(), "99999");
    EXPECT_EQ(PropUtil::Get_Diamond(), 0);
    engine::PlayerPrefs::SetString(tables->GetPropConfig().GetById(PropUtil::ID_BALL)->GetCol3(), "99999");
    EXPECT_EQ(PropUtil::Get_Ball(), 10);
}

TEST_F(PropsTest, PremiumPlayersKeepTheirBallCount) {
    BallExternals::HavePurchasedPremium = [] { return true; };
    const int32_t before = PropUtil::Get_Ball();
    PropUtil::Set_Ball(0);
    // The write of 0 is ignored while premium is reported, so the count stays where it was.
    EXPECT_EQ(PropUtil::Get_Ball(), before);
    EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_INFINITE), 1);
}

TEST_F(PropsTest, SpecialGrantsGiveLivesAndBalls) {
    std::vector<int32_t> hudBalls;
    BallExternals::AddBallsToHud = [&](int32_t n) { hudBalls.push_back(n); };
    BallExternals::OutOfLives = [] { return true; };
    int premium = 0;
    BallExternals::OnPremiumModePurchase = [&] { ++premium; };
    PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 1);
    PropUtil::addProp(PropUtil::ID_INFINITE, 1);
    PropUtil::addProp(BallPropId(BallType::MummyBall), 1);
    EXPECT_EQ(hudBalls, (std::vector<int32_t>{1, 15}));
    EXPECT_EQ(premium, 1);
    // A day of unlimited balls tops up only an empty HUD, and a permanent premium takes nothing.
    BallExternals::OutOfLives = [] { return false; };
    PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 1);
    BallExternals::OutOfLives = [] { return true; };
    BallExternals::HavePurchasedPermanentPremium = [] { return true; };
    PropUtil::addProp(PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS, 1);
    // Neither repeated day grant adds to the list: the first finds balls left, and the second
    // meets a permanent premium.
    EXPECT_EQ(hudBalls, (std::vector<int32_t>{1, 15}));
    EXPECT_TRUE(PropUtil::HasBall(103));
    EXPECT_EQ(PropUtil::getPropCount(103), 1);
    // Of the five grants in this test, the ball grant alone posts a refresh; 103 is the id that
    // BallPropId gives for MummyBall.
    EXPECT_EQ(listener.ids, (std::vector<int32_t>{103}));
}

TEST_F(PropsTest, TowerHealthBelowOneStoresTheRestoreTime) {
    PropUtil::Set_health(3);
    EXPECT_EQ(PropUtil::health(), 3);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, ""), "");
    PropUtil::Set_health(0);
    // The stored time depends on the clock, so its length is checked and not its text.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, "").size(), 19u);
}

TEST_F(PropsTest, ShieldVideoAddsAShieldAndSpendsTheDaysAllowance) {
    engine::PlayerPrefs::SetInt("key_show_shield_ad_count", 2);
    const int32_t shields = PropsShield::ShieldLeft();
    // A video that did not succeed must change neither number. If it counted too, there would be
    // two more shields and an allowance of 0.
    PropsShield::ShieldVideoCallback(false);
    PropsShield::ShieldVideoCallback(true);
    EXPECT_EQ(PropsShield::ShieldLeft(), shields + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_show_shield_ad_count"), 1);
}

TEST_F(PropsTest, ArchivingRecordStartsANewDayOnlyWhenTheDayChanged) {
    auto& registry = Singleton<DataModuleManager>::GetInstance();
    auto player = std::make_shared<PlayerDataModule>();
    // The module is never handed the player module directly, so the player has to be registered
    // before the event is handled.
    registry.RegisterModule(player);
    PropsDataModule module;
    for (const bool sameDay : {true, false}) {
        // Set anew on each pass, so both cases start from 2 revives: the same day keeps them and a
        // changed day clears them.
        module.m_propArchivingData.m_reviveCount = 2;
        player->SetFlag(sameDay);
        module.HandleEvent(EventMessage(LocalMessageType::CC_REFRESH_PROPSDATAMODULE));
        EXPECT_EQ(module.m_propArchivingData.m_reviveCount, sameDay ? 2 : 0);
    }
}

}  // namespace
}  // namespace game
