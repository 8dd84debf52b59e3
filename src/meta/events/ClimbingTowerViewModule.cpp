/*
 * Shows the climbing tower page and turns its clicks and events into changes of the tower's stored
 * state. OnCreate builds the page and finds its parts, OnOpen draws the stored state and either
 * offers a waiting reward or sets the hand to point at the floor to play, and OnClose drops the
 * parts again. The state lives in ClimbingTowerDataModule and the motion in ClimbingTowerMono; the
 * code here decides when they are used. A floor click starts a tower run, whose result is read
 * back from the stored phase when the page next opens.
 */
#include "meta/events/ClimbingTowerViewModule.h"

#include <algorithm>
#include <exception>

#include "ball/props/PropUtil.h"
#include "engine/assets/Texture2D.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIControls.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/AppStateMachine.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "framework/RoutinePurpose.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "meta/events/ClimbingTowerMono.h"
#include "meta/shop/ShopPageParts.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/LevelLauncher.h"
#include "run/RunExternals.h"
#include "framework/UIHelper.h"

namespace game {
namespace {

using EPhase = ClimbingTowerDataModule::EPhase;
constexpr int32_t kFloors = ClimbingTowerDataModule::kFloorCount;

template <class T>
T* Optional(const UIHelper::NameMap& names, const std::string& name) {
    engine::GameObject* go = names.Find(name);
    return TransformUtils::Component<T>(go);
}

const char* GiftIcon(int32_t floor, bool open) {
    if (floor <= 2) {
        return open ? "Icon/green_box_open" : "Icon/green_box_close";
    }
    if (floor <= 4) {
        return open ? "Icon/blue_box_open" : "Icon/blue_box_close";
    }
    return open ? "Icon/red_box_open" : "Icon/red_box_close";
}

}  // namespace

void ClimbingTowerViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_HEALTH_CHANGE, this);
    dispatcher.AddListener(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

ClimbingTowerMono* ClimbingTowerViewModule::Animation() const {
    return towerAnimation.Get();
}

// The page's objects exist and the registry holds it open.
bool ClimbingTowerViewModule::IsOpenAlive() const {
    return root && towerData != nullptr && IsOpen();
}

// Without a state machine the answer is false for every state, so a floor click takes the path for
// a running level and a close click plays the closing tweens.
bool ClimbingTowerViewModule::InState(std::string_view state) {
    AppStateMachine* machine = RunExternals::GetStateMachine ? RunExternals::GetStateMachine() : nullptr;
    return machine != nullptr && machine->IsCurrentState(state);
}

void ClimbingTowerViewModule::HandleEvent(const EventMessage& message) {
    // The parts are null between openings, so an event that comes then is dropped; OnOpen reads
    // the state afresh.
    if (!IsOpenAlive()) {
        return;
    }
    const auto id = static_cast<LocalMessageType>(message.id);
    if (id == LocalMessageType::CC_REFRESH_LANGUAGE) {
        RefreshTexts();
    } else if (id == LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW) {
        const int32_t floor = towerData->GetCurrentTowerLevel();
        if (floor <= kFloors) {
            // GetCurrentFloorLevel throws when the table has no such floor; the hand is then left
            // as it is.
            try {
                // If the reward moved the tower on during a run, the current floor's level no
                // longer matches the world being played, and the hand glides up from the floor
                // below. After a half reward the floor is the same, so the hand just taps there.
                const bool samePlace = towerData->GetCurrentFloorLevel() == GameManager::WorldNum();
                if (towerAnimation) {
                    towerAnimation->PlayHandAni(!samePlace);
                }
            } catch (const std::exception&) {
                engine::Debug::Log("climb tower with null reference");
            }
        }
        RefreshGiftIcons();
    } else if (id == LocalMessageType::CC_HEALTH_CHANGE) {
        RefreshHealthPanel();
        if (PropUtil::health() == ClimbingTowerDataModule::kFullHealth && towerAnimation) {
            towerAnimation->PlayHandAni(false);
        }
        // Comes after the hand is shown, since ResetTower hides it again until the drain has
        // ended.
        if (towerData->IsResetTowerData()) {
            ResetTower();
            RefreshGiftIcons();
        }
    }
}

engine::GameObject* ClimbingTowerViewModule::OnCreate() {
    root = Instantiate(kTemplate);
    if (!root) {
        return nullptr;
    }
    towerAnimation = root->GetComponent<ClimbingTowerMono>();
    if (!towerAnimation) {
        towerAnimation = root->AddComponent<ClimbingTowerMono>();
    }
    towerData = Singleton<DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>("ClimbingTowerDataModule");
    TakeParts(root, kTemplate, [this] {
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(root.Get());
        // Names in the template count from 1, the arrays from 0: floorMasks[2] is mask_3.
        for (int32_t i = 0; i < kFloors; ++i) {
            const std::string n = std::to_string(i + 1);
            floorMasks[i] = names.Component<engine::UISprite>("mask_" + n);
            floorGifts[i] = names.Component<engine::UITexture>("gift_" + n);
            floorPictures[i] = names.Component<engine::UITexture>("texture_level_" + n);
            halfMarkers[i] = names.Get("percent_50_" + n);
        }
        closeObject = names.Get("close");
        fillButton = names.Get("btn_fill");
        keyExplainLabel = names.Component<engine::UILabel>("label_key_explain");
        timeLabel = names.Component<engine::UILabel>("time");
        healthLabel = names.Component<engine::UILabel>("health_num");
        explainLabel = names.Component<engine::UILabel>("label_explain");
        closeScale = TransformUtils::Component<engine::TweenScale>(root);
        closePosition = TransformUtils::Component<engine::TweenPosition>(root);
        // May be null, so OnCloseClick tests it before use.
        background = Optional<engine::UISprite>(names, "all_bg");

        engine::UIEventListener::Get(closeObject.Get())->onClick = [this](engine::GameObject* go) { OnCloseClick(go); };
        engine::UIEventListener::Get(fillButton.Get())->onClick = [this](engine::GameObject*) { OnFillClick(); };
        for (auto& picture : floorPictures) {
            engine::UIEventListener::Get(picture->gameObject())->onClick = [this](engine::GameObject* go) {
                OnFloorClick(go);
            };
        }
    });
    return root.Get();
}

void ClimbingTowerViewModule::ShowHalfMarker(int32_t floor, bool shown) {
    if (floor >= 1 && floor <= kFloors) {
        UIHelper::SetActive(halfMarkers[floor - 1].Get(), shown);
    }
}

void ClimbingTowerViewModule::OnOpen() {
    if (!root || towerData == nullptr) {
        return;
    }
    // Holds for one opening; OnCloseClick uses it to tell whether health was bought on the page.
    healthRefilled = false;
    // With no health left the climb starts over. The flag is raised here but acted on near the
    // end, after the old marks are drawn, so ResetTower has something to drain.
    if (PropUtil::health() == 0) {
        towerData->SetResetTowerData(1);
    }
    isClosing = false;
    for (const auto& [floor, data] : towerData->floors) {
        if (floor >= 1 && floor <= kFloors) {
            floorPictures[floor - 1]->mainTexture = WorldTextureLoader::GetWorldTexture(data.floorLevel, kDefaultWorld);
        }
    }
    const int32_t L = towerData->GetCurrentTowerLevel();
    ClimbingTowerMono* animation = towerAnimation.Get();
    if (L >= 1 && L <= kFloors) {
        for (int32_t floor = L + 1; floor <= kFloors; ++floor) {
            floorMasks[floor - 1]->drawRegion = engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
        }
        const int32_t milestone = towerData->GetProgressMilestone();
        const float to = static_cast<float>(milestone) / 100.0f;
        engine::UISprite* mask = floorMasks[L - 1].Get();
        if (towerData->IsTowerIdle()) {
            animation->PlayShakeAni(floorGifts[L - 1]->transform());
            if (towerData->IsMaskChange()) {
                // Reward_100 means the first half was earned and filled before, so the fill goes
                // from 0.5 to 1. Reward_Double fills from 0 to 1 and Reward_50 from 0 to 0.5.
                const float from = towerData->GetTowerPhase() == static_cast<int32_t>(EPhase::Reward_100) ? 0.5f : 0.0f;
                engine::GameObject* marker = milestone == 50 ? halfMarkers[L - 1].Get() : nullptr;
                // The reward opens from the fill's callback, so the popup waits for the mask to
                // reach its mark. The 50 % marker is passed along to be shown at the same moment.
                animation->PlayMaskAni(mask, from, to, [this] { OpenFloorReward(); }, marker);
                // Cleared at once, so opening the page again for the same reward draws the mask
                // without the fill.
                towerData->SetMaskChange(0);
            } else {
                ShowHalfMarker(L, milestone == 50);
                ClimbingTowerMono::DrawMask(mask, to);
                OpenFloorReward();
            }
        } else {
            ShowHalfMarker(L, milestone == 50);
            ClimbingTowerMono::DrawMask(mask, to);
            // The widget's Start may still be to come, so the hand is requested rather than
            // played.
            animation->PlayStartHandAni();
        }
        if (towerData->IsResetTowerData()) {
            ResetTower();
        }
    } else {
        animation->Stop();
        for (auto& mask : floorMasks) {
            ClimbingTowerMono::DrawMask(mask.Get(), 1.0f);
        }
    }
    RefreshGiftIcons();
    RefreshHealthPanel();
}

// Hands the waiting reward to the popup; the popup grants while it opens, so the grant and the
// tower's move to the next floor are stored in one transaction.
void ClimbingTowerViewModule::OpenFloorReward() {
    // The call can come from a fill that ends while the page is closing, hence isClosing.
    // IsTowerIdle stops a second call from handing the reward out again, as the phase is Play by
    // then.
    if (isClosing || !IsOpenAlive()) {
        return;
    }
    const int32_t L = towerData->GetCurrentTowerLevel();
    if (L < 1 || L > kFloors || !towerData->IsTowerIdle()) {
        return;
    }
    if (towerAnimation) {
        towerAnimation->StopShake();
    }
    {
        engine::StoreTransaction transaction;
        // The floor is handed over before the popup opens and before the floor number changes, so
        // the popup deals with the floor that was played.
        if (RequestFloorReward) {
            RequestFloorReward(L);
        }
        Views().OpenView("LevelRewardViewModule");
        const int32_t phase = towerData->GetTowerPhase();
        // A half reward leaves floor and progress alone, so the same floor can still be raised to
        // 100 %. The other two phases end the floor: from 6 the tower goes to 7 with progress 0.
        if (phase == static_cast<int32_t>(EPhase::Reward_100) || phase == static_cast<int32_t>(EPhase::Reward_Double)) {
            towerData->SetCurrentTowerLevel(L + 1);
            towerData->WriteFloorProgress(0);
        }
        // Set last, because the test above needs the reward phase.
        towerData->SetTowerPhase(static_cast<int32_t>(EPhase::Play));
    }
    // Reaching the top swaps the health panel for the text shown there. root is tested again
    // because opening the popup ran other code in between.
    if (towerData->IsTowerTopReached() && root) {
        RefreshHealthPanel();
    }
}

void ClimbingTowerViewModule::RefreshGiftIcons() {
    if (!root || towerData == nullptr) {
        return;
    }
    const int32_t L = towerData->GetCurrentTowerLevel();
    for (int32_t i = 0; i < kFloors; ++i) {
        // Floors below the current one show an open box: at floor 3 the first two are open, and at
        // 7 all six are.
        const char* path = GiftIcon(i + 1, i < L - 1);
        floorGifts[i]->mainTexture = ResourceCache::Load<engine::Texture2D>(path);
        floorGifts[i]->texturePath = path;
    }
}

void ClimbingTowerViewModule::RefreshHealthPanel() {
    if (!root || towerData == nullptr) {
        return;
    }
    ClimbingTowerMono* animation = towerAnimation.Get();
    if (animation != nullptr) {
        // Stopped first, so the countdown goes on only through the branch without health, which
        // starts it again.
        animation->StopTime();
    }
    engine::GameObject* healthRow =
        healthLabel->transform()->parent() != nullptr ? healthLabel->transform()->parent()->gameObject() : nullptr;
    const int32_t health = PropUtil::health();
    if (towerData->GetCurrentTowerLevel() == ClimbingTowerDataModule::kTopFloor) {
        UIHelper::SetActive(healthRow, false);
        UIHelper::SetActive(fillButton.Get(), false);
        UIHelper::SetActive(explainLabel->gameObject(), true);
        UIHelper::SetActive(timeLabel->gameObject(), false);
        ShopPageParts::SetText(explainLabel.Get(), ShopPageParts::Text(376));
        explainLabel->transform()->SetLocalPosition(engine::Vector3(0.0f, -480.0f, 0.0f));
    } else if (health > 0) {
        UIHelper::SetActive(healthRow, true);
        UIHelper::SetActive(explainLabel->gameObject(), true);
        UIHelper::SetActive(fillButton.Get(), false);
        UIHelper::SetActive(timeLabel->gameObject(), false);
        ShopPageParts::SetText(explainLabel.Get(), ShopPageParts::Text(369) + "\n" + ShopPageParts::Text(370));
        ShopPageParts::SetText(healthLabel.Get(), engine::Format("{0}/5", health));
    } else {
        if (animation != nullptr) {
            animation->PlayTime(timeLabel.Get());
        }
        UIHelper::SetActive(healthRow, true);
        UIHelper::SetActive(explainLabel->gameObject(), false);
        UIHelper::SetActive(fillButton.Get(), true);
        UIHelper::SetActive(timeLabel->gameObject(), true);
        ShopPageParts::SetText(healthLabel.Get(), engine::Format("{0}/5", health));
        ShopPageParts::SetText(keyExplainLabel.Get(), ShopPageParts::Text(374));
    }
}

// Health ran out: the tower starts again from floor 1. At the top every mask is whole, so the
// drain empties all six from whole; the masks are never handed a seventh floor.
void ClimbingTowerViewModule::ResetTower() {
    // Floor and progress are read before they are overwritten below, because the drain starts from
    // the old values.
    const int32_t L = towerData->GetCurrentTowerLevel();
    const int32_t milestone = towerData->GetProgressMilestone();
    if (milestone == 50) {
        ShowHalfMarker(L, false);
    }
    ClimbingTowerMono* animation = towerAnimation.Get();
    if (animation != nullptr) {
        // A request still pending would otherwise bring up the hand in the middle of the drain,
        // when the widget starts.
        animation->StopStartHandAni();
        animation->StopHandAni();
        animation->StopShake();
    }
    {
        engine::StoreTransaction transaction;
        // The flag goes down together with the reset itself, so a later health change does not
        // reset the new climb.
        towerData->SetResetTowerData(0);
        towerData->SetTowerPhase(static_cast<int32_t>(EPhase::Play));
        towerData->WriteFloorProgress(0);
        towerData->SetCurrentTowerLevel(1);
    }
    if (animation != nullptr) {
        std::vector<engine::UISprite*> masks;
        for (auto& mask : floorMasks) {
            masks.push_back(mask.Get());
        }
        const bool top = L > kFloors;
        // From floor 3 at 50 % the widget gets 0.5 and a count of 3; from the top it gets 1 and
        // the 7 is clamped to 6. StepReset brings the hand back when the drain ends.
        animation->PlayResetAni(masks, top ? 1.0f : static_cast<float>(milestone) / 100.0f, std::clamp(L, 1, kFloors));
    }
}

void ClimbingTowerViewModule::OnFillClick() {
    if (isClosing || !IsOpenAlive()) {
        return;
    }
    if (PropUtil::Get_YaoShi() < kRefillKeys) {
        Views().OpenView("FillHealthViewModule");
        return;
    }
    {
        // The keys and the health they buy are stored together or not at all.
        engine::StoreTransaction transaction;
        PropUtil::addProp(kKeyProp, -kRefillKeys);
        PropUtil::Set_health(ClimbingTowerDataModule::kFullHealth);
    }
    if (!root) {
        return;
    }
    RefreshHealthPanel();
    // Set once keys were spent: closing the page in a tower run then leaves the run instead of
    // going back to it.
    healthRefilled = true;
}

void ClimbingTowerViewModule::OnFloorClick(engine::GameObject* picture) {
    if (isClosing || !IsOpenAlive()) {
        return;
    }
    const int32_t L = towerData->GetCurrentTowerLevel();
    if (L < 1 || L > kFloors || picture == nullptr) {
        return;
    }
    // A click counts on the current floor's picture alone, while no reward waits and health
    // remains.
    if (picture != floorPictures[L - 1]->gameObject() ||
        towerData->GetTowerPhase() != static_cast<int32_t>(EPhase::Play) || PropUtil::health() <= 0) {
        return;
    }
    // Read first because it throws when the table lacks the floor; isTowerRun is then not set and
    // the page stays open.
    const int32_t level = towerData->GetCurrentFloorLevel();
    ClimbingTowerDataModule::isTowerRun = true;
    const bool inMenu = InState(AppStateNames::MenuState);
    Close();
    if (inMenu) {
        LevelLauncher::StartLevel(level);
        return;
    }
    // Outside the menu a level may still be standing, so its objects and the open views are
    // cleared before the next level is entered.
    GameManagerLeave::DestroyArchivingObjects();
    GameManagerLeave::DestroyLevelFragWall();
    Views().CloseAllViews();
    LevelLauncher::DownloadOrEnterLevel(level);
}

void ClimbingTowerViewModule::OnCloseClick(engine::GameObject*) {
    if (isClosing || !root || towerData == nullptr) {
        return;
    }
    if (InState(AppStateNames::GameState)) {
        // Both are read before Close. towerData is still used after it, which works because
        // OnClose keeps that pointer.
        const int32_t L = towerData->GetCurrentTowerLevel();
        const bool towerRun = ClimbingTowerDataModule::isTowerRun;
        Close();
        // Outside a tower run the level underneath has nothing to do with the tower, so closing
        // the page is enough.
        if (!towerRun) {
            return;
        }
        bool samePlace = false;
        if (L < ClimbingTowerDataModule::kTopFloor) {
            try {
                samePlace = towerData->GetCurrentFloorLevel() == GameManager::WorldNum();
            } catch (const std::exception&) {
                samePlace = false;
            }
        }
        // The run goes on if the tower still stands on the level being played, health is left, no
        // reward waits and no refill was bought. Once floor 2 is passed, a different level on
        // floor 3 makes samePlace false, and the run is left through CC_GAME_ESC.
        if (L < ClimbingTowerDataModule::kTopFloor && PropUtil::health() > 0 && samePlace && !towerData->IsTowerIdle() &&
            !healthRefilled) {
            return;
        }
        Views().CloseAllViews();
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_GAME_ESC));
        return;
    }
    // Blocks clicks and the reward popup while the tweens play; OnOpen clears it.
    isClosing = true;
    UIHelper::SetActive(background ? background->gameObject() : nullptr, false);
    // The page closes when the position tween ends; with a tween missing it closes directly,
    // without the motion.
    if (!closeScale || !closePosition) {
        Close();
        return;
    }
    closeScale->ResetToBeginning();
    closePosition->ResetToBeginning();
    closeScale->PlayForward();
    closePosition->PlayForward();
    closePosition->AddOnFinished([this] {
        // The page may have been closed another way before the tween ended, so both conditions are
        // tested again.
        if (isClosing && IsOpen()) {
            Close();
        }
    });
}

// The widget is stopped while its object still exists, and every part is forgotten, so
// nothing of this opening is touched once the object is gone.
void ClimbingTowerViewModule::OnClose() {
    if (towerData != nullptr) {
        // Gives back the world textures OnOpen asked for, by the same levels.
        for (const auto& [floor, data] : towerData->floors) {
            WorldTextureLoader::ReleaseWorldTextures(data.floorLevel);
        }
    }
    if (towerAnimation) {
        towerAnimation->Stop();
    }
    Release(root, kTemplate, false);
    towerAnimation = nullptr;
    for (int32_t i = 0; i < kFloors; ++i) {
        floorMasks[i] = nullptr;
        floorGifts[i] = nullptr;
        floorPictures[i] = nullptr;
        halfMarkers[i] = nullptr;
    }
    healthLabel = nullptr;
    timeLabel = nullptr;
    fillButton = nullptr;
    closeObject = nullptr;
    keyExplainLabel = nullptr;
    explainLabel = nullptr;
    background = nullptr;
    closeScale = nullptr;
    closePosition = nullptr;
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_SHOW_ClimbingTower);
}

}  // namespace game
