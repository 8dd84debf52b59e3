/*
 * Stores shader property values by name in one map per kind, and builds materials on top of them
 * with a shader, a render queue and keywords. Reading a property that was never set gives a
 * default and adds no entry. Loading runs from Decode, which checks the asset type and parses the
 * text, to FromJson, which fills the material through the same setters game code uses. A bad value
 * there costs only that value and a warning, while text that is not a JSON object yields null.
 */
#include "engine/scene/Material.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/AssetJson.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Debug.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 1> kExtensions = {".json"};

// Answers a copy of the stored value, so the caller holds nothing that a later change of the map
// could invalidate.
template <class M, class V>
V ValueOr(const M& map, std::string_view key, V fallback) {
    const auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
}

// Looks the key up first, so a std::string is built only when the property is new; overwriting a
// value leaves the map's structure alone, which Lerp relies on.
template <class M, class V>
void Put(M& map, std::string_view key, V value) {
    const auto it = map.find(key);
    if (it != map.end()) {
        it->second = std::move(value);
    } else {
        map.emplace(std::string(key), std::move(value));
    }
}

// Accepts count numbers or one fewer. With count 4, an array of 3 fills out[0] to out[2] and
// leaves the caller's default in out[3]; 2 or 5 entries fail. After a failure out may be partly
// written, so callers read into a local array first.
bool ReadFloats(const nlohmann::json& value, float* out, size_t count) {
    if (!value.is_array() || value.size() < count - 1 || value.size() > count) {
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        out[i] = value[i].get<float>();
    }
    return true;
}

bool ReadColor(const nlohmann::json& value, Color& out) {
    // Alpha defaults to 1, so [1, 0.5, 0] reads as the opaque colour (1, 0.5, 0, 1).
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!ReadFloats(value, c, 4)) {
        return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool ReadVector(const nlohmann::json& value, Vector4& out) {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (!ReadFloats(value, v, 4)) {
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

void ShaderValues::SetFloat(std::string_view property, float value) {
    Put(floats_, property, value);
}

float ShaderValues::GetFloat(std::string_view property) const {
    return ValueOr(floats_, property, 0.0f);
}

int32_t ShaderValues::GetInt(std::string_view property) const {
    // Integers have no map of their own; they are read from the float of the same name.
    return FloatToInt(GetFloat(property));
}

void ShaderValues::SetColor(std::string_view property, Color value) {
    Put(colors_, property, value);
}

Color ShaderValues::GetColor(std::string_view property) const {
    return ValueOr(colors_, property, Color::clear());
}

void ShaderValues::SetVector(std::string_view property, Vector4 value) {
    Put(vectors_, property, value);
}

Vector4 ShaderValues::GetVector(std::string_view property) const {
    return ValueOr(vectors_, property, Vector4::zero());
}

void ShaderValues::SetTexture(std::string_view property, std::shared_ptr<Texture2D> value) {
    Put(textures_, property, std::move(value));
}

std::shared_ptr<Texture2D> ShaderValues::GetTexture(std::string_view property) const {
    return ValueOr(textures_, property, std::shared_ptr<Texture2D>());
}

void ShaderValues::SetTextureOffset(std::string_view property, Vector2 value) {
    Put(offsets_, property, value);
}

Vector2 ShaderValues::GetTextureOffset(std::string_view property) const {
    return ValueOr(offsets_, property, Vector2::zero());
}

void ShaderValues::SetTextureScale(std::string_view property, Vector2 value) {
    Put(scales_, property, value);
}

Vector2 ShaderValues::GetTextureScale(std::string_view property) const {
    // An unset scale is one, not zero, which leaves texture coordinates unscaled.
    return ValueOr(scales_, property, Vector2::one());
}

bool ShaderValues::HasProperty(std::string_view property) const {
    // Offsets and scales do not count as properties here, though isEmpty does count them: with
    // only an offset set, both functions answer false.
    return HasFloat(property) || HasColor(property) || HasVector(property) || HasTexture(property);
}

bool ShaderValues::isEmpty() const {
    return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty() && offsets_.empty() &&
           scales_.empty();
}

void ShaderValues::Clear() {
    *this = ShaderValues();
}

Material::Material(Shader* materialShader) : Material("New Material", materialShader) {}

Material::Material(std::string materialName, Shader* materialShader)
    : Asset(std::move(materialName)), shader(materialShader) {}

// The copy gets its own value maps and keyword list, but points to the same shader and shares the
// textures. The Asset base is built anew from the name alone.
Material::Material(const Material& source)
    : Asset(source.name),
      ShaderValues(source),
      shader(source.shader),
      renderQueue_(source.renderQueue_),
      keywords_(source.keywords_) {}

int32_t Material::renderQueue() const {
    // A negative value means no queue was set on the material, so the shader's applies, or 2000
    // without a shader. Zero is a real setting.
    if (renderQueue_ >= 0) {
        return renderQueue_;
    }
    return shader != nullptr ? shader->renderQueue() : 2000;
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword in the list once, in the order of enabling.
    if (!IsKeywordEnabled(keyword)) {
        keywords_.emplace_back(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords_, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Replaces all values, so properties missing in other are gone afterwards. Name, shader and
    // render queue stay as they are.
    ShaderValues::operator=(other);
    keywords_ = other.keywords_;
}

// Values missing on one side are taken from the other, as if both had them.
void Material::Lerp(const Material& start, const Material& end, float t) {
    // With t held to 0..1, floats 2 and 6 at t = 0.25 give 2 + (6 - 2) * 0.25 = 3. Only floats and
    // colours are blended; vectors, textures, keywords and properties found in neither material
    // keep their present state.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    for (const auto& [key, value] : start.floats_) {
        // A float missing in end falls back to start's value, so the difference is 0 and the value
        // stays. If this material is also start, the loop only overwrites keys that exist, so its
        // iteration stays valid.
        SetFloat(key, value + (ValueOr(end.floats_, key, value) - value) * t);
    }
    for (const auto& [key, value] : end.floats_) {
        if (!start.HasFloat(key)) {
            SetFloat(key, value);
        }
    }
    for (const auto& [key, value] : start.colors_) {
        // The unclamped form is enough, as t was clamped above.
        SetColor(key, Color::LerpUnclamped(value, ValueOr(end.colors_, key, value), t));
    }
    for (const auto& [key, value] : end.colors_) {
        if (!start.HasColor(key)) {
            SetColor(key, value);
        }
    }
}

std::span<const std::string_view> Material::Extensions() {
    return kExtensions;
}

std::shared_ptr<Material> Material::Decode(const AssetSource& source) {
    // Another asset type is no error here, so null is returned without a log entry.
    if (JsonAssetType(source) != "Material") {
        return nullptr;
    }
    const nlohmann::json json = AssetJson::Parse(source);
    if (json.is_discarded()) {
        Debug::LogError("Material \"" + source.name + "\": not JSON");
        return nullptr;
    }
    return FromJson(source.name, json);
}

std::shared_ptr<Material> Material::FromJson(std::string materialName, const nlohmann::json& json) {
    auto material = std::make_shared<Material>(std::move(materialName), nullptr);
    if (!json.is_object()) {
        Debug::LogError("Material \"" + material->name + "\": not a JSON object");
        return nullptr;
    }
    const std::string shaderName = AssetJson::String(json, "shader", "");
    if (!shaderName.empty()) {
        material->shader = Shader::Find(shaderName);
        // An unknown shader name is registered on the spot instead of being reported. Without a
        // name the shader stays null.
        if (material->shader == nullptr) {
            material->shader = Shader::Register(shaderName);
        }
    }
    // The fallback -1 leaves the choice of queue to the shader, see renderQueue().
    material->renderQueue_ = AssetJson::Int(json, "renderQueue", -1);
    const auto warn = [&](const std::string& what) {
        Debug::LogWarning("Material \"" + material->name + "\": " + what + " skipped");
    };
    // The top-level "color" is a short form for "_Color". It is read before "colors", so a
    // "_Color" entry there overrides it.
    if (const auto it = json.find("color"); it != json.end()) {
        Color c;
        if (ReadColor(*it, c)) {
            material->SetColor("_Color", c);
        } else {
            warn("\"color\"");
        }
    }
    // A section that is absent or not an object is passed over without a warning; warnings are for
    // single entries.
    if (const auto it = json.find("floats"); it != json.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            if (value.is_number()) {
                material->SetFloat(key, value.get<float>());
            } else {
                warn("float \"" + key + "\"");
            }
        }
    }
    if (const auto it = json.find("colors"); it != json.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            Color c;
            if (ReadColor(value, c)) {
                material->SetColor(key, c);
            } else {
                warn("colour \"" + key + "\"");
            }
        }
    }
    if (const auto it = json.find("vectors"); it != json.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            Vector4 v;
            if (ReadVector(value, v)) {
                material->SetVector(key, v);
            } else {
                warn("vector \"" + key + "\"");
            }
        }
    }
    if (const auto it = json.find("textures"); it != json.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            // A value that is not a string and a texture that fails to load both end as null and
            // share one warning.
            auto texture = value.is_string() ? Resources::Load<Texture2D>(value.get<std::string>()) : nullptr;
            if (texture != nullptr) {
                material->SetTexture(key, std::move(texture));
            } else {
                warn("texture \"" + key + "\"");
            }
        }
    }
    if (const auto it = json.find("keywords"); it != json.end() && it->is_array()) {
        for (const auto& keyword : *it) {
            if (keyword.is_string()) {
                // Repeated keywords collapse into one entry; entries that are not strings are
                // ignored silently.
                material->EnableKeyword(keyword.get<std::string>());
            }
        }
    }
    return material;
}

}  // namespace engine
