/*
 * Builds a purchase popup from its prefab, fills and wires it on opening, and releases it on
 * closing. OnCreate looks up the named children once, and the other methods work on those kept
 * references. OnPurchaseSuccess filters by product, then closes the popups before it hands the run
 * back to GameManager.
 */
#include "pages/ingame/ArchivingPopViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "framework/ViewModuleManager.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/RunState.h"
#include "tables/PropTables.h"
#include "framework/UIHelper.h"
#include "pages/ingame/RevivePageParts.h"

namespace game {
namespace {

using Parts = RevivePageParts;

}  // namespace

engine::GameObject* ArchivingPopViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_labelTitle = names.Get("label_title");
    m_labelSubTitle = names.Get("label_sub_title");
    m_btn = names.Get("btn");
    m_close = names.Get("close");
    m_labelBtnTitle = names.Get("label_btn_title");
    m_icon = names.Get("icon");
    m_iconNormal = names.Get("icon_normal");
    m_labelAdd = names.Get("label_add");
    m_labelSub = names.Get("label_sub");
    return m_root.Get();
}

void ArchivingPopViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    Parts::Show(m_iconNormal.Get(), true);
    Parts::Show(m_icon.Get(), false);
    Parts::Show(m_close.Get(), true);
    Parts::OnClick(m_close.Get(), [this] { OnCloseClick(); });
    Parts::OnClick(m_btn.Get(), [this] { OnBuyClick(); });
    ShowTexts();
    Parts::SetLabel(m_labelBtnTitle.Get(), Parts::ProductPriceText(kProduct));
}

// Runs on opening and again through RefreshTexts. The price label is left out, so a text refresh
// keeps the price that OnOpen wrote.
void ArchivingPopViewModule::ShowTexts() {
    Parts::SetLabelText(m_labelTitle.Get(), 386);
    Parts::SetLabel(m_labelSubTitle.Get(), engine::Format(Parts::Text(387), 2));
}

void ArchivingPopViewModule::OnClose() {
    Release(m_root, kTemplate, false);
}

// Closed through the registry, so that the back key never serves a popup no one sees.
void ArchivingPopViewModule::OnCloseClick() {
    Close();
}

void ArchivingPopViewModule::OnPurchaseSuccess(const ProductRow& product) {
    if (product.GetId() != kProduct) {
        return;
    }
    // One ball prop is added only when the lives have run out; a player with lives left continues
    // with what he has.
    if (LivesManager::OutOfLives()) {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
    Views().CloseView("ProcessingViewModule");
    Close();
    Views().CloseView("ArchivePointResurrectionViewModule");
    // Set before ArchivingEndGame, so the archiving type is already in place while that call runs.
    RunState::archivingType = EArchivingType::ArchivingPoint;
    GameManager::ArchivingEndGame(true);
}

}  // namespace game
