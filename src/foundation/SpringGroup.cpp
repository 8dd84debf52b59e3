/*
 * Builds the springs of a group from a flat parameter list and fans each group call out to the
 * members. Every access goes through Member, which picks the list that isAdvanced names, while the
 * loops run up to count; BuildMembers sets these together, and they must stay in step. Queries
 * fold the member answers: the group moves while any spring moves, and is at its start when all
 * are.
 */
#include "foundation/SpringGroup.h"

#include <functional>

#include "engine/runtime/Format.h"
#include "foundation/MathUtils.h"

namespace game {

namespace {
std::string Join(int32_t count, const std::function<std::string(int32_t)>& text) {
    std::string joined;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) {
            joined += ", ";
        }
        joined += text(i);
    }
    return joined;
}
}  // namespace

// A second call discards the earlier springs, so references obtained from Member before it are
// left dangling.
void SpringUtils::SpringGroup::BuildMembers(int32_t memberCount, std::string groupName, bool advanced,
                                            const std::vector<float>& parameters) {
    count = memberCount;
    name = std::move(groupName);
    isAdvanced = advanced;
    springs.clear();
    advancedSprings.clear();
    // The table is read as [member][setting], with settings 0 to 3 being tension, start, friction
    // and margin, the order in which both spring constructors take them.
    auto indices = MathUtils::ToParamsIndices(static_cast<int32_t>(parameters.size()), memberCount, 4);
    auto at = [&](int32_t i, int32_t setting) {
        size_t index = static_cast<size_t>(indices[static_cast<size_t>(i)][static_cast<size_t>(setting)]);
        // A position past the end reads as 0. A negative one does too, since the cast to size_t
        // makes it huge.
        return index < parameters.size() ? parameters[index] : 0.0f;
    };
    for (int32_t i = 0; i < memberCount; ++i) {
        if (advanced) {
            advancedSprings.push_back(
                std::make_unique<SpringAdvanced>(at(i, 0), at(i, 1), at(i, 2), at(i, 3)));
        } else {
            springs.push_back(std::make_unique<Spring>(at(i, 0), at(i, 1), at(i, 2), at(i, 3)));
        }
    }
}

// An index outside the list throws std::out_of_range from at(), and so does a negative one after
// the cast.
SpringUtils::Spring& SpringUtils::SpringGroup::Member(int32_t i) {
    if (isAdvanced) {
        return *advancedSprings.at(static_cast<size_t>(i));
    }
    return *springs.at(static_cast<size_t>(i));
}

const SpringUtils::Spring& SpringUtils::SpringGroup::Member(int32_t i) const {
    if (isAdvanced) {
        return *advancedSprings.at(static_cast<size_t>(i));
    }
    return *springs.at(static_cast<size_t>(i));
}

// The target goes first because Advance returns at once on a settled spring, and it is a changed
// target that wakes it.
void SpringUtils::SpringGroup::SetMemberTargetAndAdvance(int32_t i, float t) {
    Member(i).SetTarget(t);
    Member(i).Advance();
}

std::string SpringUtils::SpringGroup::MemberTargetText(int32_t i) const {
    return engine::ToString(Member(i).Target, NumberPattern);
}

std::string SpringUtils::SpringGroup::MemberValueText(int32_t i) const {
    return engine::ToString(Member(i).Value, NumberPattern);
}

void SpringUtils::SpringGroup::Advance() {
    for (int32_t i = 0; i < count; ++i) {
        Member(i).Advance();
    }
}

void SpringUtils::SpringGroup::SetTarget(float t) {
    for (int32_t i = 0; i < count; ++i) {
        SetMemberTarget(i, t);
    }
}

// Each member jumps to the value and settles, so IsMoving is false straight afterwards.
void SpringUtils::SpringGroup::SetImmediately(float v) {
    for (int32_t i = 0; i < count; ++i) {
        SetMemberImmediately(i, v);
    }
}

void SpringUtils::SpringGroup::SetTargetAndAdvance(float t) {
    for (int32_t i = 0; i < count; ++i) {
        SetMemberTargetAndAdvance(i, t);
    }
}

void SpringUtils::SpringGroup::SetMargin(float m) {
    for (int32_t i = 0; i < count; ++i) {
        SetMemberMargin(i, m);
    }
}

void SpringUtils::SpringGroup::SetTension(float t) {
    for (int32_t i = 0; i < count; ++i) {
        // SetMemberTension is virtual, so an override in a subclass also takes effect for the
        // whole group.
        SetMemberTension(i, t);
    }
}

bool SpringUtils::SpringGroup::IsMoving() const {
    for (int32_t i = 0; i < count; ++i) {
        if (MemberIsMoving(i)) {
            return true;
        }
    }
    return false;
}

bool SpringUtils::SpringGroup::IsSettled() const {
    return !IsMoving();
}

// A group without members counts as at its start, and also as settled, because neither loop finds
// a spring that says otherwise.
bool SpringUtils::SpringGroup::IsAtStart() const {
    for (int32_t i = 0; i < count; ++i) {
        if (!MemberIsAtStart(i)) {
            return false;
        }
    }
    return true;
}

bool SpringUtils::SpringGroup::IsNotAtStart() const {
    return !IsAtStart();
}

std::string SpringUtils::SpringGroup::Describe(int detail) const {
    std::string text = engine::Format("Elastic {0} - TargetValues ({1})", name,
                                      Join(count, [this](int32_t i) { return MemberTargetText(i); }));
    // Current values are listed just while something moves; a settled spring's value equals its
    // target, which is already in the text.
    if (IsMoving()) {
        text = engine::Format("{0}, SmooothValues ({1})", text,
                              Join(count, [this](int32_t i) { return MemberValueText(i); }));
    }
    if (detail == 1) {
        text = engine::Format("{0}, Attributes ({1})", text,
                              Join(count, [this](int32_t i) { return DescribeMemberTension(i); }));
    }
    return text;
}

}  // namespace game
