/*
 * Decodes sprite sheets from JSON assets and gives widgets the pixel sizes and material keys of
 * their pictures. An atlas is filled once by Decode and afterwards only read. A UISprite resolves
 * its atlas path through Resources when asked, keeps the sheet it got and searches it by sprite
 * name, while a UITexture works from the texture it holds.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 1> kExtensions = {".json"};
}  // namespace

const UIAtlas::Sprite* UIAtlas::GetSprite(std::string_view spriteName) const {
    for (const Sprite& sprite : sprites_) {
        if (sprite.name == spriteName) {
            return &sprite;
        }
    }
    return nullptr;
}

std::span<const std::string_view> UIAtlas::Extensions() {
    return kExtensions;
}

std::shared_ptr<UIAtlas> UIAtlas::Decode(const AssetSource& source) {
    // A JSON asset of another type answers null without a warning, since it is simply not a sheet.
    if (JsonAssetType(source) != "SpriteAtlas") {
        return nullptr;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(source.bytes.begin(), source.bytes.end());
        auto atlas = std::make_shared<UIAtlas>();
        atlas->name = source.name;
        atlas->texturePath_ = json.value("texture", std::string());
        // at() throws when the list or a name is missing, which drops the whole sheet, while a
        // missing number becomes 0.
        for (const nlohmann::json& entry : json.at("sprites")) {
            atlas->sprites_.push_back({entry.at("name").get<std::string>(), entry.value("x", 0), entry.value("y", 0),
                                       entry.value("width", 0), entry.value("height", 0)});
        }
        return atlas;
    } catch (const nlohmann::json::exception& error) {
        Debug::LogWarning("UIAtlas: \"" + source.name + "\" is malformed: " + error.what());
        return nullptr;
    }
}

void UIBasicSprite::SetFillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

const UIAtlas::Sprite* UISprite::GetAtlasSprite() const {
    if (spriteName.empty()) {
        return nullptr;
    }
    // atlas is a public field that may change between calls, so the path is compared too. After a
    // failed load sheet_ stays null and the next call tries again.
    if (sheet_ == nullptr || sheetPath_ != atlas) {
        sheet_ = Resources::Load<UIAtlas>(atlas);
        sheetPath_ = atlas;
    }
    return sheet_ == nullptr ? nullptr : sheet_->GetSprite(spriteName);
}

void UISprite::MakePixelPerfect() {
    if (const UIAtlas::Sprite* sprite = GetAtlasSprite()) {
        SetDimensions(sprite->width, sprite->height);
    }
}

void UITexture::MakePixelPerfect() {
    if (mainTexture != nullptr) {
        SetDimensions(mainTexture->width(), mainTexture->height());
    }
}

std::string UITexture::materialKey() const {
    return "texture:" + (mainTexture != nullptr ? mainTexture->name : texturePath);
}

}  // namespace engine
