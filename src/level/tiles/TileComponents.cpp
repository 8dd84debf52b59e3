#include "level/tiles/TileComponents.h"

#include "engine/scene/Animation.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "framework/TemplateLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Portal.h"
#include "level/tiles/Tile.h"

namespace game {

void RegisterTileComponents() {
    engine::RegisterComponentType<Tile>("Tile");
    engine::RegisterComponentType<TileAnimator>("TileAnimator");
    if (engine::ComponentFactory::IsRegistered("PortalAnim")) {
        return;
    }
    // The portal's template names its animated part, its clip player and the parts shown only
    // at the end through links to objects of its own.
    engine::RegisterComponentType<PortalAnim>("PortalAnim");
    TemplateLinks::RegisterType();
    TemplateLinks::RegisterSetter("PortalAnim", "AnimTransform", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* portal = holder.GetComponent<PortalAnim>();
        if (portal == nullptr) {
            return false;
        }
        portal->AnimTransform = target.transform();
        return true;
    });
    TemplateLinks::RegisterSetter("PortalAnim", "CommonAnim", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* portal = holder.GetComponent<PortalAnim>();
        auto* clips = target.GetComponent<engine::Animation>();
        if (portal == nullptr || clips == nullptr) {
            return false;
        }
        portal->CommonAnim = clips;
        return true;
    });
    TemplateLinks::RegisterSetter("PortalAnim", "EndTransforms", [](engine::GameObject& holder, engine::GameObject& target) {
        auto* portal = holder.GetComponent<PortalAnim>();
        if (portal == nullptr) {
            return false;
        }
        portal->EndTransforms.emplace_back(target.transform());
        return true;
    });
}

}  // namespace game
