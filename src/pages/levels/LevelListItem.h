#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEventReceiver.h"
#include "framework/WorldNode.h"

namespace engine {
class Texture2D;
}

namespace game {

// One entry of the scrolling level list: the level's picture, name, difficulty stars, gems,
// best percent, crowns and position. A tap moves the home page to the level's world page.
class LevelListItem : public engine::ComponentOf<LevelListItem>, public engine::UIEventReceiver {
public:
    static constexpr engine::Color kFull{58.0f / 255.0f, 62.0f / 255.0f, 124.0f / 255.0f, 1.0f};
    static constexpr engine::Color kPartial{1.0f, 1.0f, 1.0f, 160.0f / 255.0f};
    static constexpr engine::Color kComplete{127.0f / 255.0f, 65.0f / 255.0f, 215.0f / 255.0f, 1.0f};

    void Bind();  // takes the children of the entry's template by their field names
    void SetData(const WorldNode& node);
    void SetLevelTexture(std::shared_ptr<engine::Texture2D> texture);
    void SetbgLightActive(bool on);
    void SetGuangQuanShow(bool on);
    void OnClick() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelListItem>(*this); }
    std::shared_ptr<engine::Texture2D> ChoosePicture(int32_t level);

    engine::Ref<engine::GameObject> mLevel_Icon;
    engine::Ref<engine::GameObject> mNewLogo;
    std::array<engine::Ref<engine::GameObject>, 6> mStart;
    std::array<engine::Ref<engine::GameObject>, 3> mCrown;
    engine::Ref<engine::GameObject> mCrownGroup;
    engine::Ref<engine::GameObject> mCrownGroupBg;
    engine::Ref<engine::GameObject> mLevelName;
    engine::Ref<engine::GameObject> mDiamond;
    engine::Ref<engine::GameObject> mDiamondSprite;
    engine::Ref<engine::GameObject> mProgress;
    engine::Ref<engine::GameObject> mBg;
    engine::Ref<engine::GameObject> mGuangQuan;
    engine::Ref<engine::GameObject> m_bgLight;
    engine::Ref<engine::GameObject> m_indexLabel;  // optional

    std::optional<WorldNode> mData;
    int32_t m_index = -1;
    int32_t m_allCount = 0;
    std::shared_ptr<engine::Texture2D> m_texture;         // made by the list page, one a card
    std::shared_ptr<engine::Texture2D> m_defaultTexture;  // the built-in picture it last showed
};

}  // namespace game
