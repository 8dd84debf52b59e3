#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/IModule.h"
#include "ui/framework/PageBase.h"

namespace game {

using DialogCallback = std::function<void()>;

// The two-button dialog on the view pool's m_Dialog, opened through UIHelper::ShowDialog.
class DialogViewModule : public PageBase {
public:
    void HandleEvent(const EventMessage&) override {}
    std::string GetName() const override { return "DialogViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void SetContent(const std::string& text);
    void SetYesLabel(const std::string& text);
    void SetNoLabel(const std::string& text);
    void SetCloseAllVisible(bool visible);
    void SetLayout(int32_t layout);  // 1: tall, anything else: compact
    void SetYesCallback(DialogCallback callback) { m_yesCallback = std::move(callback); }
    void SetNoCallback(DialogCallback callback) { m_noCallback = std::move(callback); }
    void OnClickYes();
    void OnClickNo();
    void OnClickCloseAll(engine::GameObject* clicked);

private:
    void Answer(const DialogCallback& callback);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UILabel> m_contentLabel;
    engine::Ref<engine::UIButton> m_yesButton;
    engine::Ref<engine::UIButton> m_noButton;
    engine::Ref<engine::UILabel> m_yesLabel;
    engine::Ref<engine::UILabel> m_noLabel;
    engine::Ref<engine::GameObject> m_closeAll;
    engine::Ref<engine::UISprite> m_background;
    DialogCallback m_yesCallback;
    DialogCallback m_noCallback;
    uint64_t m_openings = 0;  // lets an answer tell whether its callback showed the dialog again
};

// The one-button dialog on the view pool's m_dialogYes, opened through UIHelper::ShowDialogYes.
// It shows nothing before the home page has opened once; notices asked for until then wait
// and are shown one after another from the home page's first opening on.
class DialogYesViewModule : public PageBase {
public:
    struct Notice {
        std::string content;
        std::string buttonText;
        DialogCallback callback;
        int32_t layout = 0;
    };

    void HandleEvent(const EventMessage& message) override;
    std::string GetName() const override { return "DialogYesViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // its own close, to show the next notice
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override {}

    void SetContent(const std::string& text);
    void SetYesLabel(const std::string& text);
    void SetLayout(int32_t layout);
    void SetYesCallback(DialogCallback callback) { m_yesCallback = std::move(callback); }
    void OnClickYes();

    // Called by the home page whenever it opens; the first call shows the waiting notices.
    static void OnHomePageOpened();
    static bool HomePageHasOpened() { return s_homePageOpened; }
    static void Hold(Notice notice) { s_waiting.push_back(std::move(notice)); }
    static size_t WaitingCount() { return s_waiting.size(); }
    static void ResetForTests();

private:
    static void ShowNextWaiting();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UILabel> m_contentLabel;
    engine::Ref<engine::UIButton> m_yesButton;
    engine::Ref<engine::UILabel> m_yesLabel;
    engine::Ref<engine::UISprite> m_background;
    DialogCallback m_yesCallback;
    uint64_t m_openings = 0;

    static inline bool s_homePageOpened = false;
    static inline std::deque<Notice> s_waiting;
};

// The full-screen tips page, an instance of "Prefab/UI/DialogAllScreenTips" that lives while
// the page is open.
class DialogAllScreenTipsViewModule : public PageBase, public ILanguageRefresh {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/DialogAllScreenTips";

    std::string GetName() const override { return "DialogAllScreenTipsViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override { Clear(); }
    void RefreshLanguage() override { RefreshTexts(); }

    void RefreshTexts() override;
    void PlaceBySelectType(int32_t selectType);
    void OnClickOk(engine::GameObject* clicked);

    // How the home page was entered (SelectType); the home page sets it. Unset: no move.
    static inline std::function<int32_t()> GetSelectType;

private:
    void FindChildren();
    void Clear();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UILabel> m_tipsLabel;
    engine::Ref<engine::UISprite> m_leaderboardSprite;
    engine::Ref<engine::UIButton> m_okButton;
    engine::Ref<engine::UILabel> m_okLabel;
};

}  // namespace game
