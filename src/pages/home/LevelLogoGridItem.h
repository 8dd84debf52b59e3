#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEventReceiver.h"

namespace game {

// One level card of the home page's start page: a world picture and a caption. A tap leads to
// the level: into it for an information level, to the level-set tab for a level of the set,
// else to the home page that holds it.
class LevelLogoGridItem : public engine::ComponentOf<LevelLogoGridItem>, public engine::UIEventReceiver {
public:
    enum class CardType : int32_t { Left = 1001, Center = 1002, Right = 1003 };

    void SetWorldLevelNumber(int32_t level, CardType type, bool isLastLevel);
    void OnLanguageChange();
    void OnClick() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelLogoGridItem>(*this); }

    engine::Ref<engine::GameObject> Sprite_Lock_icon;
    engine::Ref<engine::GameObject> Label_lock_text;
    engine::Ref<engine::GameObject> Label_last_level;
    engine::Ref<engine::GameObject> Texture_World;
    int32_t m_CurrentLevelNumber = -1;
    bool m_isLastLevel = false;
    CardType mType = CardType::Left;
};

}  // namespace game
