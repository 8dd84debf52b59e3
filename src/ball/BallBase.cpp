/*
 * Rolls and leans the ball's model and runs the clone ball, a second copy of that model. Poly and
 * PolyParent find the geometry for the quality on first use and cache it, and rolling, leaning and
 * cloning all go through them, so BindBallGroups has to fill the Ball's transforms first. A clone
 * either is prepared by ReadyCloneBall and then only shown and hidden, or is made by CloneBall on
 * demand and destroyed by HideCloneBall; m_cloneReady tells the two apart.
 */
#include "ball/BallBase.h"

#include <cmath>

#include "ball/Ball.h"
#include "ball/BallChildMap.h"
#include "engine/scene/Renderer.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "render/materials/MaterialManagerFields.h"

namespace game {

namespace {

constexpr std::string_view kRoleShader = "Vostrel/Role/Other_Role";
constexpr std::string_view kLitShader = MaterialManagerFields::kLitBallGeoShader;

engine::GameObject* ObjectOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// The first object found stays in m_poly, so a later change of m_quality has no effect while that
// reference holds. A miss is not remembered: the next call looks again.
engine::GameObject* BallBase::Poly() {
    if (m_poly) {
        return m_poly.Get();
    }
    if (m_ball == nullptr) {
        return nullptr;
    }
    switch (m_quality) {
        case DeviceQuality::High:
            m_poly = ObjectOf(m_ball->GeoHighPoly);
            break;
        case DeviceQuality::Low:
            m_poly = ObjectOf(m_ball->GeoLowPoly);
            break;
        case DeviceQuality::Pour:
            m_poly = ObjectOf(m_ball->GeoQuad);
            break;
        default:
            break;
    }
    return m_poly.Get();
}

engine::GameObject* BallBase::PolyParent() {
    if (m_polyParent) {
        return m_polyParent.Get();
    }
    engine::GameObject* poly = Poly();
    if (poly == nullptr || poly->transform()->parent() == nullptr) {
        return nullptr;
    }
    m_polyParent = poly->transform()->parent()->gameObject();
    return m_polyParent.Get();
}

// Clears the lean only. The roll is kept on the Poly object, one level below the parent reset
// here.
void BallBase::SwitchQuality() {
    if (!m_isCanRotation) {
        return;
    }
    if (engine::GameObject* parent = PolyParent(); parent != nullptr) {
        parent->transform()->SetRotation(engine::Quaternion::identity());
    }
}

// Rolls the model with the forward travel of this frame and leans it towards the steering.
void BallBase::OnBallRotationUpdate(engine::Vector3 ballPostion, engine::Vector3 ballVelocity) {
    // Roll and lean sit on two objects: the model turns about its own right axis while its parent
    // tilts, so neither rotation disturbs the other.
    engine::GameObject* poly = Poly();
    engine::GameObject* parent = PolyParent();
    if (poly == nullptr || parent == nullptr) {
        return;
    }
    if (m_isCanRotation) {
        // A forward step of 0.2 at rotation speed 1 gives 0.2 * 50 = 10 degrees.
        float degrees = ballVelocity.y * RollDegreesPerRow * m_rotationSpeed;
        if (mIsForwardRotation) {
            degrees = -degrees;
        }
        poly->transform()->Rotate(engine::Vector3::right(), degrees, engine::Space::Self);
        // The clone copies the roll instead of adding its own, so the two models cannot drift
        // apart.
        if (m_CloneBall) {
            m_CloneBall->transform()->SetLocalRotation(poly->transform()->localRotation());
        }
    }
    engine::Transform* lean = parent->transform();
    const engine::Vector3 from = lean->position();
    // The lean points at a spot half a unit ahead of the ball and shifted by its sideways
    // velocity; z plays no part in the angle.
    engine::Vector3 up =
        engine::Vector3(ballPostion.x + ballVelocity.x, ballPostion.y + 0.5f, 0.0f) - from;
    if (up.y < 0.0f) {
        up.y = -up.y;  // a target behind is mirrored ahead
    }
    // The z angle of the rotation whose forward is the world forward and whose up points along
    // `up`, the same as LookRotation(forward, up).eulerAngles().z without building it.
    float z = std::atan2(-up.x, up.y) * (180.0f / 3.14159265358979f);
    // With the parent at the ball's position, a sideways velocity of 0.5 gives -45 degrees; a
    // velocity of 2 gives about -76, which is held at -60.
    if (z > MaxLeanDegrees) {
        z = MaxLeanDegrees;
    } else if (z < -MaxLeanDegrees) {
        z = -MaxLeanDegrees;
    }
    // The z angle is set outright, not added, so the lean does not build up from frame to frame.
    const engine::Vector3 euler = lean->eulerAngles();
    lean->SetEulerAngles({euler.x, euler.y, z});
}

void BallBase::ReadyCloneBall(engine::GameObject* superJumpObj, engine::GameObject* flyObj) {
    if (m_CloneBall) {
        return;
    }
    engine::GameObject* poly = Poly();
    if (poly == nullptr) {
        return;
    }
    engine::GameObject* clone = engine::Instantiate(poly, engine::Vector3::zero(), engine::Quaternion::identity());
    clone->SetName("CloneBall");
    m_CloneBall = clone;
    // The effect copies become children of the clone, so they are faded by the loop below and go
    // when the clone is destroyed.
    if (superJumpObj != nullptr) {
        m_CloneBallSuperJump = engine::Instantiate(superJumpObj, clone->transform());
    }
    if (flyObj != nullptr) {
        m_CloneBallFly = engine::Instantiate(flyObj, clone->transform());
    }
    // Inactive renderers are included (true), since parts that are hidden now may be shown later.
    for (engine::Renderer* renderer : clone->GetComponentsInChildren<engine::Renderer>(true)) {
        const auto shared = renderer->sharedMaterial();
        if (!shared || shared->shader == nullptr) {
            continue;
        }
        const std::string& shader = shared->shader->name();
        if (shader != kRoleShader && shader != kLitShader) {
            continue;
        }
        // The shared material is only read above; the fade is written to the renderer's own
        // material, so the real ball stays opaque.
        const auto own = renderer->material();
        own->SetFloat("_Alpha", 0.3f);
        own->EnableKeyword("_ALPHAANIM_ON");
        own->SetFloat("_AinmSpeed", 1.0f);
    }
    clone->SetActive(false);
    m_cloneReady = true;
}

void BallBase::CloneBall(engine::GameObject* superJumpObj, engine::GameObject* flyObj) {
    if (!m_CloneBall) {
        ReadyCloneBall(superJumpObj, flyObj);
        m_cloneReady = false;  // made at the door: the merge destroys it
    }
    if (m_CloneBall) {
        m_CloneBall->SetActive(true);
    }
    // This runs even when no geometry was found, so an override can receive null.
    ShowCloneBall(m_CloneBall.Get());
}

void BallBase::HideCloneBall() {
    // DestoryCloneBall calls CloseCloneBall itself, hence the early return.
    if (!m_cloneReady) {
        DestoryCloneBall();
        return;
    }
    CloseCloneBall();
    if (m_CloneBall) {
        m_CloneBall->SetActive(false);
    }
}

void BallBase::DestoryCloneBall() {
    // The close hook runs before the object is destroyed and the references are cleared, so an
    // override can still reach the clone.
    CloseCloneBall();
    if (m_CloneBall) {
        engine::Destroy(m_CloneBall.Get());
    }
    m_CloneBall.Reset();
    m_CloneBallSuperJump.Reset();
    m_CloneBallFly.Reset();
    m_cloneReady = false;
}

void BallBase::UpdateCloneBall(engine::Vector3 ballPostion, BallJumpState jumpState, BallState state) {
    if (!m_CloneBall) {
        return;
    }
    // The clone mirrors the ball about x = 2.5: a ball at x = 1 puts it at x = 4.
    m_CloneBall->transform()->SetLocalPosition({5.0f - ballPostion.x, ballPostion.y, ballPostion.z});
    if (m_CloneBallSuperJump) {
        m_CloneBallSuperJump->SetActive(jumpState == BallJumpState::SuperJump);
    }
    if (m_CloneBallFly) {
        m_CloneBallFly->SetActive(state == BallState::StartFlyBall || state == BallState::FlyBalling ||
                                  state == BallState::EndFlyBall);
    }
}

void BallBase::DestroyLocal() {
    if (m_ballObject) {
        engine::Destroy(m_ballObject.Get());
    }
    DestoryCloneBall();
}

void BallBase::BindBallGroups(const BallChildMap& map) {
    if (m_ball == nullptr) {
        return;
    }
    m_ball->QuadGroup = map.TransformOf("QuadGroup");
    m_ball->GeoGroup = map.TransformOf("GeoGroup");
    m_ball->FragmentsGroup = map.TransformOf("FragmentsGroup");
    m_ball->GeoQuad = map.TransformOf("BallQuad");
    m_ball->GeoLowPoly = map.TransformOf("BallGeo_LowPoly");
    m_ball->GeoHighPoly = map.TransformOf("BallGeo_HighPoly");
}

// The type is sent as int32_t, the form BallManager::HandleEvent reads before it counts one trial
// for that ball.
void BallBase::PostBallDied() const {
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_RECORD_TEST_BALL, static_cast<int32_t>(m_data.m_ballType)));
}

}  // namespace game
