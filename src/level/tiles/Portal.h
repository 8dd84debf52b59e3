/*
 * Declares two portals with the same entry points: Initialize forwards to ConfigurePortal, and
 * TryActivate, Activate, Deactivate and UpdatePortal do the rest. The clip-driven one has an empty
 * UpdatePortal; its opening is a routine, which shares a stop flag with Deactivate. The procedural
 * one holds its state, timers, parts and dials as members, so they carry over from one
 * UpdatePortal call to the next.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animation;
}

namespace game {

// The clip-driven portal the run places at the start of a level and moves to its end.
class PortalAnim : public engine::ComponentOf<PortalAnim> {
public:
    void Initialize(bool endingPortal, bool isAnimated) { ConfigurePortal(endingPortal, isAnimated); }
    void ConfigurePortal(bool endingPortal, bool isAnimated);
    // Goes straight to Activate with no check of its own, so any guard against a repeated
    // activation has to sit in Activate.
    void TryActivate() { Activate(); }
    void Activate();
    void Deactivate();
    // Empty, so calling it each frame changes nothing here; the method gives this type the same
    // calls as PortalAnimator.
    void UpdatePortal() {}

    engine::Ref<engine::Transform> AnimTransform;
    std::vector<engine::Ref<engine::Transform>> EndTransforms;
    engine::Ref<engine::Animation> CommonAnim;
    bool m_endingPortal = false;
    bool m_isAnimated = false;

private:
    engine::Routine Opening();
    bool stopped_ = false;  // Deactivate came while the opening clip played
};

// A procedural portal of rings of parts and numbered dials. Nothing in the run drives it; its
// caller steps UpdatePortal once per frame.
class PortalAnimator : public engine::ComponentOf<PortalAnimator> {
public:
    enum class State : int32_t { Waiting = 0, Dialing = 1, Activating = 2, Active = 3, Deactivating = 4 };

    // One frame shown at a time over a list of transforms; hidden ones are moved aside.
    struct Frames {
        std::vector<engine::Ref<engine::Transform>> frames;
        // Index into frames; -1 stands for no frame, and neither IsAtFirst nor IsAtLast is true
        // for it.
        int32_t current = -1;

        void Show(int32_t n);
        // An empty list makes this Show(-1), the same index that current starts with, so Show has
        // to cope with an index below zero.
        void ShowLast() { Show(static_cast<int32_t>(frames.size()) - 1); }
        void Hide();
        bool IsAtFirst() const { return current == 0 && !frames.empty(); }
        // With three frames this is true at current == 2. With one frame, index 0 is both first
        // and last. The empty check matters because size 0 gives a last index of -1, which would
        // match the starting value of current.
        bool IsAtLast() const { return !frames.empty() && current == static_cast<int32_t>(frames.size()) - 1; }
    };

    struct PortalPart {
        engine::Ref<engine::Transform> Transform;
        int32_t Number = 0;
        int32_t Ring = 0;
        int32_t RingPos = 0;
        float RingPercent = 0.0f;
        float NumberAsFloat = 0.0f;
        float RingAsFloat = 0.0f;
        float RingPosAsFloat = 0.0f;
        float RingOffset = 0.0f;
        float startingHeight = 0.0f;
        Frames geo;
        // One value shared by every part, not one per part: changing it changes the depth step for
        // all portals at once.
        static inline float DepthPerRing = 1.0f;

        void Update(float cycle, bool full, std::optional<float> weight);
        void Activate(float t, float cycle);
        void Deactivate(float t, float cycle);
        std::string ToString() const;
    };

    struct PortalDial {
        int32_t Number = 0;
        int32_t Base = 5;
        engine::Ref<engine::Transform> transform;
        // Degrees between neighbouring numbers on the dial: 360 / 5 = 72, which matches the
        // default Base of 5. A dial given another Base needs its interval changed with it.
        float interval = 72.0f;
        float endingAngle = 0.0f;
        float startingAngle = 0.0f;
        bool animating = false;
        bool reversedAnim = false;

        float AngleOf(int32_t value, std::optional<float> lastAngle = std::nullopt) const;
        void DialTo(int32_t dialedNumber, std::optional<int32_t> startingDialedNumber);
        void Update(float progress);
    };

    static constexpr const char* portalPartName = "PortalGeo";
    static constexpr int32_t PartsPerRing = 32;
    static constexpr float Depth = 1.0f;
    static constexpr int32_t MinFps = 30;
    static constexpr int32_t DialBase = 5;
    static constexpr float DialTime = 0.0f;
    static constexpr float DialSmoothPoint = 0.75f;
    static constexpr float PassiveAnimAmnt = 0.125f;
    static constexpr float PassiveAnimTime = 1.0f;
    static constexpr float ActivateAnimTime = 0.75f;
    static constexpr float ActivateSwitchPoint = 0.5f;
    static constexpr float ActiveAnimAmnt = 0.125f;
    static constexpr float ActiveAnimTime = 1.0f;
    static constexpr float SlowActiveAnimTime = 1.5f;
    static constexpr float PortalGroundOffset = 0.49f;
    static constexpr float EndingAnimOffset = 0.525f;
    static constexpr float StartingAnimOffset = 0.5f;
    static constexpr float PortalStartingScale = 0.75f;
    static constexpr float ActivateToSlowRatio = 0.5f;
    // One thirtieth of a second, the frame time at MinFps (1 / 30 = 0.0333...). Change the two
    // together.
    static constexpr float MaxDeltaTime = 0.033333335f;

    void Initialize(bool endingPortal, bool isAnimated) { ConfigurePortal(endingPortal, isAnimated); }
    void ConfigurePortal(bool endingPortal, bool isAnimated);
    void UpdatePortal();
    void DialTo(int32_t dialedNumber, std::optional<int32_t> startingDialedNumber = std::nullopt);
    void StartDialing(int32_t dialedNumber, std::optional<int32_t> startingDialedNumber);
    void TryActivate();
    void Activate();
    void Deactivate();
    void SwitchPortal();
    void ShowCurrentPortal();
    void FindPortalParts();
    // Derived from isStartPortal instead of stored, so the two can't disagree; a portal counts as
    // a start portal until that flag is cleared.
    bool isEndPortal() const { return !isStartPortal; }

    engine::Ref<engine::Transform> PortalStaticActive;
    engine::Ref<engine::Transform> PortalStaticPassive;
    engine::Ref<engine::Transform> PortalAnimatedGroup;
    engine::Ref<engine::Transform> PortalTrimmingInnerGroup;
    engine::Ref<engine::Transform> PortalTrimmingOuterGroup;
    std::vector<engine::Ref<engine::Transform>> PortalDials;

    State state = State::Waiting;
    engine::Ref<engine::Transform> AnimTransform;
    std::vector<PortalPart> portalParts;
    std::vector<PortalDial> portalDials;
    int32_t portalNumber = 0;
    float animTimer = 0.0f;
    float animTime = 0.0f;
    bool isStartPortal = true;
    Frames portalStatic;
    Frames portalActive;
    Frames portalTrimming;
    bool usingAnimParts = false;
    bool isInitialized = false;
};

}  // namespace game
