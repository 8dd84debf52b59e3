/*
 * Fills a world card in the 3D scene from values handed in by its caller. Configure sets
 * everything except the picture, which SetTexture puts on the card separately. Two flags steer it:
 * a locked card gets the padlock and a partial overlay instead of a percent text, and an infinite
 * one shows the infinity sign instead of the gems. Text appears twice, in a mesh and its outline,
 * and both must get the same string. Materials are reached through OwnMaterial, so a part without
 * a renderer or material is passed over.
 */
#include "pages/home/WorldDisplay.h"

#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "foundation/TransformUtils.h"
#include "pages/home/WorldSelectPanel.h"

namespace game {

namespace {

void SetLocalX(engine::Transform* transform, float x) {
    TransformUtils::SetX(TransformUtils::Subject(transform), x, true);  // nothing for no transform
}

// The renderer's own material copy; none for a renderer without a material slot.
engine::Material* OwnMaterial(engine::Renderer* renderer) {
    return renderer == nullptr ? nullptr : renderer->material().get();
}

engine::Transform* TransformOf(engine::Component* component) {
    return component == nullptr ? nullptr : component->transform();
}

}  // namespace

void WorldDisplay::Configure(const std::string& worldName, engine::Color /*colour1*/, engine::Color percentColor,
                             engine::Color /*colour3*/, engine::Color gemsColor, engine::Color /*colour5*/,
                             int32_t percent, int32_t gems, int32_t /*count3*/, bool locked, bool infinite) {
    // The percent and gem text meshes are used without a test, so they have to be assigned before
    // this call.
    worldPercent->color = percentColor;
    std::string upper = worldName;
    for (char& c : upper) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold. The name "abc" leads to the title WorldTitleABC.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    LoadTitle("WorldTitle" + upper);
    // Stays empty for a locked card, which blanks any percent left from an earlier call; an open,
    // finite card at 45 gets "45%".
    std::string percentText;
    if (locked) {
        TransformUtils::Show(padlock);
        SetOverlay(kLockedOverlay);
    } else {
        TransformUtils::Hide(padlock);
        SetOverlay(0.0f);
        percentText = infinite ? std::string() : std::to_string(percent) + "%";
    }
    worldPercent->text = percentText;
    worldPercentOutline->text = percentText;
    if (infinite) {
        TransformUtils::Show(infinity);
        if (engine::Material* material = OwnMaterial(infinity.Get())) {
            material->SetColor("_ColorR", percentColor);
        }
        TransformUtils::Hide(worldGemsGroup);
    } else {
        TransformUtils::Hide(infinity);
        if (engine::Material* material = OwnMaterial(worldGemsIcon.Get())) {
            material->SetColor(gemsColor);
        }
        worldGems->color = gemsColor;
        worldGemsTotal->color = gemsColor;
        worldGems->text = std::to_string(gems);
        worldGemsOutline->text = std::to_string(gems);
        // Two-digit counts need more room, so the total moves right and the icon left. With 9 gems
        // they sit at 0.34 and -0.93, with 10 at 0.664 and -1.242.
        SetLocalX(TransformOf(worldGemsTotal.Get()), gems <= 9 ? 0.34f : 0.664f);
        SetLocalX(TransformOf(worldGemsIcon.Get()), gems <= 9 ? -0.93f : -1.242f);
    }
    // Only the exact text "8" marks the world; "08" does not.
    const bool marked = worldName == std::to_string(kMarkedWorld) && !HasEnteredWorld(kMarkedWorld);
    // The marker is switched both ways on each call, so a card reused for another world does not
    // keep it.
    if (engine::Transform* marker = worldNewQuad.Get()) {
        marker->gameObject()->SetActive(marked);
        if (marked) {
            TransformUtils::Show(marker);
        } else {
            TransformUtils::Hide(marker);
        }
    }
}

void WorldDisplay::LoadTitle(const std::string& path) {
    engine::Transform* quad = worldTitleQuad.Get();
    auto* renderer = TransformUtils::Component<engine::Renderer>(quad);
    if (engine::Material* material = OwnMaterial(renderer)) {
        material->SetMainTexture(engine::Resources::Load<engine::Texture2D>(path));
    }
}

void WorldDisplay::SetOverlay(float amount) {
    // The overlay amount is a property of the card's own renderer; 0 is used for an open world and
    // kLockedOverlay for a locked one.
    if (engine::Material* material = OwnMaterial(TransformUtils::Component<engine::Renderer>(gameObject()))) {
        material->SetFloat(kOverlayProperty, amount);
    }
}

// Goes to the same material as the overlay amount, but touches the main texture alone, so it can
// be called before or after Configure.
void WorldDisplay::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (engine::Material* material = OwnMaterial(TransformUtils::Component<engine::Renderer>(gameObject()))) {
        material->SetMainTexture(std::move(texture));
    }
}

bool WorldDisplay::HasEnteredWorld(int32_t world) { return WorldSelectPanel::HasEnteredLevel(world); }

}  // namespace game
