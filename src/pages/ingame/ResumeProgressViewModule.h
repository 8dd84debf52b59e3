#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace game {

// The dialog that asks the synchronisation service for the player's saved progress, or opens
// the web feedback page through the native bridge. A request always ends in an outcome dialog.
class ResumeProgressViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/DialogResume";
    enum class ResumeOutcome : int32_t { Restored, NoData, Failed };

    std::string GetName() const override { return "ResumeProgressViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { OnLanguageChange(); }
    void OnLanguageChange();

    void OnResumeProgressClick();
    void OnFeedbackClick();
    void OnCloseClick();

    // The end of a resume request: the busy overlay closes and the outcome shows.
    static void ResumeFinished(ResumeOutcome outcome);
    static std::string FeedbackAddress();

    // The synchronisation service's restore (1: answer with an outcome), which ends in
    // ResumeFinished. Unset, nothing is kept for the player: the answer is "nothing to resume".
    static inline std::function<void(int32_t needResponse)> SyncUserData;
    static inline std::string feedbackHost = "support.ulmecgames.com";  // the maker's feedback host

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_title;
    engine::Ref<engine::GameObject> m_message;
    engine::Ref<engine::GameObject> m_resumeCaption;
    engine::Ref<engine::GameObject> m_feedbackCaption;
    engine::Ref<engine::GameObject> m_resumeButton;
    engine::Ref<engine::GameObject> m_feedbackButton;
    engine::Ref<engine::GameObject> m_closeArea;
};

}  // namespace game
