/*
 * Runs two short pickup displays: a "+amount" text that rises and fades, and an icon that glides
 * to its HUD counter. A text is driven by Initialize, which records where and how it starts, and
 * by Update, which animates it until the timer ends and then hands it back to the pool. Because
 * texts are reused, what one showing changes must be undone or overwritten before the next.
 */
#include "render/CollectionTextAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "foundation/Easing.h"
#include "foundation/TransformUtils.h"
#include "render/DisplayExternals.h"

namespace game {

// One static parent serves all texts, so this creates an object only while the reference is empty.
void CollectionTextAnimator::PrepareTextParent() {
    if (!collectionTextParent_) {
        collectionTextParent_ = engine::GameObject::Create("_Collection Text")->transform();
        collectionTextParent_->ReserveChildren(kTextsRoom);  // texts gather here during play
    }
}

void CollectionTextAnimator::Initialize(engine::Transform* target, int32_t poolType, int32_t poolName,
                                        int32_t amount, float extraScale) {
    poolType_ = poolType;
    poolName_ = poolName;
    engine::Transform* own = transform();
    onEndPosition_ = own->localPosition();
    onEndRotation_ = own->localRotation();
    if (target != nullptr) {
        own->SetPosition(target->position());
    }
    startPosition_ = own->position();
    endPosition_ = startPosition_ + engine::Vector3(0.0f, 0.0f, -riseDistance);
    riseTimer_ = TimePeices::SimpleTimePiece(riseTime);
    collectionText_ = TransformUtils::ComponentInChildren<engine::TextMesh>(gameObject(), true);
    if (engine::TextMesh* text = collectionText_.Get()) {
        collectionTextColor_ = text->color;
        // The last showing left the text almost transparent, and that colour is what is read back
        // here, so the alpha has to be set to full again.
        collectionTextColor_.a = 1.0f;
        text->text = std::string("+").append(std::to_string(amount));
    }
    PrepareTextParent();
    own->SetParent(collectionTextParent_.Get(), true);
    if (engine::TextMesh* text = collectionText_.Get()) {
        startingCharacterSize_ = text->characterSize;
        // With a starting size of 1, an extraScale of 0.5 gives 1 + (3 - 1) * 0.5 = 2.
        text->characterSize = startingCharacterSize_ + (maxCharacterSize - startingCharacterSize_) * extraScale;
    }
    state_ = State::Activated;
}

void CollectionTextAnimator::Update() {
    if (state_ != State::Activated) {
        return;
    }
    riseTimer_.Advance();
    engine::TextMesh* text = collectionText_.Get();
    if (riseTimer_.IsFinished) {
        engine::Transform* own = transform();
        own->SetPosition(onEndPosition_);
        own->SetRotation(onEndRotation_);
        if (text != nullptr) {
            // The next Initialize takes the size it finds as its base, so without this a reused
            // text would grow from one showing to the next.
            text->characterSize = startingCharacterSize_;
        }
        DisplayExternals::Give(own, poolType_, poolName_, false);
        state_ = State::DeActivated;
        return;
    }
    // The sine makes the rise quick at first and slow at the end: at half time it is about 0.71,
    // so the text has covered about 1.77 of its 2.5 units and its alpha is down to about 0.29.
    const float eased = std::sin(riseTimer_.GetProgress() * Easing::HalfPi);
    transform()->SetPosition(engine::Vector3::Lerp(startPosition_, endPosition_, eased));
    if (text != nullptr) {
        engine::Color faded = collectionTextColor_;
        faded.a = 1.0f - eased;
        text->color = faded;
    }
}

// The counter is looked up once, by the type set before this runs. If there is none, Update leaves
// the icon where it is.
void IconMover::Start() {
    target = DisplayExternals::Counter(type);
}

void IconMover::Update() {
    engine::Transform* goal = target.Get();
    if (goal == nullptr) {
        return;
    }
    engine::Transform* own = transform();
    // The icon covers a share of the remaining way each frame, about 0.067 at 60 frames a second.
    // The cap at 1 keeps a frame longer than a quarter second from carrying it past the counter.
    const float step = std::min(4.0f * engine::Time::deltaTime(), 1.0f);
    own->SetPosition(engine::Vector3::Lerp(own->position(), goal->position(), step));
    own->SetLocalScale(engine::Vector3::Lerp(own->localScale(), {0.6f, 0.6f, 1.0f}, step));
    // Steps that are a share of the remainder only creep up on the goal, so being within 0.1
    // counts as arrival.
    if (engine::Vector3::Distance(own->position(), goal->position()) <= 0.1f) {
        gameObject()->SetActive(false);
    }
}

}  // namespace game
