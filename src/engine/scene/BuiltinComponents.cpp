/*
 * Registers the engine's component types in two places under one name: RegisterComponentType takes
 * the type itself, and TemplateFields takes a list that pairs each JSON field name with a setter.
 * Members that can be stored directly use TemplateFields::Field with a member pointer; values that
 * need converting, loading or a method call use a lambda built on the small converters at the top.
 * Ensure guards Register so that it runs once on that path, and Register calls one function per
 * group of types.
 */
#include "engine/scene/BuiltinComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/assets/TemplateValues.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Light.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/scene/Physics.h"
#include "engine/ui/UITools.h"

namespace engine {

namespace {

using Json = nlohmann::json;

using Values = TemplateValues;
// Does not return, so callers can use it as a guard and go on as if the value had the right shape.
[[noreturn]] void Malformed(const Json& value) {
    Values::Malformed(value);
}

// Accepts whole numbers as well as fractions, since the JSON library converts between number
// types; a string or an array makes get throw.
float Number(const Json& value) {
    return value.get<float>();
}

Vector3 ToVector3(const Json& value) {
    return Values::ToVector3(value);
}

Color ToColor(const Json& value) {
    return Values::ToColor(value);
}

// Takes a plain number or a pair: 2 gives a curve built from the single value 2, and [1, 3] one
// built from both values in that order. An array of any other length, such as [1] or [1, 2, 3], is
// malformed.
MinMaxCurve ToCurve(const Json& value) {
    if (value.is_array()) {
        if (value.size() != 2) {
            Malformed(value);
        }
        return {value[0].get<float>(), value[1].get<float>()};
    }
    return {Number(value)};
}

template <class E>
E ToEnum(const Json& value) {
    return Values::ToEnum<E>(value);
}

// A path that finds nothing is not an error: it logs a warning and returns null, and the setters
// below store that null like any other result. A value that is not a string throws from get
// instead.
std::shared_ptr<Material> LoadMaterial(const Json& value) {
    auto material = Resources::Load<Material>(value.get<std::string>());
    if (material == nullptr) {
        Debug::LogWarning("Object template: no material at \"" + value.get<std::string>() + "\"");
    }
    return material;
}

// The fields shared by all renderer types. It is a template because a Setter<T> takes the exact
// component type, so the same list has to be built anew for each renderer class.
template <class T>
std::vector<std::pair<std::string, TemplateFields::Setter<T>>> RendererFields() {
    return {
        {"enabled", [](T& r, const Json& v) { r.SetEnabled(v.get<bool>()); }},
        {"material", [](T& r, const Json& v) { r.SetSharedMaterial(LoadMaterial(v)); }},
        {"materials",
         [](T& r, const Json& v) {
             std::vector<std::shared_ptr<Material>> slots;
             // The comma expression lets Malformed stand in a branch of the conditional: both
             // branches then have type const Json&, so the array is walked in place without a
             // copy. The second v is never reached.
             for (const Json& path : v.is_array() ? v : (Malformed(v), v)) {
                 // A path that fails to load still takes up a slot, as null, so the materials
                 // after it keep their index.
                 slots.push_back(LoadMaterial(path));
             }
             r.SetSharedMaterials(std::move(slots));
         }},
        {"bounds",
         [](T& r, const Json& v) {
             // "center" may be left out and is then zero, but "size" is required, since at throws
             // when the key is missing. The Bounds constructor halves the full size: [2, 4, 6] is
             // stored as extents of 1, 2 and 3.
             r.localBounds = Bounds(v.contains("center") ? ToVector3(v.at("center")) : Vector3::zero(),
                                    ToVector3(v.at("size")));
         }},
        {"sortingOrder", [](T& r, const Json& v) { r.sortingOrder = v.get<int32_t>(); }},
    };
}

// Registers one renderer type with the shared fields followed by its own. extra is taken by value
// so that its entries can be moved into the final list; types with nothing to add leave it empty.
template <class T>
void RegisterRenderer(const std::string& typeName,
                      std::vector<std::pair<std::string, TemplateFields::Setter<T>>> extra = {}) {
    RegisterComponentType<T>(typeName);
    auto fields = RendererFields<T>();
    for (auto& field : extra) {
        fields.push_back(std::move(field));
    }
    TemplateFields::Register<T>(typeName, std::move(fields));
}

// "clips" adds the clips and "wrapMode" then sets the mode for the whole component. That order
// matters: the "wrapMode" setter can only preserve the modes of clips that are already there.
void RegisterAnimation() {
    RegisterComponentType<Animation>("Animation");
    TemplateFields::Register<Animation>(
        "Animation",
        {TemplateFields::Field("clip", &Animation::clip),
         TemplateFields::Field("playAutomatically", &Animation::playAutomatically),
         {"wrapMode",
          [](Animation& a, const Json& v) {
              // Fields arrive in name order, after "clips": a clip's own mode stays.
              std::vector<WrapMode> own;
              // The modes are collected before SetWrapMode and put back after it, because the call
              // may change the clips' states. With a component mode of "Loop", a clip that came
              // with a different mode gets it back, while a clip at Default keeps whatever
              // SetWrapMode left on it.
              for (int32_t i = 0; i < a.GetClipCount(); ++i) {
                  own.push_back(a.GetStateAt(i)->wrapMode);
              }
              a.SetWrapMode(ToEnum<WrapMode>(v));
              for (int32_t i = 0; i < a.GetClipCount(); ++i) {
                  // Default serves as the mark for a clip without a mode of its own, so a template
                  // that spells out "Default" for a clip gets the same result as one that omits
                  // the key.
                  if (own[static_cast<size_t>(i)] != WrapMode::Default) {
                      a.GetStateAt(i)->wrapMode = own[static_cast<size_t>(i)];
                  }
              }
          }},
         {"clips", [](Animation& a, const Json& v) {
              if (!v.is_array()) {
                  Malformed(v);
              }
              for (const Json& entry : v) {
                  // Only "wrapMode" is optional in an entry. A missing "name" or "length" throws
                  // from at, and entries before the bad one have already been added by then.
                  const WrapMode mode =
                      entry.contains("wrapMode") ? ToEnum<WrapMode>(entry.at("wrapMode")) : WrapMode::Default;
                  a.AddClip(entry.at("name").get<std::string>(), Number(entry.at("length")), mode);
              }
          }}});
}

void RegisterAudioSource() {
    RegisterComponentType<AudioSource>("AudioSource");
    TemplateFields::Register<AudioSource>(
        "AudioSource",
        {{"clip",
          [](AudioSource& s, const Json& v) {
              // The result is assigned even when it is null, which replaces any clip set before.
              // Such a source still counts its Play calls but does not start playing.
              s.clip = Resources::Load<AudioClip>(v.get<std::string>());
              if (s.clip == nullptr) {
                  Debug::LogWarning("Object template: no audio clip at \"" + v.get<std::string>() + "\"");
              }
          }},
         TemplateFields::Field("volume", &AudioSource::volume),
         TemplateFields::Field("pitch", &AudioSource::pitch),
         TemplateFields::Field("panStereo", &AudioSource::panStereo),
         TemplateFields::Field("loop", &AudioSource::loop),
         TemplateFields::Field("mute", &AudioSource::mute),
         TemplateFields::Field("playOnAwake", &AudioSource::playOnAwake)});
}

// The ParticleSystem settings sit behind main() and emission(), out of reach of a member pointer,
// so each one has its own lambda. The older-style emitter and animator keep theirs as direct
// members and mostly use Field.
void RegisterParticles() {
    using P = ParticleSystem;
    RegisterComponentType<P>("ParticleSystem");
    TemplateFields::Register<P>(
        "ParticleSystem",
        {{"duration", [](P& p, const Json& v) { p.main().duration = Number(v); }},
         {"loop", [](P& p, const Json& v) { p.main().loop = v.get<bool>(); }},
         {"startDelay", [](P& p, const Json& v) { p.main().startDelay = ToCurve(v); }},
         {"startLifetime", [](P& p, const Json& v) { p.main().startLifetime = ToCurve(v); }},
         {"startSpeed", [](P& p, const Json& v) { p.main().startSpeed = ToCurve(v); }},
         {"startSize", [](P& p, const Json& v) { p.main().startSize = ToCurve(v); }},
         {"startColor", [](P& p, const Json& v) { p.main().startColor = ToColor(v); }},
         {"maxParticles", [](P& p, const Json& v) { p.main().maxParticles = v.get<int32_t>(); }},
         {"simulationSpeed", [](P& p, const Json& v) { p.main().simulationSpeed = Number(v); }},
         {"playOnAwake", [](P& p, const Json& v) { p.main().playOnAwake = v.get<bool>(); }},
         {"emission", [](P& p, const Json& v) { p.emission().enabled = v.get<bool>(); }},
         {"rateOverTime", [](P& p, const Json& v) { p.emission().rateOverTime = ToCurve(v); }}});

    RegisterComponentType<ParticleEmitter>("ParticleEmitter");
    TemplateFields::Register<ParticleEmitter>(
        "ParticleEmitter", {TemplateFields::Field("emit", &ParticleEmitter::emit),
                            TemplateFields::Field("minEnergy", &ParticleEmitter::minEnergy),
                            TemplateFields::Field("maxEnergy", &ParticleEmitter::maxEnergy),
                            TemplateFields::Field("minEmission", &ParticleEmitter::minEmission),
                            TemplateFields::Field("maxEmission", &ParticleEmitter::maxEmission)});
    RegisterComponentType<ParticleAnimator>("ParticleAnimator");
    TemplateFields::Register<ParticleAnimator>(
        "ParticleAnimator",
        {{"force", [](ParticleAnimator& a, const Json& v) { a.force = ToVector3(v); }},
         {"rndForce", [](ParticleAnimator& a, const Json& v) { a.rndForce = ToVector3(v); }},
         TemplateFields::Field("damping", &ParticleAnimator::damping),
         TemplateFields::Field("autodestruct", &ParticleAnimator::autodestruct)});
}

// The mesh renderers take just the shared fields. The trail and line renderers pass extra ones,
// whose names must not repeat a shared name such as "bounds" or "enabled".
void RegisterRenderers() {
    RegisterRenderer<MeshRenderer>("MeshRenderer");
    RegisterRenderer<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RegisterRenderer<TrailRenderer>("TrailRenderer",
                                    {TemplateFields::Field("time", &TrailRenderer::time),
                                     TemplateFields::Field("startWidth", &TrailRenderer::startWidth),
                                     TemplateFields::Field("endWidth", &TrailRenderer::endWidth),
                                     TemplateFields::Field("emitting", &TrailRenderer::emitting)});
    RegisterRenderer<LineRenderer>("LineRenderer",
                                   {{"positions",
                                     [](LineRenderer& l, const Json& v) {
                                         // The points are gathered first and handed over in one
                                         // call, so a malformed entry partway through leaves the
                                         // line's current positions as they were.
                                         std::vector<Vector3> points;
                                         for (const Json& p : v.is_array() ? v : (Malformed(v), v)) {
                                             points.push_back(ToVector3(p));
                                         }
                                         l.SetPositions(points);
                                     }},
                                    TemplateFields::Field("startWidth", &LineRenderer::startWidth),
                                    TemplateFields::Field("endWidth", &LineRenderer::endWidth),
                                    TemplateFields::Field("useWorldSpace", &LineRenderer::useWorldSpace),
                                    TemplateFields::Field("loop", &LineRenderer::loop)});
}

// Colours and enums need a lambda for conversion; the numeric and boolean settings are written
// straight to their members. Names given for "clearFlags" are turned into CameraClearFlags by
// ToEnum.
void RegisterCameraAndLight() {
    RegisterComponentType<Camera>("Camera");
    TemplateFields::Register<Camera>(
        "Camera",
        {TemplateFields::Field("fieldOfView", &Camera::fieldOfView),
         TemplateFields::Field("nearClipPlane", &Camera::nearClipPlane),
         TemplateFields::Field("farClipPlane", &Camera::farClipPlane),
         TemplateFields::Field("orthographic", &Camera::orthographic),
         TemplateFields::Field("orthographicSize", &Camera::orthographicSize),
         TemplateFields::Field("depth", &Camera::depth),
         TemplateFields::Field("cullingMask", &Camera::cullingMask),
         {"backgroundColor", [](Camera& c, const Json& v) { c.backgroundColor = ToColor(v); }},
         {"clearFlags", [](Camera& c, const Json& v) { c.clearFlags = ToEnum<CameraClearFlags>(v); }}});
    RegisterComponentType<Light>("Light");
    TemplateFields::Register<Light>("Light",
                                    {{"type", [](Light& l, const Json& v) { l.type = ToEnum<LightType>(v); }},
                                     {"color", [](Light& l, const Json& v) { l.color = ToColor(v); }},
                                     TemplateFields::Field("intensity", &Light::intensity),
                                     TemplateFields::Field("range", &Light::range),
                                     TemplateFields::Field("spotAngle", &Light::spotAngle)});
}

void RegisterTextMesh() {
    RegisterComponentType<TextMesh>("TextMesh");
    TemplateFields::Register<TextMesh>("TextMesh",
                                       {TemplateFields::Field("text", &TextMesh::text),
                                        {"color", [](TextMesh& t, const Json& v) { t.color = ToColor(v); }},
                                        TemplateFields::Field("characterSize", &TextMesh::characterSize),
                                        TemplateFields::Field("fontSize", &TextMesh::fontSize)});
}

}  // namespace

// Does not look at or change the flag in Ensure, so it can be called directly to fill the
// registries again after they were cleared. Ensure would do nothing at that point, because its
// flag stays set for the life of the process.
void BuiltinComponents::Register() {
    RegisterAnimation();
    RegisterAudioSource();
    RegisterParticles();
    RegisterRenderers();
    RegisterCameraAndLight();
    RegisterTextMesh();
    RegisterComponentType<BoxCollider>("BoxCollider");
    TemplateFields::Register<BoxCollider>("BoxCollider",
                                          {{"center", [](BoxCollider& b, const Json& v) { b.center = ToVector3(v); }},
                                           {"size", [](BoxCollider& b, const Json& v) { b.size = ToVector3(v); }}});
    UITools::RegisterComponents();
}

// A nested call made while Register is running sees the flag already set and returns at once,
// instead of recursing. Such a caller may therefore find only the types registered up to that
// moment.
void BuiltinComponents::Ensure() {
    static bool done = false;
    if (!done) {
        done = true;  // first, so that the registries may call back in while it runs
        Register();
    }
}

}  // namespace engine
