/*
 * Runs the reward popup in two modes, a level gift and the climb tower's floor rewards. The
 * opening event only stores the mode and floor; OnCreate then builds the popup, and OnOpen grants
 * the rewards, fills in the widgets and starts the routine that shakes and opens the box. The
 * grant is made before the animation, which merely reveals it. A tween's end brings up the go
 * button, and OnClose stops the routine and lets the assets go. The shown flags tell RefreshTexts
 * which labels to write.
 */
#include "meta/rewards/LevelRewardViewModule.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "ball/props/PropUtil.h"
#include "engine/assets/Texture2D.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/scene/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "framework/RoutineSlots.h"

namespace game {
namespace {

// The tower phases that pay out: the 50 row, the 100 row, or both at one opening.
constexpr int32_t kPhaseReward50 = 2;
constexpr int32_t kPhaseReward100 = 3;
constexpr int32_t kPhaseRewardDouble = 4;

// One item of a tower reward row, in the order the rows lay them out.
struct RowItem {
    // A null name means that the row has no such item.
    const char* sprite50;
    const char* label50;
    const char* sprite100;
    const char* label100;
    int32_t prop;
};

// An item's index here is the case number in CountOf, so both have to be changed together. The new
// role exists in the 100 row only.
constexpr RowItem kRowItems[] = {
    {"sprite_health_50", "label_health_num_50", "sprite_health_100", "label_health_num_100", PropUtil::ID_BALL},
    {"sprite_heart_50", "label_heart_num_50", "sprite_heart_100 ", "label_heart_num_100", PropUtil::ID_FUHUO},
    {"sprite_level_frag_50", "label_level_frag_num_50", "sprite_level_frag_100", "label_level_frag_num_100",
     PropUtil::ID_LEVEL_FRAG},
    {"sprite_role_frag_50", "label_role_frag_num_50", "sprite_role_frag_100", "label_role_frag_num_100",
     PropUtil::ID_ROLE_FRAG},
    {"sprite_shield_50", "label_shield_num_50", "sprite_shield_100", "label_shield_num_100", PropUtil::ID_SHIELD},
    {nullptr, nullptr, "sprite_new_role_100", "label_new_role_num_100", PropUtil::ID_AloneBall},
};

int32_t CountOf(const LevelRewardViewModule::FloorReward& reward, size_t item) {
    switch (item) {
        case 0:
            return reward.healthCount;
        case 1:
            return reward.heartCount;
        case 2:
            return reward.levelFragCount;
        case 3:
            return reward.roleFragCount;
        case 4:
            return reward.shieldCount;
        default:
            // Index 5, the new role, is a yes or no and counts as one piece.
            return reward.hasNewRole ? 1 : 0;
    }
}

}  // namespace

void LevelRewardViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    PageBase::SubscribeEvents(dispatcher);
    dispatcher.AddListener(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, this);
}

void LevelRewardViewModule::HandleEvent(const EventMessage& message) {
    if (HandleLanguage(message)) {
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW)) {
        const auto params = message.PayloadAs<LevelRewardOpenParams>();
        // Only stored here, so the event has to arrive before OnOpen. The values stay until the
        // next event and also decide what OnClose unloads.
        m_openType = params.openType;
        m_openValue = params.value;
    }
}

engine::GameObject* LevelRewardViewModule::OnCreate() {
    // May be null: OnOpen then gives up in level mode, and in tower mode the box texture is left
    // alone.
    m_rewardData = Singleton<DataModuleManager>::GetInstance().GetModule<LevelRewardDataModule>("LevelRewardDataModule");
    m_popupRoot = Instantiate(kTemplate);
    if (!m_popupRoot) {
        // OnOpen tests the empty root and does nothing in that case.
        return nullptr;
    }
    // Later steps look up rows and labels by name in this map, so it has to be filled before
    // OnOpen and kept until OnClose.
    m_children = UIHelper::MapChildrenByName(m_popupRoot.Get());
    m_giftBox = m_children.Component<engine::UITexture>("texture_gift_box");
    m_children.Get("light_bg");
    m_light = m_children.Get("light");
    m_towerReward = m_children.Get("climb_tower_reward");
    m_bgFront = m_children.Get("bg_front");
    m_guidance = m_children.Get("label_guidence");
    m_go = m_children.Get("btn_go");
    m_goLabel = m_children.Component<engine::UILabel>("label_go");
    m_numLabel = m_children.Component<engine::UILabel>("label_num");
    // Every build starts with nothing shown; flags left from an earlier opening would make
    // RefreshTexts write to rows that are still hidden.
    m_rowShown[0] = m_rowShown[1] = false;
    m_goShown = m_guidanceShown = false;
    engine::UIEventListener::Get(m_go.Get())->onClick = [this](engine::GameObject*) { OnGoClick(); };
    return m_popupRoot.Get();
}

void LevelRewardViewModule::OnOpen() {
    if (!m_popupRoot) {
        return;
    }
    UIHelper::SetActive(m_giftBox->gameObject(), true);
    if (m_openType == EOpenType::Level) {
        if (m_rewardData == nullptr) {
            engine::Debug::LogWarning("LevelRewardViewModule: no LevelRewardDataModule");
            return;
        }
        SetBoxTexture(m_rewardData->m_redBoxClose);
        // The gift is already the player's when this returns, so closing during the animation
        // loses nothing. A second call would grant another gift.
        const LevelRewardDataModule::Reward reward = m_rewardData->DrawLevelReward();
        m_numLabel->text = engine::Format("x{0}", reward.amount);
        using Kind = LevelRewardDataModule::ERewardType;
        switch (reward.kind) {
            case Kind::ball:
            case Kind::shield:
            case Kind::heart: {
                auto* icon = m_children.Component<engine::UISprite>("sprite_shop");
                // These three kinds share one sprite object and differ only in the picture; frag
                // and superheart have objects of their own.
                icon->spriteName = reward.kind == Kind::ball ? "ball_1" : reward.kind == Kind::shield ? "shield_1" : "fuhuo";
                UIHelper::SetActive(icon->gameObject(), true);
                break;
            }
            case Kind::frag:
                UIHelper::SetActive(m_children.Get("sprite_frag"), true);
                break;
            case Kind::superheart:
                UIHelper::SetActive(m_children.Get("sprite_super_heart"), true);
                break;
            default:
                // Leaves before the reveal routine is started, as there would be nothing to
                // reveal.
                Close();
                return;
        }
        UIHelper::SetActive(m_towerReward.Get(), false);
        // The go button waits for the light's tween, so it cannot be pressed before that ends.
        m_children.Component<engine::UITweener>("light")->AddOnFinished([this] { OnLevelRewardShown(); });
    } else {
        // Sets the closed picture by floor; the routine later asks for the open one with false.
        SetTowerBoxIcon(true);
        GrantTowerRewards();
        UIHelper::SetActive(m_light.Get(), false);
        m_children.Component<engine::UITweener>("climb_tower_reward")->AddOnFinished([this] { OnTowerRewardShown(); });
    }
    // Started under a purpose so that OnClose can stop it by the same one.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE, CreateRevealRoutine());
}

// The floor's rewards as they stood before the tower moves on; all of one opening are stored
// together, so a crash cannot leave half of them granted.
void LevelRewardViewModule::GrantTowerRewards() {
    // Both tower callbacks are needed; if either is unset, the popup still opens but grants
    // nothing.
    if (!tower.GetTowerPhase || !tower.GetCurrentFloorRewards) {
        return;
    }
    const int32_t phase = tower.GetTowerPhase();
    // Any other phase pays nothing, so the floor's rewards are not even asked for.
    if (phase != kPhaseReward50 && phase != kPhaseReward100 && phase != kPhaseRewardDouble) {
        return;
    }
    std::vector<FloorReward> rewards;
    try {
        rewards = tower.GetCurrentFloorRewards();
    } catch (const std::exception& error) {
        // A failure here costs only the rewards; the popup goes on to its animation, and no
        // transaction has been opened yet.
        engine::Debug::LogWarning(std::string("LevelRewardViewModule: no rewards for the current floor: ") + error.what());
        return;
    }
    // Entry 0 belongs to the 50 row and entry 1 to the 100 row. A short list gives null instead of
    // reading past its end: with one entry, the 100 phase shows and grants nothing.
    const auto entry = [&rewards](size_t index) -> const FloorReward* {
        return index < rewards.size() ? &rewards[index] : nullptr;
    };
    // Has to be open before ShowFloorReward is called, because that is where the props are added.
    engine::StoreTransaction transaction;
    if (phase == kPhaseRewardDouble) {
        if (const FloorReward* half = entry(0)) {
            ShowFloorReward(*half, true);
        }
        if (const FloorReward* full = entry(1)) {
            ShowFloorReward(*full, false);
        }
    } else if (phase == kPhaseReward100) {
        if (const FloorReward* full = entry(1)) {
            ShowFloorReward(*full, false);
            // With the 50 row hidden, the 100 row moves into its place.
            m_children.Get("percent100")->transform()->SetLocalPosition(
                m_children.Get("percent50")->transform()->localPosition());
        }
    } else if (const FloorReward* half = entry(0)) {
        ShowFloorReward(*half, true);
    }
    // A failed commit is only logged; the rows are already filled in and stay on screen.
    if (!transaction.Commit()) {
        engine::Debug::LogWarning("LevelRewardViewModule: the floor rewards are kept to be stored later");
    }
}

// Shows a row and also grants its props, so it must run once per row and opening; use RefreshTexts
// to redraw the wording.
void LevelRewardViewModule::ShowFloorReward(const FloorReward& reward, bool fiftyRow) {
    UIHelper::SetActive(m_children.Get(fiftyRow ? "percent50" : "percent100"), true);
    m_rowShown[fiftyRow ? 0 : 1] = true;
    m_children.Component<engine::UILabel>(fiftyRow ? "label_explain_50" : "label_explain_100")->text =
        engine::Format(Text(330), fiftyRow ? 50 : 100);
    // The first item sits one spacing left of the row's origin, the second on it, the third one
    // spacing to the right.
    int32_t slot = -1;
    for (size_t i = 0; i < std::size(kRowItems); ++i) {
        const RowItem& item = kRowItems[i];
        const char* spriteName = fiftyRow ? item.sprite50 : item.sprite100;
        const int32_t count = CountOf(reward, i);
        // Skipped items are not granted and take no slot, so the row has no gaps: with only health
        // and shield, they land at minus one spacing and at 0.
        if (spriteName == nullptr || count == 0) {
            continue;
        }
        engine::GameObject* shown = m_children.Get(spriteName);
        UIHelper::SetActive(shown, true);
        shown->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(RewardItemSpacing * slot), 0.0f, 0.0f));
        m_children.Component<engine::UILabel>(fiftyRow ? item.label50 : item.label100)->text = std::string("x").append(std::to_string(count));
        PropUtil::addProp(item.prop, count);
        ++slot;
    }
}

void LevelRewardViewModule::SetTowerBoxIcon(bool closed) {
    // Floors 1 and 2 use the green box, 3 and 4 the blue, 5 and 6 the red. Any other floor keeps
    // the current texture and the remembered paths.
    if (m_openValue < 1 || m_openValue > 6 || m_rewardData == nullptr) {
        return;
    }
    const LevelRewardDataModule& data = *m_rewardData;
    std::string path;
    if (m_openValue <= 2) {
        path = closed ? data.m_greenBoxClose : data.m_greenBoxOpen;
    } else if (m_openValue <= 4) {
        path = closed ? data.m_blueBoxClose : data.m_blueBoxOpen;
    } else {
        path = closed ? data.m_redBoxClose : data.m_redBoxOpen;
    }
    // The path is also remembered by box state, so that OnClose can unload exactly what was loaded
    // here.
    SetBoxTexture(path);
    (closed ? m_closedBoxIconPath : m_openBoxIconPath) = path;
}

void LevelRewardViewModule::SetBoxTexture(const std::string& path) {
    if (!m_giftBox) {
        return;
    }
    m_giftBox->mainTexture = ResourceCache::Load<engine::Texture2D>(path);
    // Kept in step with the texture, so the widget's path names what it shows.
    m_giftBox->texturePath = path;
}

void LevelRewardViewModule::OnLevelRewardShown() {
    // Set before ShowGoButton, whose RefreshTexts call fills the guidance label only when this
    // flag is on.
    m_guidanceShown = true;
    UIHelper::SetActive(m_guidance.Get(), true);
    ShowGoButton();
}

void LevelRewardViewModule::OnTowerRewardShown() {
    ShowGoButton();
}

void LevelRewardViewModule::ShowGoButton() {
    // The flag has to be on before RefreshTexts, or the button would appear without its text.
    m_goShown = true;
    UIHelper::SetActive(m_go.Get(), true);
    RefreshTexts();
}

// Writes only labels whose objects have been shown, and does nothing while there is no popup.
void LevelRewardViewModule::RefreshTexts() {
    if (!m_popupRoot) {
        return;
    }
    if (m_guidanceShown) {
        TransformUtils::Component<engine::UILabel>(m_guidance)->text = Text(342);
    }
    if (m_goShown) {
        m_goLabel->text = Text(262);
    }
    if (m_rowShown[0]) {
        m_children.Component<engine::UILabel>("label_explain_50")->text = engine::Format(Text(330), 50);
    }
    if (m_rowShown[1]) {
        m_children.Component<engine::UILabel>("label_explain_100")->text = engine::Format(Text(330), 100);
    }
}

void LevelRewardViewModule::OnGoClick() {
    Close();
}

// Waits, shakes the closed box for a second, opens it and shows the reward layer.
engine::Routine LevelRewardViewModule::CreateRevealRoutine() {
    co_await engine::WaitForSeconds(1.5f);
    float t = 0.0f;
    // Lets a frame pass after the wait, so the shake is timed from a new frame.
    co_yield nullptr;
    while (true) {
        t += engine::Time::deltaTime();
        if (m_giftBox) {
            // Swings 5 degrees to each side, five full swings a second: the angle is 5 at t =
            // 0.05, 0 at 0.1 and -5 at 0.15, and it is back at 0 when t reaches 1.
            const float angle = 5.0f * std::sin(10.0f * std::numbers::pi_v<float> * t);
            m_giftBox->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
        }
        // Tested after the rotation, so even a single long frame turns the box once before it
        // opens.
        if (t >= 1.0f) {
            break;
        }
        co_yield nullptr;
    }
    // The tower's box depends on the floor, while the level gift always uses the red one, matching
    // the closed picture set in OnOpen.
    if (m_openType == EOpenType::ClimbTower) {
        SetTowerBoxIcon(false);
    } else if (m_rewardData != nullptr) {
        SetBoxTexture(m_rewardData->m_redBoxOpen);
    }
    co_await engine::WaitForSeconds(0.2f);
    // The reward layer comes up 0.2 seconds after the box opens, so the open box is seen first.
    if (m_bgFront) {
        UIHelper::SetActive(m_bgFront.Get(), true);
    }
}

void LevelRewardViewModule::OnClose() {
    // Sent first, while the popup's objects still exist, so listeners run before anything is taken
    // down.
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW));
    // Stopped before the popup is released, because the routine still turns the box and switches
    // on the reward layer.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE);
    // Emptied before the root goes, so no name leads to a released object.
    m_children = UIHelper::NameMap();
    Release(m_popupRoot, kTemplate, false);
    if (m_openType == EOpenType::ClimbTower) {
        std::vector<std::string> icons;
        for (const std::string& path : {m_closedBoxIconPath, m_openBoxIconPath}) {
            // A path is empty until its box state has been loaded, as when the popup closes before
            // the box first opens.
            if (!path.empty()) {
                icons.push_back(path);
            }
        }
        ResourceCache::Unload(icons);
    }
    // Comes last, after the popup and its icons have been let go, so that they can count as
    // unused.
    ResourceCache::ReleaseUnused();
}

}  // namespace game
