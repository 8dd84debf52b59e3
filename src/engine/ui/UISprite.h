#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A sprite sheet: named rectangles of one texture, read from a JSON asset
// {"type": "SpriteAtlas", "texture": "...", "width": w, "height": h,
//  "sprites": [{"name": "...", "x": 0, "y": 0, "width": 64, "height": 64}, ...]}.
class UIAtlas : public Asset {
public:
    struct Sprite {
        std::string name;
        int32_t x = 0, y = 0, width = 0, height = 0;
    };

    const std::string& texturePath() const { return texturePath_; }
    const Sprite* GetSprite(std::string_view spriteName) const;  // none for an unknown name
    const std::vector<Sprite>& sprites() const { return sprites_; }

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<UIAtlas> Decode(const AssetSource& source);

    static constexpr std::string_view kGameAtlas = "UI/Atlas/GameAtlas";

private:
    std::string texturePath_;
    std::vector<Sprite> sprites_;
};

// What sprites and textures share: how much of the picture is drawn.
class UIBasicSprite : public UIWidget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;
    Vector4 drawRegion{0.0f, 0.0f, 1.0f, 1.0f};  // left, bottom, right, top as parts of the rectangle

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);  // clamped to 0..1

protected:
    UIBasicSprite() = default;
    UIBasicSprite(const UIBasicSprite&) = default;

private:
    float fillAmount_ = 1.0f;
};

// A picture from an atlas, by sprite name.
class UISprite : public UIWidgetOf<UISprite, UIBasicSprite> {
public:
    std::string atlas = std::string(UIAtlas::kGameAtlas);  // resource path of the atlas
    std::string spriteName;

    const UIAtlas::Sprite* GetAtlasSprite() const;  // none when the atlas or the name is missing
    void MakePixelPerfect() override;               // sized to the sprite's own pixels
    std::string materialKey() const override { return "atlas:" + atlas; }

private:
    mutable std::shared_ptr<UIAtlas> sheet_;  // the atlas last looked up, kept while in use
    mutable std::string sheetPath_;
};

// A picture from a texture of its own.
class UITexture : public UIWidgetOf<UITexture, UIBasicSprite> {
public:
    std::shared_ptr<Texture2D> mainTexture;
    std::string texturePath;  // where mainTexture came from, when it came from a resource

    void MakePixelPerfect() override;  // sized to the texture's own pixels
    std::string materialKey() const override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::UIBasicSprite::Type, Simple, Sliced, Tiled, Filled, Advanced)
ENGINE_ENUM_NAMES(engine::UIBasicSprite::FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360)
