#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Shader.h"

namespace engine {

// Named shader values: floats, colours, vectors and textures (with offset and scale per texture).
// Both materials and per-renderer property blocks hold them.
class ShaderValues {
public:
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;  // 0 when unset
    void SetInt(std::string_view property, int32_t value) { SetFloat(property, static_cast<float>(value)); }
    int32_t GetInt(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;  // clear black when unset
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;  // zero when unset
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> value);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 value);
    Vector2 GetTextureOffset(std::string_view property) const;  // (0, 0) when unset
    void SetTextureScale(std::string_view property, Vector2 value);
    Vector2 GetTextureScale(std::string_view property) const;  // (1, 1) when unset

    bool HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }
    bool HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }
    bool HasVector(std::string_view property) const { return vectors_.find(property) != vectors_.end(); }
    bool HasTexture(std::string_view property) const { return textures_.find(property) != textures_.end(); }
    bool HasProperty(std::string_view property) const;  // of any kind
    bool isEmpty() const;
    void Clear();
    void CopyFrom(const ShaderValues& other) { *this = other; }

protected:
    template <class V>
    using Map = std::map<std::string, V, std::less<>>;
    Map<float> floats_;
    Map<Color> colors_;
    Map<Vector4> vectors_;
    Map<std::shared_ptr<Texture2D>> textures_;
    Map<Vector2> offsets_;
    Map<Vector2> scales_;
};

// Per-renderer overrides of shader values that leave the shared material alone.
class MaterialPropertyBlock : public ShaderValues {};

// A material: a shader, named shader values, a render queue and keywords. Shared by every
// renderer that names it; Renderer::material() makes a renderer its own copy on first use.
// Read as an asset from JSON:
//   {"type": "Material", "shader": "Unlit/Color", "renderQueue": -1, "color": [1, 1, 1, 1],
//    "floats": {"_Alpha": 1}, "colors": {"_ColorD": [0, 0, 0, 1]}, "vectors": {"_Dir": [0, 1, 0, 0]},
//    "textures": {"_MainTex": "Textures/Tile"}, "keywords": ["_ALPHAANIM_ON"]}
// A shader named by a material is registered with it (a shader that materials use is in the build).
class Material : public Asset, public ShaderValues {
public:
    explicit Material(Shader* shader = nullptr);
    Material(std::string materialName, Shader* shader);
    Material(const Material& source);  // a copy with the same name, shader and values
    Material& operator=(const Material&) = delete;

    Shader* shader = nullptr;

    int32_t renderQueue() const;  // its own queue, else the shader's, else 2000
    void SetRenderQueue(int32_t value) { renderQueue_ = value; }  // -1: the shader's
    Color color() const { return GetColor("_Color"); }
    using ShaderValues::SetColor;
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> value) { SetTexture("_MainTex", std::move(value)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 value) { SetTextureOffset("_MainTex", value); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    void CopyPropertiesFromMaterial(const Material& other);          // values and keywords, not the shader
    void Lerp(const Material& start, const Material& end, float t);  // floats and colours

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<Material> Decode(const AssetSource& source);  // logs what is malformed
    static std::shared_ptr<Material> FromJson(std::string materialName, const nlohmann::json& json);

private:
    int32_t renderQueue_ = -1;
    std::vector<std::string> keywords_;
};

}  // namespace engine
