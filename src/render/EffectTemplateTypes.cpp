/*
 * Makes the effect components known to the template system, so that object templates can create
 * them, fill their fields and link them into the post-effect manager. Register does this through
 * RegisterEffect, which for one effect type registers the component, its field setters and one
 * link setter per set of the manager. Those setters run later, when a template is applied, and
 * find the manager and the effects on the objects they are given. The table of sets ties the link
 * names to the manager's members and is shared by the registration and by the check that an effect
 * is not yet taken.
 */
#include "render/EffectTemplateTypes.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateFields.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Shader.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"
#include "framework/ResourceCache.h"
#include "framework/TemplateLinks.h"
#include "render/CameraPostEffectManager.h"
#include "render/ScreenEffects.h"
#include "render/effects/Firework.h"
#include "render/effects/ScanLines.h"

namespace game {
namespace {

using Json = nlohmann::json;
using Manager = CameraPostEffectManager;

// The text is the first part of a link's name, so it must match what the templates use. A set
// missing from this table could not be filled by a link, and InAnySet would not see its members.
constexpr std::pair<const char*, Manager::EffectSet Manager::*> kSets[] = {
    {"HighEndPostEffectFilmGrainComponents", &Manager::HighEndPostEffectFilmGrainComponents},
    {"LowEndPostEffectFilmGrainComponents", &Manager::LowEndPostEffectFilmGrainComponents},
    {"HighEndPostEffectRetroComponents", &Manager::HighEndPostEffectRetroComponents},
    {"LowEndPostEffectRetroComponents", &Manager::LowEndPostEffectRetroComponents},
    {"HighEndPostEffectGreenMonitorComponents", &Manager::HighEndPostEffectGreenMonitorComponents},
    {"LowEndPostEffectGreenMonitorComponents", &Manager::LowEndPostEffectGreenMonitorComponents},
    {"HighEndPostEffectColorMonitorComponents", &Manager::HighEndPostEffectColorMonitorComponents},
};

// A shader the game ships, known by name: the first template that names it makes it known.
engine::Shader* ShaderNamed(const std::string& name) {
    engine::Shader* shader = engine::Shader::Find(name);
    return shader != nullptr ? shader : engine::Shader::Register(name);
}

// The flag goes through SetEnabled and not straight into a field. A JSON value that is not a
// boolean makes get throw.
template <class T>
std::pair<std::string, engine::TemplateFields::Setter<T>> Enabled() {
    return {"enabled", [](T& effect, const Json& v) { effect.SetEnabled(v.get<bool>()); }};
}

// The template holds the shader's name, which is resolved when the field is set. A value that is
// not a string makes get throw.
template <class T>
std::pair<std::string, engine::TemplateFields::Setter<T>> ShaderField() {
    return {"shader", [](T& effect, const Json& v) { effect.shader = ShaderNamed(v.get<std::string>()); }};
}

// Looks through all seven sets, not just the one being filled, and compares by address, so one
// component ends up in at most one set through the links.
bool InAnySet(const Manager& manager, const engine::ImageEffect* effect) {
    return std::any_of(std::begin(kSets), std::end(kSets), [&](const auto& set) {
        const Manager::EffectSet& members = manager.*(set.second);
        return std::any_of(members.begin(), members.end(),
                           [effect](const engine::Ref<engine::ImageEffect>& m) { return m.Get() == effect; });
    });
}

// Registers seven link names for one effect type, such as
// "LowEndPostEffectRetroComponents.ScanLines". With the five effect types registered below that
// makes 35 setters. T must derive from ImageEffect, since its pointer goes into an EffectSet.
template <class T>
void RegisterSetMember(const char* typeName) {
    for (const auto& [setName, member] : kSets) {
        // The member pointer is copied into the setter, which runs long after this loop has ended.
        TemplateLinks::RegisterSetter(
            "CameraPostEffectManager", std::string(setName) + "." + typeName,
            [member = member](engine::GameObject& holder, engine::GameObject& target) {
                // A holder without a manager makes the link fail with false, and nothing is
                // changed.
                auto* manager = TransformUtils::Component<Manager>(&holder);
                if (manager == nullptr) {
                    return false;
                }
                // Say the target has two ScanLines, A and B. The first link finds A free and takes
                // it, the second passes over A and takes B, and a third finds none left and
                // returns false. The order in which links are applied therefore decides which
                // component lands in which set.
                for (T* effect : target.GetComponents<T>()) {
                    if (!InAnySet(*manager, effect)) {
                        (manager->*member).emplace_back(effect);
                        return true;
                    }
                }
                return false;
            });
    }
}

// The field list is taken by value because the enabled setter, common to all effects, is added to
// it before it is moved into the registry.
template <class T>
void RegisterEffect(const char* typeName, std::vector<std::pair<std::string, engine::TemplateFields::Setter<T>>> fields) {
    engine::RegisterComponentType<T>(typeName);
    fields.push_back(Enabled<T>());
    engine::TemplateFields::Register<T>(typeName, std::move(fields));
    RegisterSetMember<T>(typeName);
}

}  // namespace

void EffectTemplateTypes::Register() {
    // The manager's type stands for the whole registration: it is the first one registered below,
    // so finding it means an earlier call has been here.
    if (engine::ComponentFactory::IsRegistered("CameraPostEffectManager")) {
        return;
    }
    engine::RegisterComponentType<Manager>("CameraPostEffectManager");
    using engine::TemplateFields;
    RegisterEffect<ColorMonitor>("ColorMonitor", {ShaderField<ColorMonitor>(),
                                                  TemplateFields::Field("GreenIntensity", &ColorMonitor::GreenIntensity),
                                                  TemplateFields::Field("BackgroundIntensity", &ColorMonitor::BackgroundIntensity),
                                                  TemplateFields::Field("EffectIntensity", &ColorMonitor::EffectIntensity)});
    RegisterEffect<GreenMonitor>("GreenMonitor", {ShaderField<GreenMonitor>(),
                                                  TemplateFields::Field("GreenIntensity", &GreenMonitor::GreenIntensity),
                                                  TemplateFields::Field("BackgroundIntensity", &GreenMonitor::BackgroundIntensity),
                                                  TemplateFields::Field("EffectIntensity", &GreenMonitor::EffectIntensity)});
    RegisterEffect<ColorOffset>("ColorOffset", {ShaderField<ColorOffset>(),
                                                TemplateFields::Field("VertOffset", &ColorOffset::VertOffset),
                                                TemplateFields::Field("HorizOffset", &ColorOffset::HorizOffset),
                                                TemplateFields::Field("ColorDistance", &ColorOffset::ColorDistance),
                                                TemplateFields::Field("Intensity", &ColorOffset::Intensity)});
    RegisterEffect<ScanLines>("ScanLines", {ShaderField<ScanLines>(),
                                            TemplateFields::Field("LineBlend", &ScanLines::LineBlend),
                                            TemplateFields::Field("VerticalSpeed", &ScanLines::VerticalSpeed),
                                            TemplateFields::Field("VertLineFreq", &ScanLines::VertLineFreq)});
    // The overlay finds its shader by name when it is made, so the shader is known before any
    // template makes one.
    ShaderNamed(ImageOverlay::kShaderName);
    // Unlike the other four effects this one has no shader field, since it looks its shader up
    // itself.
    RegisterEffect<ImageOverlay>(
        "ImageOverlay", {TemplateFields::Field("intensity", &ImageOverlay::intensity),
                         TemplateFields::Field("size", &ImageOverlay::size),
                         {"scanline_texture", [](ImageOverlay& overlay, const Json& v) {
                              const std::string path = v.get<std::string>();
                              overlay.scanline_texture = ResourceCache::Load<engine::Texture2D>(path);
                              // A missing texture is no error: the overlay is left with a null
                              // texture, and the log names the path that was not found.
                              if (overlay.scanline_texture == nullptr) {
                                  GameLog::LogWarning("ImageOverlay: no mask texture at '" + path + "'");
                              }
                          }}});
    // Registered directly and not through RegisterEffect, because a firework is not an ImageEffect
    // and cannot be a member of a set. It therefore has no "enabled" field in templates either.
    engine::RegisterComponentType<Firework>("Firework");
    engine::TemplateFields::Register<Firework>("Firework", {TemplateFields::Field("explodeTime", &Firework::explodeTime),
                                                            TemplateFields::Field("growRate", &Firework::growRate),
                                                            TemplateFields::Field("fadeTime", &Firework::fadeTime)});
}

}  // namespace game
