#include "platform/ADUtils.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Debug.h"

#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "platform/Advertisements.h"
#include "platform/PlatformFixture.h"
#include "platform/PlayerProfiler.h"

namespace game {
namespace {

using Outcome = engine::AdMediation::VideoOutcome;
using Scene = ADUtils::AD_SENCE;
using Type = ADUtils::AD_TYPE;

// The list is a function-local static, so it outlives each test and each table row. Whoever starts
// a new measurement must clear it first, or lines from the previous one make the comparison fail.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// A page that takes rewarded videos: it notes what reached it.
class ReceiverPage final : public IViewModule, public IAdVideoReceiver {
public:
    explicit ReceiverPage(std::string name) : name_(std::move(name)) {}
    std::string GetName() const override { return name_; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create(name_); }
    void OnOpen() override {}
    void OnClose() override {}
    void OnVideoRewarded(int32_t scene) override {
        // The note is written before the throw, so a page that throws still leaves its line in the
        // list.
        Heard().push_back(name_ + " rewarded " + std::to_string(scene));
        if (throws) {
            throw std::runtime_error("page fault");
        }
    }
    void OnVideoFailed(int32_t scene) override { Heard().push_back(name_ + " failed " + std::to_string(scene)); }
    // When set, the reward callback throws after taking its note; the failure callback is not
    // affected.
    bool throws = false;

private:
    std::string name_;
};

// Turns a message into "event <id>" plus its payload if there is one: a success for scene 8 reads
// "event 41 8", while an event without a payload reads just "event 55".
class EventNotes final : public IEventHandler {
public:
    void HandleEvent(const EventMessage& message) override {
        std::string heard = std::string("event ").append(std::to_string(message.id));
        // Event 55 arrives without a payload, so the payload is read only after this check. The
        // others carry the scene number as an int32_t.
        if (message.HasPayload()) {
            heard.append(" ").append(std::to_string(message.PayloadAs<int32_t>()));
        }
        Heard().push_back(heard);
    }
};

// The order matters: SetUp fills the pages vector in the same order, and a test picks
// TicketsUseUpViewModule as index 8. Insert a name before it and that index must move too.
const char* const kPages[] = {"ShoppingViewModule",
                              "BuyDiamondViewModule",
                              "UnlockViewModule",
                              "ResultDoubleRewardViewModule",
                              "ResultNormalViewModule",
                              "ArchivePointResurrectionViewModule",
                              "RoleFragCollectViewModule",
                              "LevelInformationFlowViewModule",
                              "TicketsUseUpViewModule",
                              "LoginViewModule",
                              "PurchaseSuperHeartViewModule",
                              "StartWelfareViewModule",
                              "ReceiveUnlockLevelFragViewModule"};

class ADUtilsTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Heard().clear();
        auto& views = Singleton<ViewModuleManager>::GetInstance();
        for (const char* name : kPages) {
            auto page = std::make_shared<ReceiverPage>(name);
            // Only a plain pointer is kept here, and the local shared_ptr ends with the loop pass,
            // so the pointer is usable only as long as the view manager holds the page.
            pages.push_back(page.get());
            views.RegisterView(page, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        }
        auto& events = Singleton<EventDispatcher>::GetInstance();
        // The dispatcher is given the address of a fixture member, which is why TearDown has to
        // take out the same three registrations.
        events.AddListener(LocalMessageType::CC_AD_VIDEO_SUCCESS, &notes);
        events.AddListener(LocalMessageType::CC_AD_VIDEO_FAIL, &notes);
        events.AddListener(LocalMessageType::CC_SHOW_NORMAL_DUN_AD, &notes);
        // Scenes 1 and 4 are answered by a handler function instead of a page. The lambda copies
        // the scene number because it runs long after the loop variable is gone.
        for (int32_t scene : {1, 4}) {
            ADUtils::SetSceneHandler(static_cast<Scene>(scene), [scene](bool success) {
                Heard().push_back("handler " + std::to_string(scene) + (success ? " rewarded" : " failed"));
            });
        }
        ADUtils::ShowOfflineDialog = [] { Heard().push_back("offline dialog"); };
    }
    // The listeners go first, while notes still exists. The dispatcher is a singleton and would
    // otherwise keep an address that dies with the fixture.
    void TearDown() override {
        auto& events = Singleton<EventDispatcher>::GetInstance();
        events.RemoveListener(LocalMessageType::CC_AD_VIDEO_SUCCESS, &notes);
        events.RemoveListener(LocalMessageType::CC_AD_VIDEO_FAIL, &notes);
        events.RemoveListener(LocalMessageType::CC_SHOW_NORMAL_DUN_AD, &notes);
        PlatformFixture::TearDown();
    }

    std::vector<ReceiverPage*> pages;
    EventNotes notes;
};

// The surroundings of one request. Offline removes the network but leaves a video ready, NoneReady
// does the reverse, and Premium is Ready plus a recorded purchase, so a row differs from Ready in
// one respect only.
enum class Setting { Ready, Offline, NoneReady, Premium };

// One row of the routing table. The heard field is the complete expected list in order, so an
// empty one demands that the request leaves no trace at all.
struct RouteCase {
    int32_t scene;
    Setting setting;
    Outcome outcome;
    std::vector<std::string> heard;
};

TEST_F(ADUtilsTest, RewardedVideoResultsReachTheOwnerOfTheirScene) {
    // Page or handler lines come before the closing event 41 or 42, and event 55 comes ahead of
    // both for scenes 3, 4 and 7. Closed counts as a failure: scene 5 gives the same two lines for
    // Closed and Failed. Some owners hear of rewards only, so a failed scene 24 leaves just "event
    // 42 24". Scene 19 shares the page of scene 8: the page is told 8, while the event still
    // carries 19.
    const std::vector<RouteCase> cases = {
        {8, Setting::Ready, Outcome::Rewarded, {"ArchivePointResurrectionViewModule rewarded 8", "event 41 8"}},
        {19, Setting::Ready, Outcome::Rewarded, {"ArchivePointResurrectionViewModule rewarded 8", "event 41 19"}},
        {19, Setting::Ready, Outcome::Failed, {"event 42 19"}},
        {5, Setting::Ready, Outcome::Rewarded, {"UnlockViewModule rewarded 5", "event 41 5"}},
        {5, Setting::Ready, Outcome::Failed, {"UnlockViewModule failed 5", "event 42 5"}},
        {5, Setting::Ready, Outcome::Closed, {"UnlockViewModule failed 5", "event 42 5"}},
        {6, Setting::Ready, Outcome::Failed, {"ResultDoubleRewardViewModule failed 6", "event 42 6"}},
        {7, Setting::Ready, Outcome::Rewarded, {"event 55", "ResultNormalViewModule rewarded 7", "event 41 7"}},
        {14, Setting::Ready, Outcome::Closed, {"ResultNormalViewModule failed 14", "event 42 14"}},
        {1, Setting::Ready, Outcome::Rewarded, {"handler 1 rewarded", "event 41 1"}},
        {1, Setting::Ready, Outcome::Failed, {"event 42 1"}},
        {4, Setting::Ready, Outcome::Rewarded, {"event 55", "handler 4 rewarded", "event 41 4"}},
        {2, Setting::Ready, Outcome::Rewarded, {"ShoppingViewModule rewarded 2", "event 41 2"}},
        {35, Setting::Ready, Outcome::Closed, {"event 42 35"}},
        {36, Setting::Ready, Outcome::Rewarded, {"BuyDiamondViewModule rewarded 36", "event 41 36"}},
        {22, Setting::Ready, Outcome::Rewarded, {"RoleFragCollectViewModule rewarded 22", "event 41 22"}},
        {23, Setting::Ready, Outcome::Rewarded, {"LevelInformationFlowViewModule rewarded 23", "event 41 23"}},
        {24, Setting::Ready, Outcome::Failed, {"event 42 24"}},
        {26, Setting::Ready, Outcome::Rewarded, {"LoginViewModule rewarded 26", "event 41 26"}},
        {30, Setting::Ready, Outcome::Failed, {"PurchaseSuperHeartViewModule failed 30", "event 42 30"}},
        {3, Setting::Ready, Outcome::Rewarded, {"event 55", "StartWelfareViewModule rewarded 3", "event 41 3"}},
        {3, Setting::Ready, Outcome::Failed, {"event 55", "event 42 3"}},
        {25, Setting::Ready, Outcome::Rewarded, {"ReceiveUnlockLevelFragViewModule rewarded 25", "event 41 25"}},
        {25, Setting::Ready, Outcome::Closed, {"event 42 25"}},
        {15, Setting::Ready, Outcome::Rewarded, {"event 41 15"}},
        {24, Setting::Offline, Outcome::Rewarded, {"offline dialog"}},
        {24, Setting::NoneReady, Outcome::Rewarded, {}},
        {24, Setting::Premium, Outcome::Rewarded, {"TicketsUseUpViewModule rewarded 24", "event 41 24"}},
    };
    for (const RouteCase& c : cases) {
        Heard().clear();
        engine::AdMediation::ResetForTests();
        // Network and readiness are set anew for every row, so an Offline or NoneReady row does
        // not leak into the next one.
        engine::Application::SetInternetReachability(c.setting == Setting::Offline
                                                         ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::AdMediation::SetRewardedVideoReady(c.setting != Setting::NoneReady);
        // The loop itself has no step that takes the purchase back, so the Premium row stands last
        // in the table. Put new rows before it.
        if (c.setting == Setting::Premium) {
            PlayerProfiler::OnPremiumModePurchase();
        }
        // The outcome has to be scripted before showAd. Offline and NoneReady rows script a reward
        // as well, which shows that it is not handed out when the request is turned down.
        engine::AdMediation::ScriptNextVideo(c.outcome);
        ADUtils::showAd(static_cast<Scene>(c.scene), Type::TYPE_AD_VIDEO);
        Frames(2);
        EXPECT_EQ(c.heard, Heard()) << "scene " << c.scene << " setting " << static_cast<int>(c.setting);
    }
}

// Five frames are more than the two a result needs elsewhere, which leaves time for a surplus
// grant to show up. The second request must add the same two lines again, four in all, so a repeat
// for the same scene is not swallowed either.
TEST_F(ADUtilsTest, EachVideoShownGrantsOnce) {
    engine::AdMediation::SetRewardedVideoReady(true);
    ADUtils::showAd(Scene::SCENE_TICKET_USE_UP, Type::TYPE_AD_VIDEO);
    Frames(5);
    ADUtils::showAd(Scene::SCENE_TICKET_USE_UP, Type::TYPE_AD_VIDEO);
    Frames(5);
    const std::vector<std::string> twice = {"TicketsUseUpViewModule rewarded 24", "event 41 24",
                                            "TicketsUseUpViewModule rewarded 24", "event 41 24"};
    EXPECT_EQ(twice, Heard()) << "one grant per video shown";
}

// The page throws inside its reward callback. The event that follows must still go out, and the
// exception text must end up in the log.
TEST_F(ADUtilsTest, AFailingPageEndsOnlyItsOwnCall) {
    pages[8]->throws = true;  // TicketsUseUpViewModule
    engine::AdMediation::SetRewardedVideoReady(true);
    ADUtils::showAd(Scene::SCENE_TICKET_USE_UP, Type::TYPE_AD_VIDEO);
    Frames(2);
    const std::vector<std::string> heard = {"TicketsUseUpViewModule rewarded 24", "event 41 24"};
    EXPECT_EQ(heard, Heard());
    EXPECT_TRUE(log.Contains("page fault"));
}

TEST_F(ADUtilsTest, ImageAdsAreNotShownToPremiumPlayers) {
    // An interstitial is made ready so that the purchase is the only thing left to stop it.
    // Rewarded videos differ: the Premium row of the routing table still gets its reward.
    engine::AdMediation::SetInterstitialReady(true);
    PlayerProfiler::OnPremiumModePurchase();
    ADUtils::showAd(Scene::SCENCE_RESULT_SHIED, Type::TYPE_AD_IMAGE);
    EXPECT_TRUE(engine::AdMediation::Shown().empty());
    EXPECT_TRUE(Heard().empty()) << "not even event 55";
}

// The scene stays the same while the type changes: with only a video ready, the video type gets
// true and the image type false. Type 3 gets false even though a video is ready.
TEST_F(ADUtilsTest, CanShowAnswersByTypeOnly) {
    engine::AdMediation::SetRewardedVideoReady(true);
    EXPECT_TRUE(ADUtils::adCanShow(Scene::SENCE_IMAGE, Type::TYPE_AD_VIDEO));
    EXPECT_FALSE(ADUtils::adCanShow(Scene::SENCE_IMAGE, Type::TYPE_AD_IMAGE));
    EXPECT_FALSE(ADUtils::adCanShow(Scene::SENCE_IMAGE, static_cast<Type>(3)));
    engine::AdMediation::SetInterstitialReady(true);
    EXPECT_TRUE(ADUtils::adCanShow(Scene::SCENE_ROLE_FRAG, Type::TYPE_AD_IMAGE));
}

TEST_F(ADUtilsTest, AdsStartAtOnceOutsideAConsentRegionAndAfterTheAnswerInside) {
    ADUtils::InitializeAds();
    EXPECT_TRUE(engine::AdMediation::initialized());
    EXPECT_FALSE(ADUtils::isGDPR());

    // Plays a second launch within one test: the mediation forgets that it was started, and the
    // consent state is reset along with it.
    engine::AdMediation::ResetForTests();
    ZynGDPRUtils::ResetForTests();
    engine::ConsentDialog::inConsentRegion = true;
    ADUtils::InitializeAds();
    EXPECT_FALSE(engine::AdMediation::initialized());
    EXPECT_TRUE(ADUtils::isGDPR());
    // Until this call the ads stay off. The answer both starts them and is passed on as the
    // consent value.
    ADUtils::OnConsentAnswered(true);
    EXPECT_TRUE(engine::AdMediation::initialized());
    EXPECT_EQ(std::optional<bool>(true), engine::AdMediation::consent());
    EXPECT_FALSE(ADUtils::isGDPR()) << "the answer is stored";

    // The consent state is deliberately not reset here, so the answer stored above carries over
    // and no new one is needed.
    engine::AdMediation::ResetForTests();  // the next launch in the region starts them at once
    engine::ConsentDialog::inConsentRegion = true;
    ADUtils::InitializeAds();
    EXPECT_TRUE(engine::AdMediation::initialized());
}

// The ad SDK starts with the settings that ship enciphered; without them it stays off.
TEST_F(ADUtilsTest, TheAdsStartWithTheShippedSettingsOrNotAtAll) {
    ADUtils::InitializeAds();
    ASSERT_TRUE(engine::AdMediation::initialized());
    const engine::AdMediation::Settings& settings = engine::AdMediation::settings();
    EXPECT_FALSE(settings.appKey.empty());
    EXPECT_EQ(settings.placements, (std::vector<std::string>{"banner", "interstitial", "rewarded"}));
    EXPECT_TRUE(settings.testMode);
    EXPECT_EQ(settings.region, "global");

    const auto shipped = engine::Resources::Load<engine::TextAsset>(Advertisements::settingsResource);
    ASSERT_TRUE(shipped);
    const std::vector<uint8_t>& blob = shipped->bytes();
    // An assertion that ends the test, since the iterators up to 128 and the index 40 below are
    // valid only for a long enough blob.
    ASSERT_EQ(blob.size(), 256u);
    std::vector<uint8_t> flipped = blob;
    // XOR with a nonzero mask always changes the byte, whatever it holds, so this copy surely
    // differs from the shipped one in exactly one place.
    flipped[40] ^= 0x5A;
    const std::vector<std::vector<uint8_t>> damaged = {
        {},
        std::vector<uint8_t>(blob.begin(), blob.begin() + 100),
        std::vector<uint8_t>(blob.begin(), blob.begin() + 128),  // the first half of the text
        flipped,
        std::vector<uint8_t>(256, 0),
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        // Damaged input must yield no settings at all, not a partly filled set. The index tells
        // which of the copies failed.
        EXPECT_EQ(Advertisements::ReadSettings(damaged[i]), std::nullopt) << i;
    }

    const std::string kept = Advertisements::settingsResource;
    Advertisements::settingsResource = "Config/Enciphered/NoSuchSettings";
    // The ads were already started at the top of this test, so both sides are reset to make the
    // next call a fresh start.
    engine::AdMediation::ResetForTests();
    ADUtils::ResetForTests();
    // This local capture hides the wider log of the same name, so the count of one error below
    // concerns this start alone.
    engine::LogCapture log;
    ADUtils::InitializeAds();
    // The resource name is shared static state. It is put back before the checks, because a
    // failing ASSERT leaves the test at once and would skip a later restore.
    Advertisements::settingsResource = kept;
    EXPECT_FALSE(engine::AdMediation::initialized());
    EXPECT_TRUE(ADUtils::Fired().empty());
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("the ad settings cannot be read"));
}

}  // namespace
}  // namespace game
