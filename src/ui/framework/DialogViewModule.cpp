/*
 * Drives three dialogs: a two-button one, a one-button one and a full-screen tips page. The
 * ShowDialog and ShowDialogYes helpers open a view through the ViewModuleManager, then fill in its
 * texts, layout and callbacks. A click on a yes or no button runs the stored callback and closes
 * the dialog, unless the opening counter shows that it was opened again meanwhile. One-button
 * notices wait in a static queue until the home page has opened; from then on, the dialog's own
 * close event brings up the next. The first two dialogs use objects of the view pool, while the
 * tips page instantiates its own and releases it on close.
 */
#include "ui/framework/DialogViewModule.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "run/GameManager.h"
#include "run/MenuViewOptions.h"
#include "framework/UIHelper.h"

namespace game {

namespace {

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

engine::GameObject* PoolObject(engine::Ref<engine::GameObject> ViewPool::*field) {
    ViewPool* pool = Views().GetViewPool();
    return pool == nullptr ? nullptr : (pool->*field).Get();
}

void Place(engine::Component* part, engine::Vector3 position) {
    if (part != nullptr) {
        part->transform()->SetLocalPosition(position);
    }
}

// Turns a widget to another pivot and leaves its rectangle where it stood: only the point that
// the object's position names moves.
void SetPivotInPlace(engine::UIWidget& widget, engine::UIPivot pivot) {
    // The position names the pivot point, so it has to travel by the change in pivot offset times
    // the drawn size. If the x offset goes from 0.5 to 0 on a widget 400 wide at scale 1, x moves
    // by -200 and the rectangle stays put. Setting the pivot it already has moves nothing.
    const engine::Vector2 before = widget.pivotOffset();
    widget.pivot = pivot;
    const engine::Vector2 after = widget.pivotOffset();
    engine::Transform* at = widget.transform();
    const engine::Vector3 scale = at->localScale();
    engine::Vector3 position = at->localPosition();
    position.x += (after.x - before.x) * static_cast<float>(widget.width()) * scale.x;
    position.y += (after.y - before.y) * static_cast<float>(widget.height()) * scale.y;
    at->SetLocalPosition(position);
}

}  // namespace

// ---- two buttons ---------------------------------------------------------------------------

engine::GameObject* DialogViewModule::OnCreate() {
    m_root = PoolObject(&ViewPool::m_Dialog);
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_root.Get());
    m_contentLabel = children.Component<engine::UILabel>("getfreeleabel");
    m_yesButton = children.Component<engine::UIButton>("yesButton");
    m_noButton = children.Component<engine::UIButton>("noButton");
    m_yesLabel = children.Component<engine::UILabel>("yesLabel");
    m_noLabel = children.Component<engine::UILabel>("noLabel");
    m_closeAll = children.Get("All_close");
    m_background = children.Component<engine::UISprite>("bg");
    // push_back adds to the handlers already on the button, so a second run on the same pooled
    // object would make one click answer twice. The lambdas hold this module's address, so the
    // module must outlive them.
    m_yesButton->onClick.push_back([this] { OnClickYes(); });
    m_noButton->onClick.push_back([this] { OnClickNo(); });
    engine::UIEventListener::Get(m_closeAll.Get())->onClick = [this](engine::GameObject* clicked) {
        OnClickCloseAll(clicked);
    };
    return m_root.Get();
}

void DialogViewModule::OnOpen() {
    ++m_openings;
    GameManager::isDialogShow = true;
}

void DialogViewModule::OnClose() {
    GameManager::isDialogShow = false;
}

void DialogViewModule::SetContent(const std::string& text) {
    if (m_contentLabel) {
        m_contentLabel->text = text;
    }
}

void DialogViewModule::SetYesLabel(const std::string& text) {
    if (m_yesLabel) {
        m_yesLabel->text = text;
    }
}

void DialogViewModule::SetNoLabel(const std::string& text) {
    if (m_noLabel) {
        m_noLabel->text = text;
    }
}

void DialogViewModule::SetCloseAllVisible(bool visible) {
    UIHelper::SetActive(m_closeAll.Get(), visible);
}

// Writes absolute positions and heights in both cases, so switching layouts in either order leaves
// nothing of the former one. Layout 1 puts the buttons at y -220 with a 430-high text and a
// 600-high background; 0 or 2 gives -80, 130 and 300.
void DialogViewModule::SetLayout(int32_t layout) {
    const bool tall = layout == 1;
    const float buttonY = tall ? -220.0f : -80.0f;
    Place(m_yesButton.Get(), {160.0f, buttonY, 0.0f});
    Place(m_noButton.Get(), {-160.0f, buttonY, 0.0f});
    if (m_contentLabel) {
        m_contentLabel->SetHeight(tall ? 430 : 130);
    }
    if (m_background) {
        m_background->SetHeight(tall ? 600 : 300);
    }
}

// A callback that shows the dialog again keeps its new dialog: only an unanswered showing closes.
void DialogViewModule::Answer(const DialogCallback& callback) {
    // With 3 openings before, a callback that shows the dialog again runs OnOpen and leaves 4, so
    // the new dialog stays. An empty callback, or one that shows nothing, leaves 3 and the dialog
    // closes.
    const uint64_t before = m_openings;
    if (callback) {
        const DialogCallback run = callback;  // the callback may replace the stored one
        engine::InvokeGuarded(run, "DialogViewModule callback", m_root.Get());
    }
    if (m_openings == before) {
        Close();
    }
}

void DialogViewModule::OnClickYes() {
    Answer(m_yesCallback);
}

void DialogViewModule::OnClickNo() {
    Answer(m_noCallback);
}

// Closes without running either callback, so whoever asked gets no answer this way.
void DialogViewModule::OnClickCloseAll(engine::GameObject*) {
    Close();
}

void UIHelper::ShowDialog(const std::string& content, const std::string& yesText, const std::string& noText,
                          std::function<void()> onYes, std::function<void()> onNo, int32_t showCloseAll,
                          int32_t layout) {
    auto* dialog = Views().GetView<DialogViewModule>("DialogViewModule");
    Views().OpenView("DialogViewModule");
    if (dialog == nullptr) {
        return;
    }
    dialog->SetCloseAllVisible(showCloseAll != 0);
    dialog->SetContent(content);
    dialog->SetYesLabel(yesText);
    dialog->SetNoLabel(noText);
    dialog->SetLayout(layout);
    dialog->SetYesCallback(std::move(onYes));
    dialog->SetNoCallback(std::move(onNo));
}

// ---- one button ----------------------------------------------------------------------------

void DialogYesViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_CLOSE_VIEW, this);
}

void DialogYesViewModule::HandleEvent(const EventMessage& message) {
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_CLOSE_VIEW)) {
        return;
    }
    // The payload names the view that closed. Closes of other views, and messages without a string
    // payload, must not advance the queue.
    const std::string* closed = message.PayloadIf<std::string>();
    if (closed != nullptr && *closed == GetName()) {
        ShowNextWaiting();
    }
}

engine::GameObject* DialogYesViewModule::OnCreate() {
    m_root = PoolObject(&ViewPool::m_dialogYes);
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_root.Get());
    m_contentLabel = children.Component<engine::UILabel>("getfreeleabel");
    m_yesButton = children.Component<engine::UIButton>("yesButton");
    m_yesLabel = children.Component<engine::UILabel>("yesLabel");
    m_background = children.Component<engine::UISprite>("bg");
    m_yesButton->onClick.push_back([this] { OnClickYes(); });
    return m_root.Get();
}

void DialogYesViewModule::OnOpen() {
    ++m_openings;
    // Catches an opening that did not come through ShowDialogYes, which holds notices back by
    // itself until the home page has opened.
    if (!s_homePageOpened) {
        Close();
    }
}

void DialogYesViewModule::SetContent(const std::string& text) {
    if (m_contentLabel) {
        m_contentLabel->text = text;
    }
}

void DialogYesViewModule::SetYesLabel(const std::string& text) {
    if (m_yesLabel) {
        m_yesLabel->text = text;
    }
}

void DialogYesViewModule::SetLayout(int32_t layout) {
    const bool tall = layout == 1;
    if (m_background) {
        m_background->SetHeight(tall ? 750 : 290);
    }
    if (m_contentLabel) {
        // The height must be set before the pivot changes, because SetPivotInPlace multiplies by
        // it: half the height is 250 at 500 but only 72.5 at 145.
        m_contentLabel->SetHeight(tall ? 500 : 145);
        if (tall) {
            // A long text starts at the top left of its box, and the box stays above the button.
            SetPivotInPlace(*m_contentLabel, engine::UIPivot::TopLeft);
        } else {
            // A plain assignment is enough here, since the fixed position that follows replaces
            // whatever shift a tall layout had made.
            m_contentLabel->pivot = engine::UIPivot::Center;
            Place(m_contentLabel.Get(), {0.0f, 57.0f, 0.0f});
        }
    }
    Place(m_yesButton.Get(), {0.0f, tall ? -280.0f : -67.0f, 0.0f});
}

void DialogYesViewModule::OnClickYes() {
    const uint64_t before = m_openings;
    if (m_yesCallback) {
        // Runs a copy, because a callback that calls ShowDialogYes replaces m_yesCallback and
        // would otherwise destroy the function while it runs.
        const DialogCallback run = m_yesCallback;
        engine::InvokeGuarded(run, "DialogYesViewModule callback", m_root.Get());
    }
    if (m_openings == before) {
        Close();
    }
}

void DialogYesViewModule::OnHomePageOpened() {
    if (s_homePageOpened) {
        return;
    }
    // Must be set first, as ShowNextWaiting returns at once while it is false.
    s_homePageOpened = true;
    ShowNextWaiting();
}

// One waiting notice at a time; the next follows when this one closes, however it closes.
void DialogYesViewModule::ShowNextWaiting() {
    // Before the home page opens, ShowDialogYes would put the notice back at the end of the queue;
    // while the dialog is open, a waiting notice would overwrite the one on display.
    if (!s_homePageOpened || s_waiting.empty() || Views().IsViewOpen("DialogYesViewModule")) {
        return;
    }
    Notice next = std::move(s_waiting.front());
    s_waiting.pop_front();
    UIHelper::ShowDialogYes(next.content, next.buttonText, std::move(next.callback), next.layout);
}

void DialogYesViewModule::ResetForTests() {
    s_homePageOpened = false;
    s_waiting.clear();
}

// Until the home page has opened, the request is stored whole, callback included, and nothing is
// shown. Afterwards it goes past the queue and fills the dialog at once, whether or not notices
// still wait.
void UIHelper::ShowDialogYes(const std::string& content, const std::string& buttonText,
                             std::function<void()> onButton, int32_t layout) {
    if (!DialogYesViewModule::HomePageHasOpened()) {
        DialogYesViewModule::Hold({content, buttonText, std::move(onButton), layout});
        return;
    }
    Views().OpenView("DialogYesViewModule");
    auto* dialog = Views().GetView<DialogYesViewModule>("DialogYesViewModule");
    if (dialog == nullptr) {
        return;
    }
    dialog->SetContent(content);
    dialog->SetYesLabel(buttonText);
    dialog->SetLayout(layout);
    dialog->SetYesCallback(std::move(onButton));
}

// ---- full-screen tips ----------------------------------------------------------------------

engine::GameObject* DialogAllScreenTipsViewModule::OnCreate() {
    m_root = InstantiateRequired(kTemplatePath);
    FindChildren();
    return m_root.Get();
}

void DialogAllScreenTipsViewModule::FindChildren() {
    const UIHelper::NameMap children = UIHelper::MapChildrenByName(m_root.Get());
    m_tipsLabel = children.Component<engine::UILabel>("Label_Tips");
    m_leaderboardSprite = children.Component<engine::UISprite>("Leaderboard");
    m_okButton = children.Component<engine::UIButton>("Button_OK");
    m_okLabel = children.Component<engine::UILabel>("Label_ok");
    engine::UIEventListener::Get(m_okButton->gameObject())->onClick = [this](engine::GameObject* clicked) {
        OnClickOk(clicked);
    };
}

void DialogAllScreenTipsViewModule::OnOpen() {
    RefreshTexts();
    if (GetSelectType) {
        PlaceBySelectType(GetSelectType());
    }
}

void DialogAllScreenTipsViewModule::RefreshTexts() {
    // A language refresh may come while the page is closed, when there is no instance to write to.
    if (!m_root) {
        return;
    }
    if (m_tipsLabel) {
        m_tipsLabel->text = Text(233);
    }
    if (m_okLabel) {
        m_okLabel->text = Text(30);
    }
}

// ListIn and DefaultIn differ only in height, y -80 against -188; other values leave the sprite
// where the template put it.
void DialogAllScreenTipsViewModule::PlaceBySelectType(int32_t selectType) {
    if (selectType == static_cast<int32_t>(SelectType::ListIn)) {
        Place(m_leaderboardSprite.Get(), {-80.0f, -80.0f, 0.0f});
    } else if (selectType == static_cast<int32_t>(SelectType::DefaultIn)) {
        Place(m_leaderboardSprite.Get(), {-80.0f, -188.0f, 0.0f});
    }
}

void DialogAllScreenTipsViewModule::OnClickOk(engine::GameObject*) {
    Close();
}

// Drops the references to the children before their instance is released, so that none of them
// points into a closed page.
void DialogAllScreenTipsViewModule::Clear() {
    m_tipsLabel = nullptr;
    m_leaderboardSprite = nullptr;
    m_okButton = nullptr;
    m_okLabel = nullptr;
    Release(m_root, kTemplatePath, true);
}

}  // namespace game
