/*
 * Sets up the shared ground for the ball variant tests: a straight track, a ball of a chosen type,
 * and helpers to place hazards, find parts and roll to a row. Play comes first, because the
 * lookups and RollTo work on the ball it makes.
 */
#pragma once
#include <string_view>

#include "../BallFixture.h"
#include "ball/BallChildMap.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"

namespace game {

// A run with a given ball type on a straight track; hazards and gaps are added per test.
class VariantFixture : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        BallExternals::ShakePhone = [this] { ++vibrations; };
        track.Ground(0, 120);
    }

    template <class T>
    T& Play(BallType type, bool owned = false) {
        // Type and ownership are stored before MakeBall, so the set-up of the ball can already use
        // them.
        SetCurrentBall(type);
        if (owned) {
            Own(type);
        }
        MakeBall();
        T* behaviour = dynamic_cast<T*>(ball->Behaviour());
        EXPECT_NE(behaviour, nullptr);
        return *behaviour;
    }

    void Hazard(int32_t row, DangerClass danger = DangerClass::NotJumping) {
        HandCell cell;
        cell.val = TileVal::EnemyRiser;
        cell.danger = danger;
        track.Put(row, 2, cell);
    }

    // The named part of the behaviour's geometry object (of the device quality).
    template <class T>
    T* Part(std::string_view name) {
        return BallChildMap(ball->Behaviour()->Poly()).ComponentOf<T>(name);
    }
    engine::GameObject* PartObject(std::string_view name) { return BallChildMap(ball->Behaviour()->Poly()).Get(name); }
    template <class T>
    T* BallPart(std::string_view name) {
        // This searches the whole model, which also holds the death effects that must stay visible
        // after the geometry is moved aside.
        return BallChildMap(ball->Behaviour()->m_ballObject.Get()).ComponentOf<T>(name);
    }
    // Things are hidden by moving them far along x. Only the object's own position counts, not
    // that of its parents.
    static bool Aside(engine::GameObject* go) { return go->transform()->localPosition().x < -50000.0f; }

    void RollTo(int32_t row) {
        // Stops early when the run ends, so the ball may be short of the row; 4000 bounds the
        // wait.
        StepUntil([&] { return ball->RowNum() >= row || run->over; }, 4000);
    }
    // The default "absent" tells a missing key from a stored "0".
    std::string Stored(EncodeConfig::Key key) { return EncodeConfig::GetConfigUnecode(key, "absent"); }

    // SetUp does not reset this count.
    int vibrations = 0;
};

}  // namespace game
