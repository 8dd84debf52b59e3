/*
 * Gathers the stateless helpers that revive pages call on their own objects, and the shared way
 * out of a revive offer. Most helpers look up the component they need and do nothing when it is
 * missing, so pages can pass references to optional children unchecked. CloseAndContinue is the
 * one step that moves between pages, and it leaves the actual closing to the caller's function.
 */
#include "pages/ingame/RevivePageParts.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/objects/FinishManager.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/BackKey.h"
#include "meta/shop/IAPManager.h"
#include "persistence/SafePrefs.h"
#include "tables/PropTables.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

std::string RevivePageParts::Text(int32_t textId) {
    return Singleton<LanguageManager>::GetInstance().GetText(textId);
}

void RevivePageParts::SetLabel(engine::GameObject* go, std::string_view text) {
    engine::UILabel* label = TransformUtils::Component<engine::UILabel>(go);
    if (label != nullptr) {
        label->text = std::string(text);
    }
}

void RevivePageParts::SetLabelText(engine::GameObject* go, int32_t textId) {
    LanguageManager::SetLabelText(textId, TransformUtils::Component<engine::UILabel>(go));
}

void RevivePageParts::Show(engine::GameObject* go, bool shown) {
    UIHelper::SetActive(go, shown);
}

void RevivePageParts::OnClick(engine::GameObject* go, std::function<void()> handler) {
    if (go == nullptr) {
        return;
    }
    if (auto* button = go->GetComponent<engine::UIButton>()) {
        // Emptied first so that binding again replaces the handler: a page that binds at every
        // opening still runs it once per click.
        button->onClick.clear();
        if (handler) {
            button->onClick.push_back(std::move(handler));
        }
        return;
    }
    // Removal only looks for an existing listener, as an object without one has nothing to remove.
    if (!handler) {
        if (auto* listener = go->GetComponent<engine::UIEventListener>()) {
            listener->onClick = nullptr;
        }
        return;
    }
    // The listener passes the clicked object, which the shared handler type does not take, so a
    // small wrapper drops it.
    engine::UIEventListener::Get(go)->onClick = [handler = std::move(handler)](engine::GameObject*) { handler(); };
}

void RevivePageParts::SetClickArea(engine::GameObject* go, bool on) {
    if (auto* area = TransformUtils::Component<engine::BoxCollider>(go)) {
        area->SetEnabled(on);
    }
}

void RevivePageParts::SetButtonEnabled(engine::GameObject* go, bool on) {
    if (auto* button = TransformUtils::Component<engine::UIButton>(go)) {
        button->SetIsEnabled(on);
    }
}

void RevivePageParts::PlayLabelTweens(engine::GameObject* label, std::function<void()> then) {
    if (label == nullptr) {
        return;
    }
    if (auto* move = TransformUtils::Component<engine::TweenPosition>(label)) {
        move->ResetToBeginning();
        move->PlayForward();
    }
    auto* fade = TransformUtils::Component<engine::TweenAlpha>(label);
    // The alpha tween alone decides when `then` runs; the position tween is optional and never
    // waited for. A null label has already returned above without running `then`.
    if (fade == nullptr) {
        if (then) {
            then();  // a label without its animation goes straight on
        }
        return;
    }
    fade->ResetToBeginning();
    // Callbacks of an earlier play are cleared even when `then` is empty, otherwise they would run
    // again at the end of this one.
    fade->onFinished.clear();
    if (then) {
        fade->onFinished.push_back(std::move(then));
    }
    fade->PlayForward();
}

std::string RevivePageParts::ProductPriceText(int32_t product) {
    const ProductRow* row = IAPManager::getProductInfo(product);
    if (row == nullptr) {
        return {};
    }
    // For a product id "gems_a" the key is "gems_a_price", and the row's own text is the default.
    // An unknown product gives an empty string.
    return SafePrefs::GetString(row->GetProductId() + "_price", row->GetPriceText());
}

void RevivePageParts::CloseAndContinue(const std::function<void()>& close, ResultPageOrder order) {
    // The tests run in order of precedence: a tower run wins over the checkpoint offer, and
    // `close` is not called for it.
    if (LevelExternals::TowerRun()) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_OPEN_RETAIN_VIEW, BackKey::ClimbTowerOpenType::ClimbTower));
        return;
    }
    if (ArchivePointResurrectionDataModule::MayOfferAfterInSitu()) {
        // Here the page closes before the next opens whatever `order` says; the order matters only
        // for the result page.
        close();
        Singleton<ViewModuleManager>::GetInstance().OpenView("ArchivePointResurrectionViewModule");
        return;
    }
    if (order == ResultPageOrder::CloseFirst) {
        close();
    }
    // Progress is saved before the result page opens, so the page comes up after the save in both
    // orders.
    FinishManager::SaveProgress(false);
    Singleton<ViewModuleManager>::GetInstance().OpenView("ResultNormalViewModule");
    if (order == ResultPageOrder::CloseLast) {
        close();
    }
}

}  // namespace game
