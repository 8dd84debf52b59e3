/*
 * Drives several springs as one and exposes them as a vector. The base class owns the members and
 * offers access by index; the Group template loops over the axes and hands each component to one
 * of those index-based methods; the concrete classes fix the member count and vector type, and
 * macros give them constructors and per-axis names. The number of constructor arguments is checked
 * at compile time, after which BuildMembers creates the springs. Setting a target moves nothing by
 * itself: values glide through the Advance forms.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math3D.h"
#include "foundation/SpringUtils.h"
#include "foundation/Vector5.h"

namespace game {

// Springs that move together, one per member; built from a flat parameter list laid out
// setting by setting (tension, start, friction, margin): the first s settings one value per
// member, the rest one value shared by all.
class SpringUtils::SpringGroup {
public:
    virtual ~SpringGroup() = default;
    // Each spring belongs to one group. Declaring the copy operations deleted also suppresses the
    // implicit moves, so a group cannot be handed over by value.
    SpringGroup(const SpringGroup&) = delete;
    SpringGroup& operator=(const SpringGroup&) = delete;

    // Has to run before any member is addressed; until then count is 0 and both lists are empty,
    // so group loops do nothing and Member throws.
    void BuildMembers(int32_t memberCount, std::string groupName, bool advanced,
                      const std::vector<float>& parameters);

    float MemberTarget(int32_t i) const { return Member(i).Target; }
    float MemberValue(int32_t i) const { return Member(i).Value; }
    bool MemberIsMoving(int32_t i) const { return !Member(i).IsSettled; }
    bool MemberIsSettled(int32_t i) const { return Member(i).IsSettled; }
    bool MemberIsAtStart(int32_t i) const { return Member(i).IsAtStart; }
    bool MemberIsNotAtStart(int32_t i) const { return !Member(i).IsAtStart; }
    void SetMemberTarget(int32_t i, float t) { Member(i).SetTarget(t); }
    void SetMemberImmediately(int32_t i, float v) { Member(i).SetImmediately(v); }
    void SetMemberTargetAndAdvance(int32_t i, float t);
    void SetMemberMargin(int32_t i, float m) { Member(i).SetMargin(m); }
    virtual void SetMemberTension(int32_t i, float t) { Member(i).SetTension(t); }
    std::string DescribeMemberTension(int32_t i) const { return Member(i).DescribeTension(); }
    std::string MemberTargetText(int32_t i) const;
    std::string MemberValueText(int32_t i) const;

    void Advance();
    void SetTarget(float t);
    void SetImmediately(float v);
    void SetTargetAndAdvance(float t);
    void SetMargin(float m);
    virtual void SetTension(float t);
    bool IsMoving() const;
    bool IsSettled() const;
    bool IsAtStart() const;
    bool IsNotAtStart() const;
    virtual std::string Describe(int detail) const;
    virtual std::string ToString() const { return Describe(1); }

    // Kept equal to the size of the list in use. Raising it alone would make the loops ask for a
    // spring that is not there.
    int32_t count = 0;
    std::string name;
    bool isAdvanced = false;

protected:
    SpringGroup() = default;
    Spring& Member(int32_t i);
    const Spring& Member(int32_t i) const;

    // Just one of the two lists is filled, chosen by isAdvanced. Holding pointers keeps a spring's
    // address fixed while its list grows.
    std::vector<std::unique_ptr<Spring>> springs;
    std::vector<std::unique_ptr<SpringAdvanced>> advancedSprings;
};

namespace springgroup {

// Maps a member index to a vector component in the order x, y, z, w, v, u, so 4 is v and 5 is u.
// It returns a reference, which lets the same function read and write. An index the type has no
// component for falls back to x, so callers must keep it below the member count.
template <class V>
float& Axis(V& vector, int32_t axis) {
    switch (axis) {
        case 0:
            return vector.x;
        case 1:
            return vector.y;
        default:
            break;
    }
    // The check depends on V, so for a type without z the branch is dropped and not compiled;
    // without it Vector2 would fail to build. The later checks work likewise.
    if constexpr (requires { vector.z; }) {
        if (axis == 2) {
            return vector.z;
        }
    }
    if constexpr (requires { vector.w; }) {
        if (axis == 3) {
            return vector.w;
        }
    }
    if constexpr (requires { vector.v; }) {
        if (axis == 4) {
            return vector.v;
        }
    }
    if constexpr (requires { vector.u; }) {
        if (axis == 5) {
            return vector.u;
        }
    }
    return vector.x;
}

// The vector forms shared by the concrete groups of N members over the vector type V.
template <int32_t N, class V>
class Group : public SpringUtils::SpringGroup {
public:
    static constexpr int32_t MemberCount = N;

    V Targets() const { return Collect(&SpringGroup::MemberTarget); }
    V Values() const { return Collect(&SpringGroup::MemberValue); }
    void SetTargets(V values) { Apply(values, &SpringGroup::SetMemberTarget); }
    void SetValuesImmediately(V values) { Apply(values, &SpringGroup::SetMemberImmediately); }
    void SetTargetsAndAdvance(V values) { Apply(values, &SpringGroup::SetMemberTargetAndAdvance); }
    void SetMargins(V values) { Apply(values, &SpringGroup::SetMemberMargin); }
    void SetTensions(V values) { ApplyTension(values); }
    // Takes exactly N loose numbers. The cast lets ints and doubles be mixed in one call, and the
    // result is packed into a V for the vector form.
    template <class... F>
    requires(sizeof...(F) == N) void SetTargets(F... values) { SetTargets(V(static_cast<float>(values)...)); }
    template <class... F>
    requires(sizeof...(F) == N) void SetValuesImmediately(F... values) {
        SetValuesImmediately(V(static_cast<float>(values)...));
    }
    template <class... F>
    requires(sizeof...(F) == N) void SetTargetsAndAdvance(F... values) {
        SetTargetsAndAdvance(V(static_cast<float>(values)...));
    }
    template <class... F>
    requires(sizeof...(F) == N) void SetMargins(F... values) { SetMargins(V(static_cast<float>(values)...)); }
    template <class... F>
    requires(sizeof...(F) == N) void SetTensions(F... values) {
        SetTensions(V(static_cast<float>(values)...));
    }

protected:
    // List lengths of the five constructors: s settings per member, s = 4 down to 0.
    static constexpr bool IsListLength(int32_t length) {
        // For N = 3 the accepted lengths are 4, 6, 8, 10 and 12: s = 1 gives 1 * 3 + 3 = 6, one
        // value per member for the first setting and three shared ones.
        for (int32_t s = 0; s <= 4; ++s) {
            if (length == s * N + (4 - s)) {
                return true;
            }
        }
        return false;
    }

    // Passes false for advanced, so groups made here hold plain Spring members.
    Group(const char* groupName, std::vector<float> parameters) {
        BuildMembers(N, groupName, false, parameters);
    }

private:
    V Collect(float (SpringGroup::*read)(int32_t) const) const {
        V result{};
        for (int32_t i = 0; i < N; ++i) {
            Axis(result, i) = (this->*read)(i);
        }
        return result;
    }
    // The vector is taken by value because Axis returns a mutable float reference, which a const
    // vector could not supply.
    void Apply(V values, void (SpringGroup::*write)(int32_t, float)) {
        for (int32_t i = 0; i < N; ++i) {
            (this->*write)(i, Axis(values, i));
        }
    }
    void ApplyTension(V values) {
        for (int32_t i = 0; i < N; ++i) {
            SetMemberTension(i, Axis(values, i));
        }
    }
};

}  // namespace springgroup

// Generates the named accessors for one axis, so X with index 0 yields TargetX, SetTargetX and the
// rest. The index must be below the group's member count: a larger one compiles but throws when
// used.
#define GAME_SPRING_AXIS(Axis, index)         \
    float Target##Axis() const {              \
        return MemberTarget(index);           \
    }                                         \
    float Value##Axis() const {               \
        return MemberValue(index);            \
    }                                         \
    bool IsMoving##Axis() const {             \
        return MemberIsMoving(index);         \
    }                                         \
    bool IsAtStart##Axis() const {            \
        return MemberIsAtStart(index);        \
    }                                         \
    bool IsNotAtStart##Axis() const {         \
        return MemberIsNotAtStart(index);     \
    }                                         \
    void SetTarget##Axis(float t) {           \
        SetMemberTarget(index, t);            \
    }                                         \
    void SetImmediately##Axis(float v) {      \
        SetMemberImmediately(index, v);       \
    }                                         \
    void SetTargetAndAdvance##Axis(float t) { \
        SetMemberTargetAndAdvance(index, t);  \
    }                                         \
    void SetMargin##Axis(float m) {           \
        SetMemberMargin(index, m);            \
    }                                         \
    void SetTension##Axis(float t) {          \
        SetMemberTension(index, t);           \
    }

// The constraint rejects any argument count that IsListLength does not accept. The shortest
// accepted list has four values, so a single argument can never select this constructor.
#define GAME_SPRING_GROUP_CONSTRUCTOR(Type, N)                                                \
    template <class... F>                                                                     \
    requires(IsListLength(static_cast<int32_t>(sizeof...(F)))) explicit Type(F... parameters) \
        : Group(GroupName, {static_cast<float>(parameters)...}) {}

// Accepts 4 to 8 parameters. SpringPair(10, 20, 0, 0.5, 0.01) has five: tensions 10 and 20, then
// start 0, friction 0.5 and margin 0.01 for both.
class SpringUtils::SpringPair : public springgroup::Group<2, engine::Vector2> {
public:
    static constexpr const char* GroupName = "Pair";
    GAME_SPRING_GROUP_CONSTRUCTOR(SpringPair, 2)
    GAME_SPRING_AXIS(X, 0)
    GAME_SPRING_AXIS(Y, 1)
};

// Eight parameters mean three tensions, three starts, then one friction and one margin for all.
class SpringUtils::SpringTrio : public springgroup::Group<3, engine::Vector3> {
public:
    static constexpr const char* GroupName = "Trio";
    GAME_SPRING_GROUP_CONSTRUCTOR(SpringTrio, 3)
    GAME_SPRING_AXIS(X, 0)
    GAME_SPRING_AXIS(Y, 1)
    GAME_SPRING_AXIS(Z, 2)
};

// Accepts 4, 7, 10, 13 or 16 parameters; seven are four tensions followed by a shared start,
// friction and margin.
class SpringUtils::SpringQuad : public springgroup::Group<4, engine::Vector4> {
public:
    static constexpr const char* GroupName = "Quad";
    GAME_SPRING_GROUP_CONSTRUCTOR(SpringQuad, 4)
    GAME_SPRING_AXIS(X, 0)
    GAME_SPRING_AXIS(Y, 1)
    GAME_SPRING_AXIS(Z, 2)
    GAME_SPRING_AXIS(W, 3)
};

// Accepts 4, 8, 12, 16 or 20 parameters, each step up giving one more setting its own five values.
class SpringUtils::SpringQuint : public springgroup::Group<5, Vector5> {
public:
    static constexpr const char* GroupName = "Quint";
    GAME_SPRING_GROUP_CONSTRUCTOR(SpringQuint, 5)
    GAME_SPRING_AXIS(X, 0)
    GAME_SPRING_AXIS(Y, 1)
    GAME_SPRING_AXIS(Z, 2)
    GAME_SPRING_AXIS(W, 3)
    GAME_SPRING_AXIS(V, 4)
};

// Accepts 4, 9, 14, 19 or 24 parameters; fourteen are six tensions, six starts, a shared friction
// and a shared margin.
class SpringUtils::SpringHex : public springgroup::Group<6, Vector6> {
public:
    static constexpr const char* GroupName = "Hex";
    GAME_SPRING_GROUP_CONSTRUCTOR(SpringHex, 6)
    GAME_SPRING_AXIS(X, 0)
    GAME_SPRING_AXIS(Y, 1)
    GAME_SPRING_AXIS(Z, 2)
    GAME_SPRING_AXIS(W, 3)
    GAME_SPRING_AXIS(V, 4)
    GAME_SPRING_AXIS(U, 5)
};

#undef GAME_SPRING_AXIS
#undef GAME_SPRING_GROUP_CONSTRUCTOR

}  // namespace game
