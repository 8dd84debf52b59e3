/*
 * Decides which ball the player rolls, builds its behaviour or display model, and keeps count of
 * trials of balls not owned. For a run, ChooseRunBallType settles the type from the stored choice,
 * the ball the level features and the tower mode, and CreateBall turns it into a behaviour with a
 * model. A ball's death comes back as an event that uses up a trial, and a change request comes
 * back as an event that stores the new choice. The sorted lists, the level map and the tags are
 * built on first use and then kept.
 */
#include "ball/BallManager.h"

#include <algorithm>
#include <map>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/BallComponents.h"
#include "ball/BallExternals.h"
#include "ball/display/AnimationCurveForBall.h"
#include "ball/display/DisplayBallMono.h"
#include "ball/display/FloatBallSkin.h"
#include "ball/display/MummyBallSkin.h"
#include "ball/display/PlainSkins.h"
#include "ball/display/ShieldBallSkin.h"
#include "ball/display/SingleClipSkins.h"
#include "ball/display/SoundBallSkin.h"
#include "ball/props/PropUtil.h"
#include "ball/variants/AloneBall.h"
#include "ball/variants/FloatBall.h"
#include "ball/variants/MummyBall.h"
#include "ball/variants/NanguaBall.h"
#include "ball/variants/PlainBalls.h"
#include "ball/variants/ShieldBall.h"
#include "ball/variants/SnowBall.h"
#include "content/CloudConfig.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/ResourceCache.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"

namespace game {

namespace {

constexpr auto kCurrentBall = EncodeConfig::Key::KEY_CURRENT_USER_BALL;
constexpr std::string_view kBallTagKey = "KEY_BALL_TAG";

// A type without a case gets the default behaviour, so the result is never null. A new ball type
// needs its case both here and in MakeSkin.
std::unique_ptr<BallBase> MakeBehaviour(BallType type) {
    switch (type) {
        case BallType::ShieldBall:
            return std::make_unique<ShieldBall>();
        case BallType::Basketball:
            return std::make_unique<Basketball>();
        case BallType::MummyBall:
            return std::make_unique<MummyBall>();
        case BallType::EyeBall:
            return std::make_unique<EyeBall>();
        case BallType::MechanicsBall:
            return std::make_unique<MechanicsBall>();
        case BallType::SnowBall:
            return std::make_unique<SnowBall>();
        case BallType::SoundBall:
            return std::make_unique<SoundBall>();
        case BallType::FloatBall:
            return std::make_unique<FloatBall>();
        case BallType::ClownBall:
            return std::make_unique<ClownBall>();
        case BallType::FootBall:
            return std::make_unique<FootBall>();
        case BallType::AloneBall:
            return std::make_unique<AloneBall>();
        case BallType::NanguaBall:
            return std::make_unique<NanguaBall>();
        default:
            return std::make_unique<DefaultBall>();
    }
}

// Unlike MakeBehaviour this has no fallback, and the display CreateBall uses the result unchecked,
// so each type that IsBallType accepts needs a case.
std::unique_ptr<BallSkin> MakeSkin(BallType type, engine::GameObject* model, DeviceQuality quality) {
    switch (type) {
        case BallType::DefaultBall:
            return std::make_unique<DefaultBallSkin>(model, quality);
        case BallType::ShieldBall:
            return std::make_unique<ShieldBallSkin>(model, quality);
        case BallType::Basketball:
            return std::make_unique<BasketballSkin>(model, quality);
        case BallType::MummyBall:
            return std::make_unique<MummyBallSkin>(model, quality);
        case BallType::EyeBall:
            return std::make_unique<EyeBallSkin>(model, quality);
        case BallType::MechanicsBall:
            return std::make_unique<MechanicsBallSkin>(model, quality);
        case BallType::SnowBall:
            return std::make_unique<SnowBallSkin>(model, quality);
        case BallType::SoundBall:
            return std::make_unique<SoundBallSkin>(model, quality);
        case BallType::FloatBall:
            return std::make_unique<FloatBallSkin>(model, quality);
        case BallType::ClownBall:
            return std::make_unique<ClownBallSkin>(model, quality);
        case BallType::FootBall:
            return std::make_unique<FootBallSkin>(model, quality);
        case BallType::AloneBall:
            return std::make_unique<AloneBallSkin>(model, quality);
        case BallType::NanguaBall:
            return std::make_unique<NanguaBallSkin>(model, quality);
    }
    return nullptr;
}

engine::GameObject* InstantiateModel(const BallRow& row) {
    // Registration comes before the load because object templates name their components by class
    // name.
    BallComponents::EnsureRegistered();
    const auto model = ResourceCache::Load<engine::GameObjectTemplate>(row.GetModelPath());
    if (!model) {
        GameLog::Log("BALL: ERROR: no ball model at \"" + row.GetModelPath() + "\"");
        return nullptr;
    }
    return model->Instantiate();
}

void Place(engine::GameObject* instance, engine::Transform* parent) {
    engine::Transform* t = instance->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(engine::Vector3::zero());
    // This sets the world rotation, not the local one, so the model starts upright even under a
    // turned parent.
    t->SetRotation(engine::Quaternion::identity());
}

void MoveAside(const engine::Ref<engine::Transform>& t) {
    if (t) {
        // Geometry of the other qualities is moved far out of view and stays active.
        t->SetLocalPosition({-100000.0f, 0.0f, 0.0f});
    }
}

// Empty pieces are dropped and nothing is trimmed: "3,,7" gives "3" and "7", "3," gives "3", and
// an empty text gives no levels.
std::vector<std::string> SplitLevels(const std::string& text) {
    std::vector<std::string> levels;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) {
            levels.push_back(text.substr(start, end - start));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return levels;
}

}  // namespace

// ---- the module ----

BallManager& BallManager::Get() {
    // The registered module is looked up on each call and preferred; the instance below serves
    // only while there is none.
    auto& modules = Singleton<DataModuleManager>::GetInstance();
    if (auto* registered = modules.GetModule<BallManager>("BallDataModule"); registered != nullptr) {
        return *registered;
    }
    // The initializer of a static local runs once, so this instance subscribes to the events a
    // single time however often Get is called.
    static BallManager* own = [] {
        auto* manager = &Singleton<BallManager>::GetInstance();
        manager->SubscribeEvents(Singleton<EventDispatcher>::GetInstance());
        return manager;
    }();
    return *own;
}

void BallManager::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_CHANGE_BALL, this);
    dispatcher.AddListener(LocalMessageType::CC_RECORD_TEST_BALL, this);
}

void BallManager::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_CHANGE_BALL)) {
        const int32_t type = message.PayloadAs<int32_t>();
        // The choice is stored before the live ball is told to change, so that a read of the store
        // during the change finds the new type.
        EncodeConfig::SetConfigUnecode(kCurrentBall, engine::ToString(type));
        if (Ball* ball = Ball::Current(); ball != nullptr) {
            ball->ChangeBall();
        }
    } else if (message.id == static_cast<int32_t>(LocalMessageType::CC_RECORD_TEST_BALL)) {
        RecordTestBallNumber(message.PayloadAs<int32_t>());
    }
}

const BallRow* BallManager::RowOf(BallType type) {
    return LevelExternals::Tables().GetBallsConfig().GetRow(static_cast<int32_t>(type));
}

// The caller picks what an unreadable count means. Both uses in this class pass a value that
// leaves no trials, so a damaged record does not grant free ones.
int32_t BallManager::TrialCount(const BallRow& row, int32_t whenUnreadable) {
    int32_t count = 0;
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(row.GetStateKey(), "0"), count)) {
        return whenUnreadable;
    }
    return count;
}

bool BallManager::Owns(BallType type) {
    // The default ball needs no prop, so it is owned even when its table row is absent.
    if (type == BallType::DefaultBall) {
        return true;
    }
    const BallRow* row = RowOf(type);
    return row != nullptr && PropUtil::getPropCount(row->GetPropId()) > 0;
}

// ---- behaviours ----

std::unique_ptr<BallBase> BallManager::CreateBall(BallType type, DeviceQuality quality, Ball* ball) {
    // An unknown type becomes the default ball here, before the row lookup, so that behaviour, row
    // and model agree.
    if (!IsBallType(static_cast<int32_t>(type))) {
        type = BallType::DefaultBall;
    }
    std::unique_ptr<BallBase> behaviour = MakeBehaviour(type);
    const BallRow* row = RowOf(type);
    // Without a row or a model the behaviour is still returned, with an empty m_ballObject.
    engine::GameObject* instance = row != nullptr ? InstantiateModel(*row) : nullptr;
    if (instance != nullptr && ball != nullptr) {
        Place(instance, ball->DisplayGroup());
    }
    // These fields are filled after construction, so a behaviour's constructor cannot use them.
    // Initialize, which is not called here, has to wait until they are set.
    behaviour->m_ball = ball;
    behaviour->m_quality = quality;
    behaviour->m_ballObject = instance;
    behaviour->m_data = BallBaseData{type, row};
    return behaviour;
}

std::unique_ptr<BallBase> BallManager::CreateBall(DeviceQuality quality, Ball* ball) {
    return CreateBall(ChooseRunBallType(), quality, ball);
}

// The player's ball when the store's choice may be played (owned or trials left), else the newest
// owned ball, so that an edited store gives no ball; then, once, the ball its level features.
BallType BallManager::ChooseRunBallType() {
    const int32_t newest = GetNewestBallId();
    int32_t chosen = newest;
    // The order of the tests matters: the text must parse and be a known type before it is cast
    // and checked for ownership or trials. Any failure falls back to the newest owned ball.
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(kCurrentBall, engine::ToString(newest)), chosen) ||
        !IsBallType(chosen) || !MayPlay(IsCanTestBall(static_cast<BallType>(chosen)))) {
        chosen = newest;
    }
    const std::string level = engine::ToString(GameManagerState::WorldNum);
    for (const auto& [levelText, ballText] : GetLevel2BallDic()) {
        // Levels are compared as text, so a table entry "07" would not match world 7.
        if (levelText != level) {
            continue;
        }
        BallLevelMap& tags = GetBallInItsLevel();
        const std::string* tag = tags.m_ballTags.Find(ballText);
        // The tag is what makes the gift happen once: a ball already marked "1" no longer
        // overrides the player's choice.
        if (tag != nullptr && *tag == "1") {
            continue;
        }
        int32_t featured = 0;
        if (!engine::TryParseInt(ballText, featured) || !IsBallType(featured)) {
            continue;
        }
        chosen = featured;
        // The ball is marked as given and saved before the ownership check, so the level hands it
        // out once even to a player who may not otherwise play it.
        tags.m_ballTags.Set(ballText, "1");
        EncodeConfig::setConfig(kBallTagKey, tags.ToJson());
        // A featured ball that is neither owned nor open for trial is used for this run only; the
        // stored choice stays as it was.
        if (MayPlay(IsCanTestBall(static_cast<BallType>(featured)))) {
            EncodeConfig::SetConfigUnecode(kCurrentBall, ballText);
        }
    }
    // The tower rule comes last so that it wins over both the stored choice and the featured ball.
    // It changes only this run's type, not the stored choice.
    if (LevelExternals::TowerRun()) {
        chosen = static_cast<int32_t>(BallType::DefaultBall);
    }
    m_currentBallType = static_cast<BallType>(chosen);
    return m_currentBallType;
}

// ---- display models ----

BallSkin* BallManager::CreateBall(BallType type, DeviceQuality quality, DisplayBallMono* mono) {
    if (mono == nullptr) {
        return nullptr;
    }
    // On each failure the old skin is dropped as well, so the mono does not go on showing a ball
    // other than the one asked for.
    if (!IsBallType(static_cast<int32_t>(type))) {
        mono->mDisplayBall.reset();
        return nullptr;
    }
    const BallRow* row = RowOf(type);
    engine::GameObject* instance = row != nullptr ? InstantiateModel(*row) : nullptr;
    if (instance == nullptr) {
        mono->mDisplayBall.reset();
        return nullptr;
    }
    std::unique_ptr<BallSkin> skin = MakeSkin(type, instance, quality);
    skin->m_rotationSpeed = row->GetRotationSpeed();
    // The mono owns the skin from the move on. The pointer returned is only borrowed and goes
    // stale when the mono's skin is replaced or reset.
    BallSkin* raw = skin.get();
    mono->mDisplayBall = std::move(skin);
    Place(instance, mono->mGroup.Get());
    raw->m_model = instance;
    // One geometry stays in place for each quality: the quad for Pour, the low poly for Low and
    // the high poly for High.
    switch (quality) {
        case DeviceQuality::Pour:
            MoveAside(raw->m_geoLowPoly);
            MoveAside(raw->m_geoHighPoly);
            break;
        case DeviceQuality::Low:
            MoveAside(raw->m_ballQuad);
            MoveAside(raw->m_geoHighPoly);
            break;
        case DeviceQuality::High:
            MoveAside(raw->m_ballQuad);
            MoveAside(raw->m_geoLowPoly);
            break;
    }
    return raw;
}

// ---- trials ----

void BallManager::RecordTestBallNumber(int32_t typeValue) {
    if (!IsBallType(typeValue)) {
        return;
    }
    const auto type = static_cast<BallType>(typeValue);
    const BallRow* row = RowOf(type);
    if (row == nullptr) {
        return;
    }
    const int32_t limit = row->GetTrialLimit();
    // An unreadable count is taken as the limit, so adding one goes straight to the used-up
    // branch.
    const int32_t n = engine::WrapAdd(TrialCount(*row, limit), 1);
    if (n < limit) {
        EncodeConfig::SetConfigUnecode(row->GetStateKey(), engine::ToString(n));
        return;
    }
    EncodeConfig::SetConfigUnecode(row->GetStateKey(), engine::ToString(engine::WrapAdd(limit, 1)));
    // When the trials of a ball not owned run out, the stored choice returns to an owned one, so
    // the next run does not start from a ball that may no longer be played.
    if (!Owns(type)) {
        EncodeConfig::SetConfigUnecode(kCurrentBall, engine::ToString(GetNewestBallId()));
    }
}

// Ownership is tested first, so a ball that was bought stays playable whatever its trial count
// says.
BallTestType BallManager::IsCanTestBall(BallType type) const {
    if (Owns(type)) {
        return BallTestType::OWN;
    }
    const BallRow* row = RowOf(type);
    if (row == nullptr) {
        return BallTestType::NOT_TEST;
    }
    // An unreadable count has no trials left.
    const int32_t count = TrialCount(*row, engine::WrapAdd(row->GetTrialLimit(), 1));
    // With a limit of 3, counts 0 to 3 leave the ball open for trial and 4 closes it.
    if (count <= row->GetTrialLimit()) {
        return BallTestType::CAN_TEST;
    }
    // Kind 3 gets its own result so that ChangeUseSwitchBall can offer the merge dialog instead of
    // leading to the shop.
    return row->GetKind() == 3 ? BallTestType::NOT_TEST_MERGE : BallTestType::NOT_TEST;
}

// "Newest" means the first owned ball in display order, not the one obtained last. With none found
// the answer is ball 1.
int32_t BallManager::GetNewestBallId() {
    for (const BallRow* row : GetBallsSortetList()) {
        if (PropUtil::HasBall(row->GetPropId())) {
            return row->GetId();
        }
    }
    return 1;
}

bool BallManager::CanAnyRoleBeTried(BallType& type) {
    // The output is set at once, so every false return leaves the default ball in it.
    type = BallType::DefaultBall;
    const int32_t newest = GetNewestBallId();
    int32_t current = newest;
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(kCurrentBall, engine::ToString(newest)), current)) {
        current = newest;
    }
    // A player whose current ball is itself not owned, as during a trial, gets no further offer.
    // Ball 1 passes without an ownership check.
    if (current != 1 && !(IsBallType(current) && Owns(static_cast<BallType>(current)))) {
        return false;
    }
    // The first match in display order wins: a known type that is not the current ball, is not
    // owned and has trials left.
    for (const BallRow* row : GetBallsSortetList()) {
        const int32_t id = row->GetId();
        if (!IsBallType(id) || id == current || Owns(static_cast<BallType>(id))) {
            continue;
        }
        if (TrialCount(*row, engine::WrapAdd(row->GetTrialLimit(), 1)) <= row->GetTrialLimit()) {
            type = static_cast<BallType>(row->GetPropId() - 99);
            return true;
        }
    }
    return false;
}

// Switches to the ball if it may be played, else leads the player to where it can be had. The
// switch itself is done by HandleEvent when the change event arrives.
void BallManager::ChangeUseSwitchBall(BallType type) {
    switch (IsCanTestBall(type)) {
        case BallTestType::OWN:
        case BallTestType::CAN_TEST:
            Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_CHANGE_BALL, type));
            break;
        case BallTestType::NOT_TEST:
            // The shop page is opened before the locate event is sent. The event goes out even
            // when the hook is unset.
            if (BallExternals::OpenView) {
                BallExternals::OpenView("ShoppingViewModule");
            }
            Singleton<EventDispatcher>::GetInstance().Dispatch(
                EventMessage(LocalMessageType::CC_SHOP_LOCATE, kShopLocateBall));
            break;
        case BallTestType::NOT_TEST_MERGE:
            // With the switch at "1" and no dialog hook set nothing opens; the shop is the
            // alternative only for other switch values.
            if (CloudConfig::GetValue(kMergeDialogSwitch, "0") == "1") {
                if (BallExternals::ShowBallMergeDialog) {
                    BallExternals::ShowBallMergeDialog();
                }
            } else if (BallExternals::OpenView) {
                BallExternals::OpenView("ShoppingViewModule");
            }
            break;
    }
}

// ---- lists and tags ----

void BallManager::ResetForTests() {
    // Each cache is rebuilt at its next use. The sorted lists hold pointers to table rows, so they
    // must be dropped whenever the tables are replaced.
    ballInItsLevel.reset();
    level2BallDic.reset();
    sortedBalls_.reset();
    fragSortedBalls_.reset();
    m_currentBallType = BallType::DefaultBall;
}

// Missing or malformed records give an empty map, so the result can always be used. Changes made
// through the reference stay in memory until the caller saves ToJson, as ChooseRunBallType does.
BallLevelMap& BallManager::GetBallInItsLevel() {
    if (!ballInItsLevel) {
        ballInItsLevel = BallLevelMap::FromJson(EncodeConfig::getConfig(kBallTagKey, ""));
    }
    if (!ballInItsLevel) {
        ballInItsLevel = BallLevelMap();
    }
    return *ballInItsLevel;
}

const engine::OrderedDictionary<std::string, std::string>& BallManager::GetLevel2BallDic() {
    if (!level2BallDic) {
        level2BallDic.emplace();
        for (const BallRow* row : GetBallsSortetList()) {
            // A level list of "-1" means that no level features this ball.
            if (row->GetLevelList() == "-1") {
                continue;
            }
            for (const std::string& level : SplitLevels(row->GetLevelList())) {
                // A level keeps the first ball added for it: if two balls both list level 4, the
                // one earlier in display order is featured.
                level2BallDic->TryAdd(level, engine::ToString(row->GetId()));
            }
        }
    }
    return *level2BallDic;
}

// The ball rows in display order (the message table's order column), without the last row.
const std::vector<const BallRow*>& BallManager::GetBallsSortetList() {
    if (!sortedBalls_) {
        ConfigTables& tables = LevelExternals::Tables();
        std::map<int32_t, int32_t> order;  // ball type -> display order
        for (const BallMessageRow* message : tables.GetBallMessageConfig().GetAll()) {
            // emplace keeps the first entry, so a second message row for the same ball does not
            // change its order.
            order.emplace(message->GetCol3(), message->GetCol7());
        }
        std::vector<const BallRow*> rows = tables.GetBallsConfig().GetAll();
        std::stable_sort(rows.begin(), rows.end(), [&order](const BallRow* a, const BallRow* b) {
            const auto oa = order.find(a->GetId());
            const auto ob = order.find(b->GetId());
            // A ball without a message row sorts by its own id. If ball 1 has order 1, ball 2 has
            // order 5 and ball 3 has no row, the keys 1, 5 and 3 give the sequence 1, 3, 2.
            const int32_t ka = oa == order.end() ? a->GetId() : oa->second;
            const int32_t kb = ob == order.end() ? b->GetId() : ob->second;
            return ka < kb;
        });
        // The row is dropped after sorting, so it is the one with the highest key, not the last in
        // the table; in the example above ball 2 goes and 1, 3 remain.
        if (!rows.empty()) {
            rows.pop_back();
        }
        sortedBalls_ = std::move(rows);
    }
    return *sortedBalls_;
}

// The fragment list has its own order and drops a row at the other end: after sorting by GetCol8
// the row with the lowest value is removed. Rows with equal values keep their table order, so the
// earlier of two lowest rows is the one that goes.
const std::vector<const BallMessageRow*>& BallManager::GetBallsFragSortetList() {
    if (!fragSortedBalls_) {
        std::vector<const BallMessageRow*> rows = LevelExternals::Tables().GetBallMessageConfig().GetAll();
        std::stable_sort(rows.begin(), rows.end(),
                         [](const BallMessageRow* a, const BallMessageRow* b) { return a->GetCol8() < b->GetCol8(); });
        if (!rows.empty()) {
            rows.erase(rows.begin());
        }
        fragSortedBalls_ = std::move(rows);
    }
    return *fragSortedBalls_;
}

}  // namespace game
