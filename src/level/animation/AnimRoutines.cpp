/*
 * Keeps one function pointer per AnimRoutine in a table indexed by the enum value, and sends each
 * animation step through it. The table is built at compile time: it starts out full of the
 * placeholder, then the families write their own entries over it. Run calls whatever the table
 * holds at that moment, so a routine swapped in by a test takes effect on the next step.
 */
#include "level/animation/AnimRoutines.h"

#include <array>

#include "level/animation/HazardSlots.h"
#include "level/animation/JumpRoutines.h"
#include "level/animation/MoverRoutines.h"
#include "level/animation/PickupRoutines.h"
#include "level/animation/RiserRoutines.h"

namespace game {

namespace {

constexpr size_t kSlotCount = static_cast<size_t>(AnimRoutine::Count);

// Each family fills its own slots here when it is built.
constexpr std::array<AnimRoutines::Fn, kSlotCount> MakeSlots() {
    std::array<AnimRoutines::Fn, kSlotCount> slots{};
    // Must come before the entries below, since it overwrites the whole array. It also leaves no
    // slot null, so Run can call without a check.
    slots.fill(&AnimRoutines::Placeholder);
    slots[static_cast<size_t>(AnimRoutine::Nothing)] = &AnimRoutines::DoNothing;
    FillHazardSlots(slots);
    slots[static_cast<size_t>(AnimRoutine::StepSlider)] = &RiserRoutines::StepSlider;
    slots[static_cast<size_t>(AnimRoutine::AnimateRiser)] = &RiserRoutines::AnimateRiser;
    slots[static_cast<size_t>(AnimRoutine::AnimateJump)] = &JumpRoutines::AnimateJump;
    slots[static_cast<size_t>(AnimRoutine::AnimateMoveJumpLeft)] = &JumpRoutines::AnimateMoveJumpLeft;
    slots[static_cast<size_t>(AnimRoutine::AnimateMoveJumpRight)] = &JumpRoutines::AnimateMoveJumpRight;
    slots[static_cast<size_t>(AnimRoutine::AnimatePickup)] = &PickupRoutines::AnimatePickup;
    slots[static_cast<size_t>(AnimRoutine::AnimateStar)] = &PickupRoutines::AnimateStar;
    slots[static_cast<size_t>(AnimRoutine::AnimateCollect)] = &PickupRoutines::AnimateCollect;
    slots[static_cast<size_t>(AnimRoutine::AnimateMover)] = &MoverRoutines::AnimateMover;
    slots[static_cast<size_t>(AnimRoutine::AnimateFaller)] = &MoverRoutines::AnimateFaller;
    return slots;
}

// constinit has the table ready before any dynamic initialization, yet leaves it writable for
// SwapSlotForTests.
constinit std::array<AnimRoutines::Fn, kSlotCount> kSlots = MakeSlots();

}  // namespace

// The index is not checked: routine must be below Count.
void AnimRoutines::Run(AnimRoutine routine, int32_t rowIndex, int32_t entryIndex, Tile& tile,
                       const AnimArgs& args) {
    kSlots[static_cast<size_t>(routine)](rowIndex, entryIndex, tile, args);
}

AnimRoutines::Fn AnimRoutines::Slot(AnimRoutine routine) {
    auto i = static_cast<size_t>(routine);
    return i < kSlotCount ? kSlots[i] : nullptr;
}

// The swap lasts until another call, so a test passes the returned pointer back to restore the
// slot.
AnimRoutines::Fn AnimRoutines::SwapSlotForTests(AnimRoutine routine, Fn fn) {
    auto i = static_cast<size_t>(routine);
    Fn old = kSlots[i];
    kSlots[i] = fn;
    return old;
}

bool AnimRoutines::IsBuilt(AnimRoutine routine) {
    return Slot(routine) != &Placeholder;
}

// Decided by the enum value alone, so swapping a slot does not change the answer.
bool AnimRoutines::NeedsClipPlayer(AnimRoutine routine) {
    switch (routine) {
        case AnimRoutine::AnimateClipWindow:
        case AnimRoutine::AnimateNamedClipWindow:
        case AnimRoutine::AnimateLateClipWindow:
        case AnimRoutine::AnimateClipWindowFreeze:
        case AnimRoutine::AnimatorPlayShakeCamerastatic:
        case AnimRoutine::AnimateParticleClipWindow:
            return true;
        default:
            return false;
    }
}

void AnimRoutines::Placeholder(int32_t, int32_t, Tile&, const AnimArgs&) {
    placeholderSteps += 1;
}

// Separate from Placeholder so that Nothing counts as built and its steps stay out of
// placeholderSteps.
void AnimRoutines::DoNothing(int32_t, int32_t, Tile&, const AnimArgs&) {}

}  // namespace game
