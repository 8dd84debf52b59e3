/*
 * Fills a result card for the current level, captures the frame that shows it and passes the
 * picture to the share sheet. Opening the page sets off the whole chain: OnOpen calls FillCard,
 * FillCard starts the capture routine, and that routine schedules the close once it is done. The
 * five-second close started in OnOpen ends the page when the capture does not get that far.
 * CaptureScreen runs the same routine for other pages; their file name differs from ShareFileName,
 * so the sheet and the close are skipped.
 */
#include "meta/social/ShareViewModule.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/Texture2D.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/PngFile.h"
#include "engine/device/ScreenCapture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/FileUtils.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/RoutinePurpose.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelInfo.h"
#include "level/WorldProgressStore.h"
#include "meta/social/LeaderboardItem.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/GameManager.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

void Show(const UIHelper::NameMap& names, std::string_view name, bool shown) {
    UIHelper::SetActive(names.Find(name), shown);
}

// Scales in the plane only; z stays 1.
void Scale(engine::GameObject* go, float s) {
    if (go != nullptr) {
        go->transform()->SetLocalScale({s, s, 1.0f});
    }
}

// Also null while there is no view pool, so the result must be checked before use.
const WorldNode* FindWorld(int32_t level) {
    const ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    return pool == nullptr ? nullptr : pool->FindWorld(level);
}

}  // namespace

engine::GameObject* ShareViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    return m_root.Get();
}

void ShareViewModule::OnOpen() {
    FillCard();
    // Started even when FillCard returned early for want of a root; no capture runs then, and this
    // close is what ends the page.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_PROCESS_LOADING, CloseAfter(true));
}

// Only joins the path. CaptureRoutine creates the folder before it writes.
std::string ShareViewModule::SharePath(const std::string& name) {
    return engine::Application::persistentDataPath() + "/Share/" + name;
}

void ShareViewModule::FillCard() {
    if (!m_root) {
        return;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    const int32_t level = GameManager::WorldNum();
    // Level numbers start at 1 and the progress store is read from 0: level 12 is index 11.
    const int32_t index = level - 1;
    const WorldNode* world = FindWorld(level);
    engine::GameObject* picture = names.Find("xuanguan");
    const auto setName = [&] {
        engine::GameObject* nameObject = names.Find("name");
        auto* label = TransformUtils::Component<engine::UILabel>(nameObject);
        // A level without a world record keeps the template's name line.
        if (label == nullptr || world == nullptr) {
            return;
        }
        label->text = Singleton<LanguageManager>::GetInstance().GetText(world->m_skinFonts.m_levelNameLanguageID);
        label->fontSize = world->m_skinFonts.m_levelNameFontSize;
        label->SetColor(world->m_skinColors.m_levelName);
        label->effectColor = world->m_skinColors.m_levelNameEffect;
    };
    // Up to level 10 the title is a sprite, so level 7 shows "WorldTitle7" and hides the text name
    // and the crowns. Later levels show the name as text.
    if (level <= 10) {
        Show(names, "name", false);
        if (engine::GameObject* title = names.Find("levelname")) {
            UIHelper::SetActive(title, true);
            if (auto* sprite = TransformUtils::Component<engine::UISprite>(title)) {
                sprite->spriteName = "WorldTitle" + std::to_string(level);
                // Has to follow the name change, since it sizes the widget to the sprite now set.
                sprite->MakePixelPerfect();
            }
        }
        Show(names, "CrownContainer", false);
        Scale(picture, 1.0f);
    } else {
        Show(names, "name", true);
        Show(names, "levelname", false);
        const bool crowns = LevelInfo::HasCrowns(level);
        Show(names, "CrownContainer", crowns);
        setName();
        Scale(picture, crowns ? 0.85f : 1.0f);
        if (crowns) {
            const int32_t last = WorldProgressStore::GetLastCrowns(index);
            // The last run's crowns light up from the first: a count of 2 shows CrownFront1 and
            // CrownFront2 and hides CrownFront3.
            Show(names, "CrownFront1", last > 0);
            Show(names, "CrownFront2", last > 1);
            Show(names, "CrownFront3", last > 2);
        }
    }
    SetLabel(names.Find("currentscore"), std::to_string(WorldProgressStore::GetLastPercent(index)) + "%");
    const int32_t gems = WorldProgressStore::GetLastGems(index);
    // A one-digit count gets a leading space so that it takes two characters like the larger ones:
    // 7 becomes " 7", 12 stays "12".
    SetLabel(names.Find("currentdiamond"), gems < 10 ? std::string(" ").append(std::to_string(gems)) : std::to_string(gems));
    SetLabel(names.Find("currentdiamondmax"), std::string("/").append(std::to_string(LevelInfo::GetGemCount(level))));
    const engine::Color mid = MaterialManager::GetStartingGuiMidAltColor(level);
    SetTint(names.Find("currentdiamond"), mid);
    SetTint(names.Find("currentdiamondmax"), mid);
    SetTint(names.Find("diamondSprite"), mid);
    SetTint(names.Find("currentscore"), MaterialManager::GetStartingGuiLightAltColor(level));
    if (picture != nullptr) {
        if (auto* texture = TransformUtils::Component<engine::UITexture>(picture)) {
            texture->mainTexture = WorldTextureLoader::GetShowPicture(level);
        }
    }
    // Before the materials are set up there is no background to ask for.
    engine::GameObject* background = names.Find("yuanjing");
    if (background != nullptr &&
        (MaterialManager::m_materialManager() != nullptr || !MaterialManager::WorldTextures().empty())) {
        auto* texture = TransformUtils::Component<engine::UITexture>(background);
        // When the widget or the texture is not found, the background keeps the template's
        // picture.
        if (auto found = MaterialManager::GetTextureByLevelNumber(level, MaterialName::Background);
            texture != nullptr && found != nullptr) {
            texture->mainTexture = found;
        }
    }
    // Started after the card is filled. The routine first waits for the end of the frame, so the
    // finished card is what gets captured.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SCREEN_CAPTURE, CaptureRoutine(ShareFileName, nullptr));
}

// Returns before the picture exists; work that needs the capture to be over belongs in finish.
void ShareViewModule::CaptureScreen(const std::string& name, CaptureFinished finish) {
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SCREEN_CAPTURE, CaptureRoutine(name, std::move(finish)));
}

// The old file goes first, so a failed capture never shares an earlier picture.
engine::Routine ShareViewModule::CaptureRoutine(std::string name, CaptureFinished finish) {
    co_await engine::WaitForEndOfFrame();
    const std::string path = SharePath(name);
    bool captured = false;
    try {
        std::error_code ignored;
        // This overload reports errors through its argument instead of throwing, so an old file
        // that is absent or cannot be deleted does not stop the capture.
        std::filesystem::remove(path, ignored);
        FileUtils::CreateDirectory(engine::Application::persistentDataPath() + "/Share/");
        const auto image = engine::ScreenCapture::ReadScreen();
        if (!image) {
            throw std::runtime_error("the screen could not be read");
        }
        const auto png = engine::PngFile::Encode(*image);
        if (!png) {
            throw std::runtime_error("the picture could not be encoded");
        }
        FileUtils::WriteAllBytes(path, *png);  // a full disk shows the storage dialog
        // The last step of the try block, so a throw in any step before it leaves captured false.
        captured = true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("ScreenCaptrueError:") + error.what());
    }
    // Only the card's own file name leads to the sheet and the close. For other names the
    // follow-up is left to finish.
    if (name == ShareFileName) {
        // A failed capture opens no share sheet: the old file went first, so the sheet would be
        // handed a file that is not there (or, when that delete failed, an older picture).
        if (captured) {
            // RateLink is tested first because calling an empty std::function throws, and this
            // line lies outside the try block.
            engine::ShareSheet::Share({path, productName, RateLink ? RateLink() : std::string()});
        }
        // Runs after a failed capture as well, in the slot that OnOpen used for the five-second
        // close.
        RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_PROCESS_LOADING, CloseAfter(false));
    }
    // Called after success and failure alike, with nothing to tell them apart, so a caller can
    // restore its page here but cannot take the file for granted.
    if (finish) {
        finish();
    }
}

engine::Routine ShareViewModule::CloseAfter(bool isWait5s) {
    if (isWait5s) {
        co_await engine::WaitForSeconds(5.0f);
    } else {
        co_await engine::WaitForEndOfFrame();
    }
    Singleton<ViewModuleManager>::GetInstance().CloseView("ShareViewModule");
}

void ShareViewModule::OnClose() {
    // Stops the capture and the pending close, so neither goes on working for a page that is
    // already closed.
    RoutineSlots::StopRoutines({RoutinePurpose::WAIT_FOR_SCREEN_CAPTURE, RoutinePurpose::WAIT_FOR_PROCESS_LOADING});
    ReleaseWidgets();
}

void ShareViewModule::ReleaseWidgets() {
    Release(m_root, kTemplate, true);
}

}  // namespace game
