#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "foundation/TimePeices.h"

namespace game {

// The count text at the ball when something is picked up: it drifts 2.5 units along world -z
// over one second while it fades out, then goes back to the geometry pools.
class CollectionTextAnimator : public engine::ComponentOf<CollectionTextAnimator> {
public:
    enum class State : int32_t { Activated = 0, DeActivated = 1 };

    static constexpr float riseTime = 1.0f;
    static constexpr float riseDistance = 2.5f;
    static constexpr bool faceCamera = false;
    static constexpr float maxCharacterSize = 3.0f;

    // Shows "+amount" at the target; extraScale 0..1 grows the characters towards maxCharacterSize.
    void Initialize(engine::Transform* target, int32_t poolType, int32_t poolName, int32_t amount, float extraScale);
    State state() const { return state_; }

    void Update() override;

    static engine::Transform* TextParent() { return collectionTextParent_.Get(); }
    // The object the shown texts gather under, made if missing: the pool makes it while it fills.
    static void PrepareTextParent();
    static void ResetForTests() { collectionTextParent_ = nullptr; }

private:
    State state_ = State::DeActivated;
    TimePeices::SimpleTimePiece riseTimer_{riseTime};
    engine::Vector3 startPosition_;
    engine::Vector3 endPosition_;
    engine::Vector3 onEndPosition_;
    engine::Quaternion onEndRotation_;
    int32_t poolType_ = 0;
    int32_t poolName_ = 0;
    engine::Ref<engine::TextMesh> collectionText_;
    engine::Color collectionTextColor_;
    float startingCharacterSize_ = 1.0f;

    static inline engine::Ref<engine::Transform> collectionTextParent_;
    static constexpr int32_t kTextsRoom = 64;  // more texts than rise at once
};

// A pickup icon that flies from the ball to its counter on the HUD and disappears there.
class IconMover : public engine::ComponentOf<IconMover> {
public:
    int32_t type = 0;  // 0 the crowns counter, 1 the balls counter, 2 the shields counter

    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> target;
};

}  // namespace game
