/*
 * Shows the card of the next level and carries the player from the finished run into it. Refresh
 * prepares the card on opening, CC_ON_RESULT_REWARD slides it in, the end of the slide starts the
 * reveal that DisplayGrid::Update advances, and the finished reveal starts EnterNextLevel. That
 * routine puts up the loading bar, whose callback enters the level and closes the page.
 * m_enteringLevel and m_entered let each opening enter one level once, and Refresh clears both.
 * The two routines share one RoutineSlots purpose, so one is stopped before the other starts.
 */
#include "pages/result/ResultLevelViewModule.h"

#include <exception>

#include "engine/scene/Debug.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/GameMusicPlayer.h"
#include "ui/framework/TopViewModule.h"
#include "framework/UIHelper.h"
#include "pages/home/WorldSelectPanel.h"
#include "pages/result/ResultDataModule.h"

namespace game {
namespace {

constexpr const char* kName = "ResultLevelViewModule";

// The level's built-in picture, else its downloaded one; none when neither is there.
std::shared_ptr<engine::Texture2D> WorldPicture(int32_t level) {
    // Levels count from 1 and both picture lists from 0, so level 3 reads index 2. Level 0 gives
    // -1, which the range checks below turn into no picture.
    const int32_t index = level - 1;
    const MaterialManager* materials = MaterialManager::m_materialManager();
    if (materials != nullptr && index >= 0 && index < static_cast<int32_t>(materials->WorldShowTextures.size()) &&
        materials->WorldShowTextures[static_cast<size_t>(index)] != nullptr) {
        return materials->WorldShowTextures[static_cast<size_t>(index)];
    }
    auto& records = MaterialManager::m_worldShowQtxPaths();
    if (index < 0 || index >= records.Length()) {
        return nullptr;
    }
    const QtxPathData record = records[index].Value();
    // A malformed record counts as no picture, and the loader is not asked for it.
    return record.IsWellFormed() ? NativeTextureLoader::LoadTexture(record) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------- the card

void DisplayGrid::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    engine::Renderer* renderer = m_textureRenderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // The picture draws at queue 2001 and its first child, the backing, at 2000. Lower queues draw
    // first, so the picture lands on top.
    if (auto shared = renderer->sharedMaterial()) {
        shared->SetRenderQueue(2001);
    }
    engine::Transform* first = renderer->transform()->childCount() > 0 ? renderer->transform()->GetChild(0) : nullptr;
    if (auto* backing = TransformUtils::Component<engine::Renderer>(first)) {
        if (auto shared = backing->sharedMaterial()) {
            shared->SetRenderQueue(2000);
        }
    }
    // The material is fetched once and kept, so that the texture set here and the amount written
    // by WriteAmount reach the same one.
    if (m_material == nullptr) {
        m_material = renderer->material();
    }
    // A null texture is passed on as it is, which leaves the card without a picture.
    if (m_material != nullptr) {
        m_material->SetTexture("_MainTex", std::move(texture));
    }
}

void DisplayGrid::SetName(const std::string& spriteName) {
    if (engine::UISprite* sprite = m_name.Get()) {
        sprite->spriteName = spriteName;
        // Resized after the name is set, because the size comes from the newly chosen sprite.
        sprite->MakePixelPerfect();
    }
}

// Puts the card back to its covered state, 1, and stops it. The amount is written at once because
// Update writes nothing while the card is not playing.
void DisplayGrid::ResetToBeginning() {
    m_amount = 1.0f;
    m_isPlaying = false;
    WriteAmount();
}

void DisplayGrid::WriteAmount() {
    // SetTexture may not have run, as when loading the picture threw in Refresh, so the material
    // may still have to be fetched here.
    if (m_material == nullptr) {
        if (engine::Renderer* renderer = m_textureRenderer.Get()) {
            m_material = renderer->material();
        }
    }
    if (m_material != nullptr) {
        m_material->SetFloat("_Ammount", m_amount);
    }
}

void DisplayGrid::Update() {
    if (!m_isPlaying) {
        return;
    }
    // At the default speed of 0.6 a full reveal takes about 1.67 seconds; a frame of 0.1 seconds
    // takes 1.0 down to 0.94.
    m_amount -= engine::Time::deltaTime() * m_speed;
    if (m_amount <= 0.0f) {
        // The last step usually overshoots, for example from 0.03 to -0.03, so the amount is
        // clamped and the material ends on exactly 0.
        m_amount = 0.0f;
        if (m_onFinished) {
            FinishedCallback finished = m_onFinished;  // the callback may replace itself
            finished();
        }
        m_isPlaying = false;
    }
    if (m_amount >= 0.0f) {
        WriteAmount();
    }
}

// ---------------------------------------------------------------------------- the page

void ResultLevelViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_ON_RESULT_REWARD, this);
}

engine::GameObject* ResultLevelViewModule::OnCreate() {
    m_resultData = Singleton<DataModuleManager>::GetInstance().GetModule<ResultDataModule>("ResultDataModule");
    m_root = m_resultData == nullptr ? nullptr : Instantiate(kTemplate);
    if (!m_root) {
        engine::Debug::LogError("ResultLevelViewModule: no page template or no ResultDataModule");
        return nullptr;
    }
    m_resultData->EnsureBackground();
    engine::GameObject* root = m_root.Get();
    m_positionTween = root->GetComponent<engine::TweenPosition>();
    if (!m_positionTween) {
        m_positionTween = root->AddComponent<engine::TweenPosition>();
        // A tween added here stays disabled until HandleEvent has given it its ends; enabled
        // earlier it would run with default values.
        m_positionTween->SetEnabled(false);
    }
    m_scaleTween = TransformUtils::Component<engine::TweenScale>(root);
    DisplayGrid* grid = root->GetComponent<DisplayGrid>();
    // A template that already carries a DisplayGrid keeps its own references. Only a grid added
    // here is wired up, by the child names.
    if (grid == nullptr) {
        grid = root->AddComponent<DisplayGrid>();
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(root);
        engine::GameObject* title = names.Find("m_name");
        engine::GameObject* picture = names.Find("m_textureRenderer");
        grid->m_name = TransformUtils::Component<engine::UISprite>(title);
        grid->m_textureRenderer = TransformUtils::Component<engine::Renderer>(picture);
    }
    m_displayGrid = grid;
    return root;
}

void ResultLevelViewModule::Refresh() {
    DisplayGrid* grid = m_displayGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Both guards are cleared for each opening; left set, they would make OnCardFinished and
    // OnLoadingFinished return early and the page would never go on.
    m_enteringLevel = 0;
    m_entered = false;
    const int32_t next = GameManager::GetNextWorldNum();
    // A picture that does not load leaves the card blank; the page still goes on to the level.
    try {
        grid->SetTexture(WorldPicture(next));
    } catch (const std::exception& error) {
        engine::Debug::LogError("ResultLevelViewModule: no picture of level " + std::to_string(next) + ": " + error.what());
    }
    grid->SetName("WorldTitle" + std::to_string(next));
    grid->ResetToBeginning();
    grid->SetFinished([this] { OnCardFinished(); });
}

void ResultLevelViewModule::HandleEvent(const EventMessage& message) {
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_ON_RESULT_REWARD) || !Views().IsViewOpen(kName) ||
        !m_root) {
        return;
    }
    // The page jumps kSlideDistance to the right and slides back to where it stood: from x = 0 it
    // is put at 1000 and returns to 0 in half a second.
    engine::Transform* at = m_root->transform();
    const engine::Vector3 moved = at->localPosition() + engine::Vector3{kSlideDistance, 0.0f, 0.0f};
    at->SetLocalPosition(moved);
    if (engine::TweenPosition* tween = m_positionTween.Get()) {
        tween->from = moved;
        tween->to = moved - engine::Vector3{kSlideDistance, 0.0f, 0.0f};
        tween->duration = kSlideSeconds;
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
        // The callback of an earlier slide is dropped first, so that one slide starts the reveal
        // once.
        tween->onFinished.clear();
        tween->SetOnFinished([this] { OnTweenFinished(); });
    }
}

void ResultLevelViewModule::OnTweenFinished() {
    if (DisplayGrid* grid = m_displayGrid.Get()) {
        grid->Play();
    }
}

// The first finish of the card starts the entry; a card played again finishes again, and that
// must not start a second entry of the same level.
void ResultLevelViewModule::OnCardFinished() {
    if (m_enteringLevel != 0) {
        return;
    }
    // The level is fixed here; the bar, the music and the entry all use this value instead of
    // asking for the next level again.
    m_enteringLevel = GameManager::GetNextWorldNum();
    RoutineSlots::StartRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE, EnterNextLevel());
}

// The loading bar is given the level itself: the bar waits for that level's music, and the
// entry below enters that level.
engine::Routine ResultLevelViewModule::EnterNextLevel() {
    co_await engine::WaitForSeconds(kPauseSeconds);
    if (engine::TweenScale* scale = m_scaleTween.Get()) {
        scale->from = m_scaleFrom;
        scale->to = m_scaleTo;
        scale->duration = kSlideSeconds;
    }
    Views().OpenView("TopViewModule");
    const int32_t nextLevel = m_enteringLevel;
    if (auto* top = Views().GetView<TopViewModule>("TopViewModule")) {
        top->ShowLoadingBar(true, nextLevel, [this] { OnLoadingFinished(); });
    } else {
        OnLoadingFinished();  // no cover to wait on: the level is entered at once
    }
    if (GameMusicPlayer* music = GameMusicPlayer::Instance()) {
        music->loadGameMusic(nextLevel);
    }
    WorldSelectPanel::SetLastComeInLevel(nextLevel);
}

void ResultLevelViewModule::OnLoadingFinished() {
    // Passes once per opening, and only after the card has finished and chosen a level.
    if (m_entered || m_enteringLevel == 0) {
        return;
    }
    m_entered = true;
    // A set hook replaces the usual hand-over; EndGameAt does not run as well.
    if (EnterLevel) {
        EnterLevel(m_enteringLevel);
    } else {
        GameManagerLeave::EndGameAt(m_enteringLevel);
    }
    Views().CloseView(kName);
    // EnterNextLevel holds this same slot, so it is cleared before CloseTopView takes it.
    RoutineSlots::StopRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE);
    RoutineSlots::StartRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE, CloseTopView());
}

engine::Routine ResultLevelViewModule::CloseTopView() {
    // The cover stays up to the end of the frame in which the level is entered, and comes down
    // only then.
    co_await engine::WaitForEndOfFrame();
    Views().CloseView("TopViewModule");
    RoutineSlots::StopRoutine(RoutinePurpose::REFRESH_PASTLEVELVIEWMODULE);
}

// The background is shared with the other result pages, so it goes only when none of them is open.
// The page object is released and the grid reference into it dropped; HandleEvent and Refresh then
// find nothing to act on.
void ResultLevelViewModule::OnClose() {
    if (m_resultData != nullptr) {
        m_resultData->DestroyBackgroundUnlessResultOpen();
    }
    Release(m_root, kTemplate, false);
    m_displayGrid = nullptr;
}

}  // namespace game
