#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"

namespace game {

// Shares the current level's result as a picture: lays a result card over the screen, captures
// the drawn frame into a PNG file and hands it to the native share sheet, then closes itself.
// Its capture also serves other pages (CaptureScreen), without opening the page.
class ShareViewModule : public PageBase {
public:
    using CaptureFinished = std::function<void()>;
    static constexpr const char* kTemplate = "Prefab/UI/ShareUI";
    static constexpr const char* ShareFileName = "Screenshot.png";
    static constexpr const char* LeaderboardShotFileName = "Leaderboard_Screenshot.png";

    std::string GetName() const override { return "ShareViewModule"; }
    void SubscribeEvents(EventDispatcher& /*dispatcher*/) override {}
    void HandleEvent(const EventMessage& /*message*/) override {}
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override {}

    // Writes a full-screen PNG under the name in the share folder, then calls finish.
    static void CaptureScreen(const std::string& name, CaptureFinished finish);
    static std::string SharePath(const std::string& name);  // the data folder, "/Share/", the name

    static inline std::string productName = "Floating Track";  // the share sheet's subject
    static inline std::function<std::string()> RateLink;        // the store link the launcher holds

private:
    void FillCard();
    void ReleaseWidgets();
    static engine::Routine CaptureRoutine(std::string name, CaptureFinished finish);
    static engine::Routine CloseAfter(bool isWait5s);

    engine::Ref<engine::GameObject> m_root;
};

}  // namespace game
