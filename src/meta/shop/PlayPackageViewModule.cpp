/*
 * Shows the play package's offer page: OnCreate builds it from the template and finds its labels
 * by child name, OnOpen wires the clicks and fills the texts, and OnClose lets it all go. The
 * parts live in Ref members that are empty outside that span. A child missing from the template
 * leaves its member empty, and the later steps skip it.
 */
#include "meta/shop/PlayPackageViewModule.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "level/LevelInformationDataModule.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ShopPageParts.h"
#include "persistence/EncodeConfig.h"
#include "tables/PropTables.h"
#include "framework/UIHelper.h"

namespace game {

engine::GameObject* PlayPackageViewModule::OnCreate() {
    root_ = Instantiate(kTemplate);
    // Without a template instance no child is looked up, and null is returned to the caller.
    if (!root_) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(root_.Get());
    // The quit control is held as its label, which serves both for its text and, through its game
    // object, for its click.
    quit_ = names.Component<engine::UILabel>("btn_quit");
    buy_ = names.Get("btn_buy");
    title_ = names.Component<engine::UILabel>("title");
    titleSub_ = names.Component<engine::UILabel>("title_sub");
    unlimitedHeart_ = names.Component<engine::UILabel>("label_unlimited_heart");
    unlimitedBall_ = names.Component<engine::UILabel>("label_unlimited_ball");
    noAd_ = names.Component<engine::UILabel>("label_no_ad");
    value_ = names.Component<engine::UILabel>("label_value");
    price_ = names.Component<engine::UILabel>("btn_text");
    return root_.Get();
}

void PlayPackageViewModule::OnOpen() {
    // The mark is written at each opening, before any click, so leaving the page at once still
    // counts as having shown it.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, "1");
    if (quit_) {
        // The handler captures this, so the module has to outlive the listener; assigning onClick
        // replaces an earlier handler instead of adding a second one.
        engine::UIEventListener::Get(quit_->gameObject())->onClick = [this](engine::GameObject* go) { OnQuitClick(go); };
    }
    if (buy_) {
        engine::UIEventListener::Get(buy_.Get())->onClick = [this](engine::GameObject* go) { OnBuyClick(go); };
    }
    RefreshTexts();
    LevelInformationDataModule::ReportAction(22, 1, 0);
}

void PlayPackageViewModule::RefreshTexts() {
    // Without a product row the price label keeps the text it already has; the other labels do not
    // depend on the row.
    if (const ProductRow* row = IAPManager::getProductInfo(kProduct)) {
        ShopPageParts::SetText(price_.Get(), ShopPageParts::PriceText(row->GetProductId(), row->GetPriceText()));
    }
    ShopPageParts::SetText(title_.Get(), ShopPageParts::Text(393));
    ShopPageParts::SetText(titleSub_.Get(), ShopPageParts::Text(394));
    ShopPageParts::SetText(unlimitedBall_.Get(), ShopPageParts::Text(289));
    ShopPageParts::SetText(unlimitedHeart_.Get(), ShopPageParts::Text(386));
    ShopPageParts::SetText(noAd_.Get(), ShopPageParts::Text(290));
    ShopPageParts::SetText(value_.Get(), ShopPageParts::Text(395));
    ShopPageParts::SetText(quit_.Get(), ShopPageParts::Text(110));
}

void PlayPackageViewModule::OnClose() {
    // The references to the children are dropped before the root that owns them is released, so
    // none of them is left pointing into a released page.
    buy_ = nullptr;
    quit_ = title_ = titleSub_ = unlimitedHeart_ = unlimitedBall_ = noAd_ = value_ = price_ = nullptr;
    Release(root_, kTemplate, true);
}

// Through the registry, so that the page counts as closed and the back key leaves it alone.
void PlayPackageViewModule::OnQuitClick(engine::GameObject* /*clicked*/) {
    Close();
}

void PlayPackageViewModule::OnBuyClick(engine::GameObject* /*clicked*/) {}

}  // namespace game
