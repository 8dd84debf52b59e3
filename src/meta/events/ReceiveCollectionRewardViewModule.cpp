/*
 * Puts up a popup with one reward picture chosen by giftType and a button that closes it. OnCreate
 * maps the template's children by name, OnOpen looks its parts up in that map, and OnClose empties
 * it.
 */
#include "meta/events/ReceiveCollectionRewardViewModule.h"

#include <array>

#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"

namespace game {
namespace {

// Indexed by the value of EGiftType, so the order must match the enum: high is 3 and picks
// "highreward".
constexpr std::array<const char*, 5> kPictures = {"lowreward", "mediumreward", "mediumreward_cn", "highreward",
                                                  "highrewardwithball"};

}  // namespace

engine::GameObject* ReceiveCollectionRewardViewModule::OnCreate() {
    mRoot = Instantiate(kTemplate);
    if (!mRoot) {
        return nullptr;
    }
    TakeParts(mRoot, kTemplate, [this] {
        mChildren = UIHelper::MapChildrenByName(mRoot.Get());
        for (const char* picture : kPictures) {
            mChildren.Get(picture);
        }
        mChildren.Get("btn_get");
        mChildren.Component<engine::UILabel>("label_title");
        mChildren.Component<engine::UILabel>("btn_text");
    });
    return mRoot.Get();
}

void ReceiveCollectionRewardViewModule::OnOpen() {
    if (!mRoot) {
        return;
    }
    const auto kind = static_cast<int32_t>(giftType);
    // The sign is checked before the cast to size_t, and a kind outside the table leaves every
    // picture as the template has it.
    if (kind >= 0 && static_cast<size_t>(kind) < kPictures.size()) {
        mChildren.Get(kPictures[static_cast<size_t>(kind)])->SetActive(true);
    }
    RefreshTexts();
    engine::UIEventListener::Get(mChildren.Get("btn_get"))->onClick = [this](engine::GameObject*) {
        Close();
    };
}

void ReceiveCollectionRewardViewModule::RefreshTexts() {
    mChildren.Component<engine::UILabel>("label_title")->text = Text(273);
    mChildren.Component<engine::UILabel>("btn_text")->text = Text(76);
}

void ReceiveCollectionRewardViewModule::OnClose() {
    // The map refers to children of the root, so it is emptied before the root is given back.
    mChildren = {};
    Release(mRoot, kTemplate, false);
}

}  // namespace game
