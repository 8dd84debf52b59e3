/*
 * Sets one hook, which casts the given integer unchecked to the popup's enum and stores it in a
 * static field.
 */
#include "startup/LevelPagesWiring.h"

#include "pages/levels/TicketsUseUpViewModule.h"
#include "pages/result/ResultNeighbours.h"

namespace game {

void InstallLevelPagesWiring() {
    ResultNeighbours::SetTicketsOpenState = [](int32_t state) {
        TicketsUseUpViewModule::m_openState = static_cast<TicketsUseUpViewModule::EOpenState>(state);
    };
}

}  // namespace game
