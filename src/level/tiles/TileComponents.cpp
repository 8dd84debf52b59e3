/*
 * Registers the tile, animator, gem group and portal component types under the names object
 * templates use, and tells TemplateLinks how to fill their object links. A setter receives the
 * object holding the component and the linked target, finds the component on the holder, stores
 * what it needs from the target and answers whether that worked. A gem group's plain spread value
 * goes through TemplateFields instead.
 */
#include "level/tiles/TileComponents.h"

#include "engine/assets/TemplateFields.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "foundation/TransformUtils.h"
#include "framework/TemplateLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/GemSpawner.h"
#include "level/tiles/Portal.h"
#include "level/tiles/Tile.h"

namespace game {
namespace {

// A gem group's data: its spread as a field, its four gems as links to objects of its own.
void RegisterGemSpawner() {
    // A second call stops here, so the field and the link setters are registered once.
    if (engine::ComponentFactory::IsRegistered("GemSpawner")) {
        return;
    }
    engine::RegisterComponentType<GemSpawner>("GemSpawner");
    engine::TemplateFields::Register<GemSpawner>("GemSpawner", {engine::TemplateFields::Field("spread", &GemSpawner::spread)});
    TemplateLinks::RegisterType();
    const std::pair<const char*, engine::Ref<engine::Transform> GemSpawner::*> gems[] = {
        {"gem1", &GemSpawner::gem1}, {"gem2", &GemSpawner::gem2}, {"gem3", &GemSpawner::gem3}, {"gem4", &GemSpawner::gem4}};
    for (const auto& [name, member] : gems) {
        // The lambda copies the member pointer, so it stays valid after this function and its
        // table are gone; one body thus serves gem1 to gem4.
        TemplateLinks::RegisterSetter("GemSpawner", name, [member](engine::GameObject& holder, engine::GameObject& target) {
            auto* spawner = TransformUtils::Component<GemSpawner>(&holder);
            if (spawner == nullptr) {
                return false;
            }
            spawner->*member = target.transform();
            return true;
        });
    }
}

}  // namespace

void RegisterTileComponents() {
    engine::RegisterComponentType<Tile>("Tile");
    engine::RegisterComponentType<TileAnimator>("TileAnimator");
    RegisterGemSpawner();
    // A repeated call returns at this point, so a registration placed below it is skipped once
    // PortalAnim is known.
    if (engine::ComponentFactory::IsRegistered("PortalAnim")) {
        return;
    }
    // The portal's template names its animated part, its clip player and the parts shown only
    // at the end through links to objects of its own.
    engine::RegisterComponentType<PortalAnim>("PortalAnim");
    TemplateLinks::RegisterType();
    TemplateLinks::RegisterSetter("PortalAnim", "AnimTransform", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* portal = TransformUtils::Component<PortalAnim>(&holder);
        if (portal == nullptr) {
            return false;
        }
        portal->AnimTransform = target.transform();
        return true;
    });
    TemplateLinks::RegisterSetter("PortalAnim", "CommonAnim", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* portal = TransformUtils::Component<PortalAnim>(&holder);
        // The link names an object but the field needs its clip player, so a target without an
        // Animation is refused and CommonAnim keeps its value.
        auto* clips = TransformUtils::Component<engine::Animation>(&target);
        if (portal == nullptr || clips == nullptr) {
            return false;
        }
        portal->CommonAnim = clips;
        return true;
    });
    TemplateLinks::RegisterSetter("PortalAnim", "EndTransforms", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* portal = TransformUtils::Component<PortalAnim>(&holder);
        if (portal == nullptr) {
            return false;
        }
        // Appends, so several EndTransforms links build up a list, where the other setters
        // overwrite.
        portal->EndTransforms.emplace_back(target.transform());
        return true;
    });
}

}  // namespace game
