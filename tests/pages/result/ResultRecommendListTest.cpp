/*
 * These tests end a run, open the result page and check its list of recommendation cards: which
 * cards are there, in what order, with which texts and badges, and where a tap leads. A test
 * usually makes the condition of the usual cards hold, changes what it is about, and only then
 * opens the page, since the list is decided at the opening. Cards are read back from the page's
 * own map and ordered by their height on screen. Saved settings, static callbacks, the lives count
 * and the event dispatcher are shared by the whole process, so tests that run a table of cases
 * tear the fixture down and set it up again between cases and put back what they changed.
 */
#include "ResultFixture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ball/BallManager.h"
#include "ball/props/PropsShield.h"
#include "level/LevelExternals.h"
#include "level/LevelSetDataModule.h"
#include "pages/home/HomeFixture.h"
#include "run/LevelLauncher.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "foundation/TimeManager.h"
#include "persistence/EncodeConfig.h"
#include "run/LivesManager.h"
#include "run/RunClock.h"
#include "pages/recommend/UIResultRecommendGrid.h"
#include "support/pages/StandInPage.h"

namespace resulttest {
namespace {

using Item = game::ResultNormalViewModule::eRecommendItem;
using game::EncodeConfig;
using game::LivesManager;
using Key = EncodeConfig::Key;

// The fixture's store, telling for each key written which outermost transaction it fell in (0:
// none), so that a test can tell which writes a process that ends at any moment keeps together.
class TransactionRecordingStore : public engine::KeyValueStore {
public:
    // Wraps the fixture's store instead of replacing it, so values saved before the swap stay
    // readable and values written through the wrapper are still there after it is taken out.
    explicit TransactionRecordingStore(std::shared_ptr<engine::KeyValueStore> inner) : inner_(std::move(inner)) {}
    // Reads go straight through and leave no entry; setting a value and deleting a single key are
    // what gets noted.
    int32_t GetInt(std::string_view key, int32_t value) override { return inner_->GetInt(key, value); }
    float GetFloat(std::string_view key, float value) override { return inner_->GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) override { return inner_->GetString(key, value); }
    bool SetInt(std::string_view key, int32_t value) override { return Note(key, inner_->SetInt(key, value)); }
    bool SetFloat(std::string_view key, float value) override { return Note(key, inner_->SetFloat(key, value)); }
    bool SetString(std::string_view key, std::string_view value) override {
        return Note(key, inner_->SetString(key, value));
    }
    bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
    bool DeleteKey(std::string_view key) override { return Note(key, inner_->DeleteKey(key)); }
    // Forwarded without a note, since there is no single key to file it under.
    bool DeleteAll() override { return inner_->DeleteAll(); }
    bool Save() override { return inner_->Save(); }
    void BeginTransaction() override {
        // A new number is drawn only when the depth leaves 0, so nested transactions share the
        // outer one's number. For begin, begin, write, commit, write, commit, both writes are
        // noted under the same number.
        if (depth_++ == 0) {
            ++serial_;
        }
        inner_->BeginTransaction();
    }
    bool CommitTransaction() override {
        // Begins and commits must pair: an extra commit would take the depth to -1, and the next
        // begin would then draw no new number.
        --depth_;
        return inner_->CommitTransaction();
    }
    std::vector<std::pair<std::string, int32_t>> writes;  // key, transaction

private:
    bool Note(std::string_view key, bool written) {
        // The inner store has already done the write when this runs, and a failed write is noted
        // as well. Numbers start at 1, which leaves 0 free to mean outside a transaction.
        writes.emplace_back(std::string(key), depth_ > 0 ? serial_ : 0);
        return written;
    }
    std::shared_ptr<engine::KeyValueStore> inner_;
    int32_t depth_ = 0;
    int32_t serial_ = 0;
};

// Notes the role-fragment page requests posted (event 62).
class FragmentRequests final : public game::IEventHandler {
public:
    // PayloadIf gives null when the message carries another payload or none, so the vector grows
    // by real requests only. The request is copied, so it can be read after the dispatch is over.
    void HandleEvent(const game::EventMessage& message) override {
        if (const auto* request = message.PayloadIf<game::RoleFragCollectDataModule::RoleFragOpenRequest>()) {
            requests.push_back(*request);
        }
    }
    std::vector<game::RoleFragCollectDataModule::RoleFragOpenRequest> requests;
};

// Adds the ball module that the trial cards depend on, and helpers that arrange the conditions,
// open the page and read its cards.
class ResultRecommendListTest : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        balls = std::make_shared<game::BallManager>();
        game::Singleton<game::DataModuleManager>::GetInstance().RegisterModule(balls);
    }
    void TearDown() override {
        // The ball manager leaves the dispatcher with the module: a later test's ball switch
        // must not reach it.
        for (auto id : {game::LocalMessageType::CC_CHANGE_BALL, game::LocalMessageType::CC_RECORD_TEST_BALL}) {
            game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(id, balls.get());
        }
        game::Singleton<game::DataModuleManager>::GetInstance().Remove("BallDataModule");
        // LivesLeft below changes the process-wide count, so it is reset before the next test.
        LivesManager::ResetForTests();
        ResultFixture::TearDown();
    }
    // Every card's condition holds: videos ready, a ball to try, the gift, waiting fragments, the
    // tower open, the sale in its window, the native advert allowed.
    void EveryCheckPasses() {
        // Runs after SetUp and before Open. A test that wants one condition to fail overrides it
        // after this call, otherwise the values here would win.
        game::ResultNeighbours::ShieldVideoDailyFlag = [] { return true; };
        EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");  // the gift can be claimed
        game::RoleFragCollectDataModule::SetNotReceivedRoleFragNum(5);
        game::ResultNeighbours::IsMoreGames = [] { return true; };
        // Ball 1 is in use, so that a tap on the trial card has a different ball to switch to.
        EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "1");
        // Level 2 is not the level the run is played on; a test that needs the two to be the same
        // stores 1 over it.
        EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "2");
        // An hour ago lies well inside the sale's window, which is closed by the time three days
        // and a second have passed.
        EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_SHOW_CORVANE_SALE_TIME,
                                       game::DateTimeUtils::FormatDateTime(game::DateTimeUtils::GetNow().AddHours(-1.0),
                                                                           game::DateTimeUtils::StoredFormat));
    }
    static void LivesLeft(int32_t lives) {
        // The count is raised first and then taken down one by one, so the starting number does
        // not matter. A target above what the recharge reaches would leave the loop idle and the
        // count where it is.
        LivesManager::RechargeLives(100);
        while (LivesManager::LivesLeft() > lives) {
            LivesManager::TakeLife();
        }
    }
    void Open() {
        // The run ends at 40, short of the 100 that counts as a completion. A test that needs
        // another ending calls EndRun and opens the page itself.
        EndRun(40);
        harness->Open("ResultNormalViewModule");
    }
    // The cards from the top of the list down, as the grid shows them.
    std::vector<Item> OnScreen() const {
        // The order comes from the positions and not from the map, so it is what the player sees:
        // cards at heights 0, -120 and 60 come out as 60, 0, -120.
        std::vector<std::pair<float, Item>> cards;
        for (const auto& [kind, card] : page->recommendItems()) {
            // An entry may hold an empty reference, which has no transform to ask.
            if (card) {
                cards.emplace_back(card->transform()->localPosition().y, kind);
            }
        }
        std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Item> kinds;
        for (const auto& [y, kind] : cards) {
            kinds.push_back(kind);
        }
        return kinds;
    }
    engine::GameObject* Card(Item kind) const {
        // A kind without an entry gives null, which is how the tests check that a card is absent.
        // Button and CardText follow the pointer directly, so they need the card to be there.
        const auto found = page->recommendItems().find(kind);
        return found == page->recommendItems().end() ? nullptr : found->second.Get();
    }
    engine::GameObject& Button(Item kind) const { return *Card(kind)->transform()->Find("btn_item")->gameObject(); }
    std::string CardText(Item kind, const std::string& path) const {
        return Card(kind)->transform()->Find(path)->gameObject()->GetComponent<engine::UILabel>()->text;
    }

    std::shared_ptr<game::BallManager> balls;
};

TEST_F(ResultRecommendListTest, OnlineTheOrderFollowsTheLastDigitOfTheBallsLeft) {
    struct Case {
        int32_t lives;
        std::vector<Item> first;  // the first group, as it shows at the bottom of the list
    };
    // Digit 3 or 4: ReviveAd, ShieldAd, Role from value 1; 0..2 and 5..7 (no promotion card) and
    // the others: Role, ReviveAd, ShieldAd.
    const Case cases[] = {{13, {Item::Role, Item::ShieldAd, Item::ReviveAd}},
                          {10, {Item::ShieldAd, Item::ReviveAd, Item::Role}},
                          {18, {Item::ShieldAd, Item::ReviveAd, Item::Role}},
                          {19, {Item::ShieldAd, Item::ReviveAd, Item::Role}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        // The test framework has already run SetUp once, so each case tears down first and sets up
        // again. The last case's setup is left for the framework's own teardown.
        TearDown();
        SetUp();
        EveryCheckPasses();
        LivesLeft(c.lives);
        Open();
        // These seven stay the same for each digit; only the bottom group changes. A higher value
        // sits higher on screen, so with 13 balls ReviveAd 1, ShieldAd 2 and Role 3 read from the
        // top as Role, ShieldAd, ReviveAd.
        std::vector<Item> expected = {Item::NativeAd,        Item::SaleLevels,     Item::Level, Item::ClimbTower,
                                      Item::ReceiveRoleFrag, Item::RecommendLevel, Item::RoleTry};
        expected.insert(expected.end(), c.first.begin(), c.first.end());
        EXPECT_EQ(OnScreen(), expected);
        EXPECT_TRUE(page->recommendGrid()->mHasNativeAd);
        EXPECT_EQ(CardText(Item::NativeAd, "label_btn_native_ad"), Text(307));  // the advert button's caption
        // The swapped camera tags are required only when a game manager script exists; without one
        // the check passes by its second half.
        EXPECT_TRUE(page->cameraTagsSwapped() || game::GameManager::thisScript == nullptr);
    }
}

TEST_F(ResultRecommendListTest, APremiumPlayerTakesTheDigitFromTheResultPagesOpened) {
    EveryCheckPasses();
    game::PlayerProfiler::OnPremiumModePurchase();
    data->m_resultPagesOpened = 2;  // the opening makes it 3
    // Ten balls give digit 0, which would put the Role card at the bottom. The order expected
    // below can therefore come only from the 3 pages opened.
    LivesLeft(10);
    Open();
    const std::vector<Item> shown = OnScreen();
    // Stops the test before the last three cards are taken, which would reach before the start of
    // a shorter list.
    ASSERT_GE(shown.size(), 3u);
    // No native advert for premium; digit 3: ReviveAd 1, ShieldAd 2, Role 3.
    EXPECT_EQ(std::vector<Item>(shown.end() - 3, shown.end()), (std::vector<Item>{Item::Role, Item::ShieldAd, Item::ReviveAd}));
    EXPECT_FALSE(page->recommendGrid()->mHasNativeAd);
}

TEST_F(ResultRecommendListTest, OfflineNoVideoTrialOrAdvertCardAndTheRoleCardComesLast) {
    EveryCheckPasses();
    // Set before the opening, because that is when the list is decided. A network lost after the
    // cards are built is a separate case further down.
    game::RunExternals::NetworkReachable = [] { return false; };
    Open();
    // Four of the ten online cards are gone: NativeAd, RoleTry, ShieldAd and ReviveAd. Last in the
    // grid's order means the top of the screen, so Role moves from the bottom group to the first
    // place here.
    EXPECT_EQ(OnScreen(), (std::vector<Item>{Item::Role, Item::SaleLevels, Item::Level, Item::ClimbTower,
                                             Item::ReceiveRoleFrag, Item::RecommendLevel}));
    EXPECT_FALSE(page->recommendGrid()->mHasNativeAd);
}

TEST_F(ResultRecommendListTest, ChecksLeaveOutTheirCards) {
    struct Case {
        const char* name;
        // Runs after every condition has been made to hold, so exactly what it changes decides the
        // outcome.
        std::function<void()> arrange;
        Item missing;
    };
    // Each row spoils the condition of one card and names the card that must then be missing.
    const Case cases[] = {
        {"level 53", [] { SetLevel(53); }, Item::Level},
        {"tower top reached", [] { game::ResultNeighbours::CurrentTowerLevel = [] { return 7; }; }, Item::ClimbTower},
        {"shield videos used up today", [] { game::ResultNeighbours::ShieldVideoDailyFlag = [] { return false; }; },
         Item::ShieldAd},
        {"revive window full",
         [] {
             // The stored value is a time in ticks and a count, joined by a comma. Two hours after
             // that time the window is still running, and a count of 2 fills it.
             EncodeConfig::SetConfigUnecode("KEY_ARCHIVING_Result_SHOW_AD_TIME",
                                            std::to_string(game::RunClock::Now().AddHours(-2.0).Ticks()) + ",2");
         },
         Item::ReviveAd},
        {"sale shown three days and a second ago",
         [] {
             // One 3600th of an hour is a second, so this start lies just beyond the three days
             // and tests the edge of the window.
             EncodeConfig::SetConfigUnecode(
                 Key::KEY_FIRST_SHOW_CORVANE_SALE_TIME,
                 game::DateTimeUtils::FormatDateTime(game::DateTimeUtils::GetNow().AddDays(-3.0).AddHours(-1.0 / 3600.0),
                                                     game::DateTimeUtils::StoredFormat));
         },
         Item::SaleLevels},
        {"sale time unreadable",
         [] { EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_SHOW_CORVANE_SALE_TIME, "yesterday"); }, Item::SaleLevels},
        {"every sale item owned", [] { game::ResultNeighbours::HasBoughtAllSaleItems = [] { return true; }; },
         Item::SaleLevels},
        {"first completion", [this] { EndRun(100); }, Item::ShieldAd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EveryCheckPasses();
        c.arrange();
        // This case has ended its run at 100 in its arrange step; Open would end another one at 40
        // and undo it.
        if (std::string(c.name) == "first completion") {
            harness->Open("ResultNormalViewModule");
        } else {
            Open();
        }
        EXPECT_EQ(Card(c.missing), nullptr);
        // The Role card acts as a control: it shows that the list was built, so the missing card
        // is due to the case and not to an empty list.
        EXPECT_NE(Card(Item::Role), nullptr);
    }
    // The revive window is over after 24 hours: the card is back.
    TearDown();
    SetUp();
    EveryCheckPasses();
    // The same full count of 2 as above, but 25 hours old. Only the age differs, so the card's
    // return shows that the window has run out.
    EncodeConfig::SetConfigUnecode("KEY_ARCHIVING_Result_SHOW_AD_TIME",
                                   std::to_string(game::RunClock::Now().AddHours(-25.0).Ticks()) + ",2");
    Open();
    EXPECT_NE(Card(Item::ReviveAd), nullptr);
}

TEST_F(ResultRecommendListTest, OutOfBallsOrInATowerRunThereIsNoList) {
    for (const bool tower : {false, true}) {
        SCOPED_TRACE(tower ? "a tower run with balls left" : "out of balls");
        TearDown();
        SetUp();
        EveryCheckPasses();
        // The tower case keeps 5 balls so that only the tower flag can suppress the list, and the
        // other case has no balls and no tower, so each reason is tested alone.
        LivesLeft(tower ? 5 : 0);
        game::LevelExternals::IsTowerRun = [tower] { return tower; };
        Open();
        EXPECT_TRUE(page->recommendItems().empty());
        // The data module has to agree with the page, so both the empty map and the flag are
        // checked.
        EXPECT_FALSE(data->IsRecommendListShown());
    }
}

TEST_F(ResultRecommendListTest, TheCardsShowTheirTexts) {
    EveryCheckPasses();
    // Replaces the 2 set by the helper with the level the run is played on, so that this run adds
    // to the count stored below.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "1");
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "8");
    Open();  // the play of the recommended level is counted: 9
    EXPECT_EQ(CardText(Item::ReviveAd, "btn_item/label_title"), Text(214));
    const auto colours = [this](Item kind) {
        return Card(kind)->transform()->Find("btn_item")->gameObject()->GetComponent<engine::UIButton>();
    };
    // The button's colours for its states are sampled across cards: default and disabled on the
    // revive card, hover on the level card and pressed on the role card.
    EXPECT_EQ(colours(Item::ReviveAd)->defaultColor, (engine::Color{242 / 255.0f, 189 / 255.0f, 88 / 255.0f, 1.0f}));
    EXPECT_EQ(colours(Item::ReviveAd)->disabledColor, (engine::Color{181 / 255.0f, 141 / 255.0f, 66 / 255.0f, 1.0f}));
    EXPECT_EQ(colours(Item::Level)->hover, (engine::Color{237 / 255.0f, 237 / 255.0f, 237 / 255.0f, 1.0f}));
    EXPECT_EQ(colours(Item::Role)->pressed, (engine::Color{57 / 255.0f, 152 / 255.0f, 196 / 255.0f, 1.0f}));
    EXPECT_EQ(CardText(Item::ReviveAd, "btn_item/label_num"), "x2");
    EXPECT_EQ(CardText(Item::ShieldAd, "btn_item/label_num"), "x1");
    EXPECT_EQ(CardText(Item::ShieldAd, "btn_item/label_video"), Text(262));
    EXPECT_EQ(CardText(Item::Level, "btn_item/label_title"), Text(10053));
    // The expected number is read back instead of written as 5, because the run that just ended
    // can add fragments of its own.
    EXPECT_EQ(CardText(Item::ReceiveRoleFrag, "btn_item/label_title"),
              engine::Format(Text(310), game::RoleFragCollectDataModule::GetNotReceivedRoleFragNum()));
    EXPECT_EQ(CardText(Item::ClimbTower, "btn_item/label_normal"), Text(275));
    EXPECT_EQ(CardText(Item::RecommendLevel, "btn_item/level_container/label_level_num"), "9/10");
    EXPECT_EQ(CardText(Item::RecommendLevel, "btn_item/level_container/label_title_level"),
              engine::Format(Text(340), Text(10001)));
    EXPECT_EQ(CardText(Item::RecommendLevel, "btn_item/label_normal"), Text(162));
    auto* box = Card(Item::RecommendLevel)->transform()->Find("btn_item/texture_goods")->gameObject()->GetComponent<engine::UITexture>();
    // At 9 of 10 plays the gift is still closed; the test of the tenth play finds the open box in
    // the same place.
    EXPECT_EQ(box->texturePath, "Icon/red_box_close");
    // Nine plays of the recommended level, which is the one just played: a tap plays it again.
    EXPECT_FALSE(game::GameManager::pendingEndGame);
    ASSERT_TRUE(TapInList(Button(Item::RecommendLevel)));
    EXPECT_TRUE(game::GameManager::pendingEndGame);
    // The flag is static, so it is lowered again before another test looks at it.
    game::GameManager::pendingEndGame = false;
}

// A card shows only the badges of its kind: the countdown badge on the sale card, the corner
// badge on the video cards (their reward takes it off), the progress bars and the price on none.
TEST_F(ResultRecommendListTest, EachCardShowsOnlyTheBadgesOfItsKind) {
    EveryCheckPasses();
    Open();
    // Every badge is checked on every card in the table, so one that is not listed for a kind must
    // be hidden and is not merely left untested.
    const char* const badges[] = {"btn_item/sprite_time",           "btn_item/corner_icon",
                                  "btn_item/sprite_progress_back",  "btn_item/sprite_progress_front",
                                  "btn_item/label_price_now",       "btn_item/label_frag_num"};
    const struct {
        Item kind;
        std::set<std::string> shown;
    } cases[] = {
        {Item::ShieldAd, {"btn_item/corner_icon"}},
        {Item::ReviveAd, {"btn_item/corner_icon"}},
        {Item::Role, {}},
        {Item::Level, {}},
        {Item::RoleTry, {}},
        {Item::RecommendLevel, {}},
        {Item::ReceiveRoleFrag, {}},
        {Item::ClimbTower, {}},
        {Item::SaleLevels, {"btn_item/sprite_time"}},
    };
    for (const auto& c : cases) {
        // The card's transform is used right after this, so a missing card must stop the test
        // here.
        ASSERT_NE(Card(c.kind), nullptr) << static_cast<int>(c.kind);
        for (const char* badge : badges) {
            // Asking for activity in the hierarchy also counts a badge as hidden when one of its
            // parents is switched off.
            EXPECT_EQ(Card(c.kind)->transform()->Find(badge)->gameObject()->activeInHierarchy(), c.shown.contains(badge))
                << static_cast<int>(c.kind) << " " << badge;
        }
    }
}

// Each card's tap, as a player makes it on the open page, leads to the card's own place.
TEST_F(ResultRecommendListTest, EachCardsTapLeadsToItsPage) {
    game::PostRecorder posts;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    // The recorder hears these ids only, so the expected lists below say nothing about other
    // events.
    const int32_t kPosted[] = {10, 38, 62};
    std::map<std::string, std::shared_ptr<game::StandInPage>> pages;
    for (const char* name : {"RoleFragCollectViewModule", "ClimbingTowerViewModule", "CorvaneSaleViewModule"}) {
        pages[name] = std::make_shared<game::StandInPage>(name);
    }
    int32_t homeLevel = -1;
    FragmentRequests requests;
    struct Case {
        Item kind;
        const char* opens;           // the page the tap opens, or none
        std::vector<int32_t> posts;  // the events it posts, in order
        bool pageStays;
    };
    const Case cases[] = {
        {Item::Role, "RoleFragCollectViewModule", {62}, true},
        {Item::ClimbTower, "ClimbingTowerViewModule", {}, true},
        {Item::SaleLevels, "CorvaneSaleViewModule", {}, true},
        {Item::Level, nullptr, {38, 10}, false},
        {Item::RecommendLevel, nullptr, {10}, false},  // the recommended level 2 is not the one played
        {Item::RoleTry, nullptr, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.kind));
        TearDown();
        SetUp();
        for (auto& [name, standIn] : pages) {
            standIn->opens = 0;
            Register(standIn);
        }
        for (int32_t id : kPosted) {
            events.AddListener(id, &posts);
        }
        // Event 62 has two listeners: the recorder keeps its place in the order of posts, and this
        // one keeps its payload.
        events.AddListener(62, &requests);
        requests.requests.clear();
        posts.posts.clear();
        // A level number the callback would not deliver, so a value left from an earlier case
        // cannot pass for this one's.
        homeLevel = -1;
        game::LevelLauncher::services.SetHomeLevelToShow = [&homeLevel](int32_t level) { homeLevel = level; };
        // Both values are set to the opposite of what the level card should leave behind,
        // requested and First, so the later checks cannot pass on leftovers.
        game::LevelSetDataModule::SetOpenRequested(false);
        game::LevelSetDataModule::SetOpenType(game::ELevelSetOpenType::Next);
        EveryCheckPasses();
        // The recorder was emptied before this opening and not after it, so the expected lists
        // also state that opening the page posts none of the recorded ids.
        Open();
        game::BallType tried{};
        // Taken before the tap, which switches the ball in use; the stored ball is later compared
        // with this one.
        ASSERT_TRUE(balls->CanAnyRoleBeTried(tried));
        ASSERT_NE(Card(c.kind), nullptr);
        ASSERT_TRUE(TapInList(Button(c.kind)));
        std::vector<int32_t> ids;
        for (const auto& post : posts.posts) {
            ids.push_back(post.id);
        }
        EXPECT_EQ(ids, c.posts);
        for (auto& [name, standIn] : pages) {
            EXPECT_EQ(standIn->opens, c.opens != nullptr && name == c.opens ? 1 : 0) << name;
        }
        EXPECT_EQ(views->IsViewOpen("ResultNormalViewModule"), c.pageStays);
        switch (c.kind) {
            case Item::Role:  // the fragment page from a result page, on the football
                ASSERT_EQ(requests.requests.size(), 1u);
                EXPECT_EQ(requests.requests[0].mOpenType, game::RoleFragOpenType::ResultUI);
                EXPECT_EQ(static_cast<int32_t>(requests.requests[0].mBallType), 11);
                break;
            case Item::Level:
                EXPECT_TRUE(game::LevelSetDataModule::GetOpenRequested());
                EXPECT_EQ(game::LevelSetDataModule::GetOpenType(), game::ELevelSetOpenType::First);
                // The first post is event 38, whose value carries the way the level page is
                // entered.
                EXPECT_EQ(posts.posts[0].value, static_cast<int32_t>(game::SelectType::DefaultIn));
                break;
            case Item::RecommendLevel:
                EXPECT_EQ(homeLevel, 2);
                break;
            case Item::RoleTry:
                EXPECT_TRUE(game::GameManager::pendingEndGame);
                EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, ""),
                          std::to_string(static_cast<int32_t>(tried)));
                // The helper stored ball 1, so a different ball shows that the tap really wrote
                // the setting.
                EXPECT_NE(static_cast<int32_t>(tried), 1);
                break;
            default:
                break;
        }
        // The recorder is a local object known to the dispatcher by its address, so it must leave
        // before it goes out of scope; leaving here also keeps it from being added twice in the
        // next case.
        for (int32_t id : kPosted) {
            events.RemoveListener(id, &posts);
        }
        events.RemoveListener(62, &requests);
        for (auto& [name, standIn] : pages) {
            views->Remove(name);
        }
    }
    // These values are static as well, and the callback refers to a local variable of this test,
    // so it must not outlive it.
    game::GameManager::pendingEndGame = false;
    game::LevelLauncher::services.SetHomeLevelToShow = nullptr;
    game::LevelSetDataModule::SetOpenRequested(false);
    game::LevelSetDataModule::SetOpenType(game::ELevelSetOpenType::First);
}

// A run on a trial ball whose trials are used up asks the role-fragment page for that ball (open
// type OutOfTest) at the page's opening and again at the play button; an owned ball asks nothing.
TEST_F(ResultRecommendListTest, AUsedUpTrialBallAsksForItsFragmentPageAtOpeningAndAtPlay) {
    auto fragments = std::make_shared<game::RoleFragCollectDataModule>();
    auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
    modules.RegisterModule(fragments);
    FragmentRequests requests;
    auto& events = game::Singleton<game::EventDispatcher>::GetInstance();
    events.AddListener(62, &requests);
    game::BallType tried{};
    ASSERT_TRUE(balls->CanAnyRoleBeTried(tried));
    // The number of trials is not assumed: runs are recorded until the ball refuses. The limit of
    // 100 ends the loop if it never does, and the assertion after it then reports that.
    for (int32_t run = 0; run < 100 && balls->IsCanTestBall(tried) == game::BallTestType::CAN_TEST; ++run) {
        balls->RecordTestBallNumber(static_cast<int32_t>(tried));  // one trial run played
    }
    ASSERT_EQ(balls->IsCanTestBall(tried), game::BallTestType::NOT_TEST);
    // Set directly, so the run is on the used-up ball without a ball switch event being posted.
    balls->m_currentBallType = tried;
    Open();
    ASSERT_EQ(requests.requests.size(), 1u);
    EXPECT_EQ(requests.requests[0].mOpenType, game::RoleFragOpenType::OutOfTest);
    EXPECT_EQ(requests.requests[0].mBallType, tried);
    // The requests are not cleared before this tap, so the count goes from the opening's 1 to 2.
    TapOn("ResultNormalViewModule", "container_bottom_btn/btn_play");
    EXPECT_EQ(requests.requests.size(), 2u);
    // The page has to be closed first, so that the next Open is a real opening and would ask again
    // if the ball called for it.
    views->CloseAllViews();
    balls->m_currentBallType = game::BallType::DefaultBall;
    requests.requests.clear();
    Open();
    EXPECT_TRUE(requests.requests.empty());
    events.RemoveListener(62, &requests);
    // The module is removed below and its last owner here is a local pointer, so its listeners
    // have to leave the dispatcher first.
    for (auto id : {game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG, game::LocalMessageType::CC_ON_RESULT_RESTART,
                    game::LocalMessageType::CC_ON_GAMEPLAY_START, game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE}) {
        events.RemoveListener(id, fragments.get());
    }
    modules.Remove(fragments->GetName());
    game::GameManager::pendingEndGame = false;
}

// A video card built online keeps its tap when the network is gone by the time of the tap; the
// shield card's tap online shows the shield video once.
TEST_F(ResultRecommendListTest, AVideoCardsTapWithoutANetworkDoesNothingAndKeepsTheCardTappable) {
    EveryCheckPasses();
    // The callback refers to this variable, so changing it takes effect while the page is already
    // open.
    bool online = true;
    game::RunExternals::NetworkReachable = [&online] { return online; };
    Open();
    ASSERT_NE(Card(Item::ShieldAd), nullptr);
    online = false;
    ASSERT_TRUE(TapInList(Button(Item::ShieldAd)));
    // A few frames pass before the check, so that a video started slightly after the tap would
    // also be caught.
    harness->Step(3);
    EXPECT_TRUE(engine::AdMediation::Shown().empty());
    online = true;
    // Read after the failed tap and before the working one, so the gain of one below belongs to
    // the video alone.
    const int32_t shields = game::PropsShield::ShieldLeft();
    ASSERT_TRUE(TapInList(Button(Item::ShieldAd)));
    harness->Step(3);
    EXPECT_EQ(engine::AdMediation::Shown(), std::vector<std::string>{"video"});
    EXPECT_EQ(game::PropsShield::ShieldLeft(), shields + 1);
    // A tap after the reward brings no second video: the list of shown adverts still has one entry
    // and not two.
    ASSERT_TRUE(TapInList(Button(Item::ShieldAd)));
    harness->Step(3);
    EXPECT_EQ(engine::AdMediation::Shown(), std::vector<std::string>{"video"});
    // The callback holds a reference to a local variable, so it must be dropped before the test
    // returns.
    game::RunExternals::NetworkReachable = nullptr;
}

TEST_F(ResultRecommendListTest, TheTenthPlayOpensTheGiftWhichLeavesTheList) {
    EveryCheckPasses();
    // Ten is the number of plays that opens the gift. The run is on another level than the
    // recommended one, so it does not add to the count.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "10");
    EncodeConfig::SetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "4");
    int32_t rewardRequests = 0;
    // A request of type 0 adds 1 and one of another type adds 100, so the final 1 means exactly
    // one request and the right type; a wrong extra request would give 101.
    game::ResultNeighbours::RequestLevelReward = [&rewardRequests](int32_t type) { rewardRequests += type == 0 ? 1 : 100; };
    Open();
    auto* box = Card(Item::RecommendLevel)->transform()->Find("btn_item/texture_goods")->gameObject()->GetComponent<engine::UITexture>();
    EXPECT_EQ(box->texturePath, "Icon/red_box_open");
    EXPECT_EQ(CardText(Item::RecommendLevel, "btn_item/label_normal"), Text(262));
    // A reference and not a plain pointer, because the card may be destroyed by the tap and is
    // asked about afterwards.
    const engine::Ref<engine::GameObject> card(Card(Item::RecommendLevel));
    // Remembered before the tap, since the card cannot be asked for its place once it has left.
    const float giftPlace = card->transform()->localPosition().y;
    ASSERT_TRUE(TapInList(Button(Item::RecommendLevel)));
    // Gives the card time to leave and the cards below time to move up before positions are
    // compared.
    harness->Seconds(1.0f);
    EXPECT_FALSE(card && card->activeInHierarchy()) << "the opened gift's card leaves the list";
    EXPECT_EQ(Card(Item::RecommendLevel), nullptr);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, ""), "1");
    // Still the 4 stored above: the page asks for the reward through the callback and leaves this
    // number as it was.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, ""), "4");
    EXPECT_EQ(rewardRequests, 1);
    // The list closes up: the card below takes the gift's place.
    EXPECT_FLOAT_EQ(Card(Item::RoleTry)->transform()->localPosition().y, giftPlace);
}

TEST_F(ResultRecommendListTest, ASaleClosedWithEverythingBoughtTakesItsCardAway) {
    EveryCheckPasses();
    Open();
    ASSERT_NE(Card(Item::SaleLevels), nullptr);
    // The closing is posted by hand, without a sale page being open; the message names the closed
    // view. This first one is the control, with items still left to buy.
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_CLOSE_VIEW, std::string("CorvaneSaleViewModule")));
    EXPECT_NE(Card(Item::SaleLevels), nullptr);  // not everything bought
    game::ResultNeighbours::HasBoughtAllSaleItems = [] { return true; };
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_CLOSE_VIEW, std::string("CorvaneSaleViewModule")));
    EXPECT_EQ(Card(Item::SaleLevels), nullptr);
    // No frame has run since the event, so the grid is only marked for a new layout and has not
    // yet moved its cards.
    EXPECT_TRUE(page->recommendGrid()->repositionNow);
}

// While the fragment sale's hour runs, a card above the artist sale counts it down and opens
// the sale; when the hour is over its countdown says so and the card leaves the list.
TEST_F(ResultRecommendListTest, TheSpringSaleCardCountsItsHourDownAndLeavesWhenItEnds) {
    auto fragments = std::make_shared<game::RoleFragCollectDataModule>();
    auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
    modules.RegisterModule(fragments);
    // Gives the card's tap a page to open under the sale's name.
    Register(std::make_shared<game::StandInPage>("SpringSaleViewModule"));
    const engine::DateTime now(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // The clock is pinned so that the remaining time is exact and does not depend on how long the
    // test takes.
    engine::Clock::SetNowForTests(now);
    EveryCheckPasses();
    const engine::DateTime started = now.AddSeconds(-3570.0);  // 30 s of the hour left
    EncodeConfig::SetConfigUnecode(Key::KEY_SPRING_SALE_START_TIME,
                                   game::DateTimeUtils::FormatDateTime(started, game::DateTimeUtils::StoredFormat));
    Open();
    ASSERT_NE(Card(Item::RoleTime), nullptr);
    const std::vector<Item> shown = OnScreen();
    // Gives a card's index from the top of the list; a missing kind gives the list's size, so the
    // comparison below also needs the sale card to be there.
    const auto at = [&shown](Item kind) { return std::find(shown.begin(), shown.end(), kind) - shown.begin(); };
    EXPECT_EQ(at(Item::RoleTime) + 1, at(Item::SaleLevels));
    // A frame runs so that the countdown has written its label before it is read.
    harness->Step();
    EXPECT_EQ(CardText(Item::RoleTime, "btn_item/sprite_time/label_time"), "00:00:30");
    EXPECT_EQ(CardText(Item::RoleTime, "btn_item/label_title"), Text(314));
    ASSERT_TRUE(TapInList(Button(Item::RoleTime)));
    EXPECT_TRUE(views->IsViewOpen("SpringSaleViewModule"));
    harness->Close("SpringSaleViewModule");

    const engine::Ref<engine::GameObject> card(Card(Item::RoleTime));
    // The sale began 3570 seconds before the first moment, and 31 more make 3601, one second past
    // the hour.
    engine::Clock::SetNowForTests(now.AddSeconds(31.0));
    harness->Step(2);
    EXPECT_EQ(Card(Item::RoleTime), nullptr);
    EXPECT_FALSE(card) << "its countdown goes with it";
    // The artist sale below it stays, so the end of the hour takes away its own card and no other.
    EXPECT_NE(Card(Item::SaleLevels), nullptr);

    for (auto id : {game::LocalMessageType::CC_LAST_MAX_ROLE_FRAG, game::LocalMessageType::CC_ON_RESULT_RESTART,
                    game::LocalMessageType::CC_ON_GAMEPLAY_START, game::LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE}) {
        game::Singleton<game::EventDispatcher>::GetInstance().RemoveListener(id, fragments.get());
    }
    modules.Remove(fragments->GetName());
    views->Remove("SpringSaleViewModule");
}

// A drag beside the cards lands on the list's background, which moves the list with the finger,
// shows the hint of the way the list goes on while the finger moves and hides both when it lifts.
TEST_F(ResultRecommendListTest, DraggingTheListShowsTheHintOfTheWayItCanGoOn) {
    EveryCheckPasses();
    Open();
    const engine::Vector2 centre = harness->ScreenPoint("sprite_scroll_bg");
    // Far enough to the side to miss the cards, yet still over the background; the next line
    // confirms that the background is what the finger hits.
    const engine::Vector2 beside{centre.x + 130.0f, centre.y};
    ASSERT_EQ(harness->ObjectAt(beside), &harness->Get("sprite_scroll_bg"));
    engine::GameObject& card = Button(OnScreen().back());
    // The height is taken in screen pixels, the same unit as the drag, and is measured anew at
    // each call.
    const auto cardY = [this, &card] { return engine::UITouchDriver::ScreenPointOf(card, *harness->camera()).y; };
    const struct {
        float pixels;
        bool up, down;
    } cases[] = {{60.0f, false, true}, {-60.0f, true, false}};
    // The first drag moves up and the second down by the same 60 pixels, so the second starts with
    // room to go back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        // In the second round this also checks that lifting the finger after the first one hid its
        // hint.
        EXPECT_FALSE(harness->IsShown("sprite_effect_up"));
        EXPECT_FALSE(harness->IsShown("sprite_effect_down"));
        const float before = cardY();
        harness->DragAt(beside, {0.0f, c.pixels}, 6, true);
        // The product is positive only when the card moved the same way as the finger: a drag of
        // -60 that moves the card by -55 gives 3300, while a card that stays put gives 0.
        EXPECT_GT((cardY() - before) * c.pixels, 0.0f) << "the list follows the finger";
        EXPECT_EQ(harness->IsShown("sprite_effect_up"), c.up);
        EXPECT_EQ(harness->IsShown("sprite_effect_down"), c.down);
        // The finger stays down until here, because the hints are there only during the drag.
        harness->Release();
    }
    EXPECT_FALSE(harness->IsShown("sprite_effect_up"));
    EXPECT_FALSE(harness->IsShown("sprite_effect_down"));
}

// The waiting fragments are granted and their count cleared in one transaction: a process that
// ends at any moment keeps both or neither, so the next result page never grants them again.
TEST_F(ResultRecommendListTest, CollectingTheWaitingFragmentsGrantsAndClearsThemInOneTransaction) {
    EveryCheckPasses();
    game::PropUtil::Set_Role_Fragment(7);
    // The recorder sits on the same store, so the settings made before the swap remain in force.
    auto recording = std::make_shared<TransactionRecordingStore>(store);
    engine::PlayerPrefs::SetBackend(recording);
    // The keys each of the two values is stored under.
    game::PropUtil::Set_Role_Fragment(7);
    // The keys are learned by writing each value once and noting what was touched, so the test
    // does not depend on how they are named or how many there are.
    std::set<std::string> fragmentKeys;
    for (const auto& [key, transaction] : recording->writes) {
        fragmentKeys.insert(key);
    }
    // Emptied so that the next write shows the keys of the waiting count alone.
    recording->writes.clear();
    game::RoleFragCollectDataModule::SetNotReceivedRoleFragNum(5);
    std::set<std::string> pendingKeys;
    for (const auto& [key, transaction] : recording->writes) {
        pendingKeys.insert(key);
    }
    Open();
    ASSERT_NE(Card(Item::ReceiveRoleFrag), nullptr);
    // Read after the opening, when the run's own fragments have been added to the 5.
    const int32_t waiting = game::RoleFragCollectDataModule::GetNotReceivedRoleFragNum();  // with the run's own
    ASSERT_GE(waiting, 5);
    // Dropped here so that what is examined below comes from the tap and not from the opening.
    recording->writes.clear();
    ASSERT_TRUE(TapInList(Button(Item::ReceiveRoleFrag)));
    EXPECT_EQ(game::PropUtil::Role_Fragment(), 7 + waiting);
    EXPECT_EQ(game::RoleFragCollectDataModule::GetNotReceivedRoleFragNum(), 0);
    // Sets merge repeated numbers, so several writes inside one transaction leave one entry, while
    // writes split over two leave two.
    std::set<int32_t> fragmentTransactions, pendingTransactions;
    for (const auto& [key, transaction] : recording->writes) {
        if (fragmentKeys.contains(key)) {
            fragmentTransactions.insert(transaction);
        }
        if (pendingKeys.contains(key)) {
            pendingTransactions.insert(transaction);
        }
    }
    // One entry rules out both a grant that was never written and one spread over several
    // transactions; 0 would mean it was written outside any. Grant {3} with clearing {3} passes,
    // while {3} with {4} fails the last comparison.
    ASSERT_EQ(fragmentTransactions.size(), 1u);
    EXPECT_NE(*fragmentTransactions.begin(), 0);
    EXPECT_EQ(pendingTransactions, fragmentTransactions);
    // The fixture's own store goes back in, so that later steps no longer run through the
    // recorder.
    engine::PlayerPrefs::SetBackend(store);
}

}  // namespace
}  // namespace resulttest
