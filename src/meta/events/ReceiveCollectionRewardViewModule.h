#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "framework/UIHelper.h"

namespace game {

// The reward picture the collection reward popup shows.
enum class EGiftType : int32_t { low = 0, medium = 1, medium_cn = 2, high = 3, high_with_ball = 4 };

// Shows which collection gift was received; it grants nothing and only closes.
class ReceiveCollectionRewardViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ReceiveCollectionRewardUI";

    EGiftType giftType = EGiftType::low;  // set by the opener; kept between openings

    std::string GetName() const override { return "ReceiveCollectionRewardViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    bool WantsTexts() const override { return mRoot && IsOpen(); }  // made and open

private:
    void RefreshTexts() override;

    engine::Ref<engine::GameObject> mRoot;
    UIHelper::NameMap mChildren;
};

}  // namespace game
