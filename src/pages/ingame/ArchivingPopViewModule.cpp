#include "pages/ingame/ArchivingPopViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Format.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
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

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}

}  // namespace

void ArchivingPopViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void ArchivingPopViewModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE) && Views().IsViewOpen(GetName())) {
        ShowTexts();
    }
}

engine::GameObject* ArchivingPopViewModule::OnCreate() {
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(kTemplate);
    if (made == nullptr) {
        return nullptr;
    }
    m_root = made->Instantiate();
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

void ArchivingPopViewModule::ShowTexts() {
    Parts::SetLabelText(m_labelTitle.Get(), 386);
    Parts::SetLabel(m_labelSubTitle.Get(), engine::Format(Parts::Text(387), 2));
}

void ArchivingPopViewModule::OnClose() {
    if (m_root) {
        engine::Destroy(m_root.Get());
    }
    m_root = nullptr;
    ResourceCache::Unload({kTemplate});
}

// Closed through the registry, so that the back key never serves a popup no one sees.
void ArchivingPopViewModule::OnCloseClick() {
    Views().CloseView(GetName());
}

void ArchivingPopViewModule::OnPurchaseSuccess(const ProductRow& product) {
    if (product.GetId() != kProduct) {
        return;
    }
    if (LivesManager::OutOfLives()) {
        PropUtil::addProp(PropUtil::ID_BALL, 1);
    }
    Views().CloseView("ProcessingViewModule");
    Views().CloseView(GetName());
    Views().CloseView("ArchivePointResurrectionViewModule");
    RunState::archivingType = EArchivingType::ArchivingPoint;
    GameManager::ArchivingEndGame(true);
}

}  // namespace game
