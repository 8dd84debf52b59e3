#include "render/effects/ParticleRecycler.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleEmitter.h"
#include "foundation/FrameFixture.h"
#include "render/effects/Firework.h"

namespace game {
namespace {

class ParticleRecyclerTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ParticleRecycler::GiveGeo = [this](engine::Transform* instance, int32_t type, int32_t name,
                                           bool hide) {
            givenBack.push_back({instance->gameObject(), type, name, hide});
        };
    }
    void TearDown() override {
        ParticleRecycler::GiveGeo = nullptr;
        FrameFixture::TearDown();
    }
    static engine::GameObject* Effect(std::vector<float> emitterLifetimes, int32_t fireworks = 0) {
        engine::GameObject* root = engine::GameObject::Create("Effect");
        for (const float lifetime : emitterLifetimes) {
            engine::GameObject* child = engine::GameObject::Create("Emitter");
            child->transform()->SetParent(root->transform());
            child->AddComponent<engine::ParticleEmitter>()->maxEnergy = lifetime;
        }
        for (int32_t i = 0; i < fireworks; ++i) {
            auto* firework = root->AddComponent<Firework>();
            firework->fadeTime = 3.0f + static_cast<float>(i);
        }
        return root;
    }
    static ParticleRecycler* Detonate(engine::GameObject* effect, int32_t kind) {
        auto* recycler = effect->GetComponent<ParticleRecycler>();
        if (recycler == nullptr) {
            recycler = effect->AddComponent<ParticleRecycler>();
        }
        recycler->Initialize(kind);
        return recycler;
    }
    int32_t TimesGivenBack(const engine::GameObject* effect) const {
        int32_t n = 0;
        for (const auto& g : givenBack) {
            n += g.object == effect;
        }
        return n;
    }

    struct Given {
        engine::GameObject* object;
        int32_t type;
        int32_t name;
        bool hide;
    };
    std::vector<Given> givenBack;
};

TEST_F(ParticleRecyclerTest, TheLifetimeIsTheLongestEmitterElseFireworkElseThreeSeconds) {
    const struct {
        const char* name;
        std::vector<float> emitters;
        int32_t fireworks;
        float lifetime;
    } cases[] = {
        {"emitters", {1.2f, 2.5f}, 1, 2.5f},
        {"longest first", {2.5f, 0.5f, 1.2f}, 0, 2.5f},
        {"fireworks", {}, 2, 5.0f},
        {"nothing", {}, 0, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Detonate(Effect(c.emitters, c.fireworks), 115)->Lifetime(), c.lifetime);
    }
}

TEST_F(ParticleRecyclerTest, AnEffectGoesBackAfterOneLifetimeFromEachInitialize) {
    engine::GameObject* effect = Effect({1.2f, 2.5f});
    ParticleRecycler* recycler = Detonate(effect, 218);
    effect->GetComponentInChildren<engine::ParticleEmitter>()->maxEnergy = 9.0f;  // fixed already
    for (int frame = 0; frame < 4; ++frame) {
        Frame(0.5f);
    }
    EXPECT_TRUE(givenBack.empty());
    Frame(0.5f);
    ASSERT_EQ(givenBack.size(), 1u);
    EXPECT_EQ(givenBack[0].type, 6);
    EXPECT_EQ(givenBack[0].name, 218);
    EXPECT_TRUE(givenBack[0].hide);
    EXPECT_FALSE(recycler->IsActive());
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.5f);
    }
    EXPECT_EQ(givenBack.size(), 1u);

    Detonate(effect, 218);
    for (int frame = 0; frame < 4; ++frame) {
        Frame(0.5f);
    }
    EXPECT_EQ(givenBack.size(), 1u);
    Frame(0.5f);
    EXPECT_EQ(givenBack.size(), 2u);
}

// A pool reset destroys its effects and leaves the pool table in the same frame: an effect
// whose lifetime ends in that frame, after the reset, is not given back to a pool that is gone.
class DestroysOnUpdate : public engine::ComponentOf<DestroysOnUpdate> {
public:
    engine::GameObject* target = nullptr;
    void Update() override {
        if (target != nullptr) {
            engine::Destroy(target);
            target = nullptr;
        }
    }
};

TEST_F(ParticleRecyclerTest, AnEffectItsPoolDestroysIsNotGivenBack) {
    auto* reset = engine::GameObject::Create("PoolReset")->AddComponent<DestroysOnUpdate>();
    engine::GameObject* effect = Effect({1.0f});
    engine::GameObject* survivor = Effect({1.0f});
    Detonate(effect, 115);
    Detonate(survivor, 115);
    Frame(0.5f);
    reset->target = effect;  // runs before the recycler, in the frame the lifetime ends
    Frame(0.5f);
    EXPECT_EQ(TimesGivenBack(effect), 0);
    EXPECT_EQ(TimesGivenBack(survivor), 1);
}

// A ring pool of three lends its oldest effects again when a burst asks for more: an effect
// lent again while it plays keeps counting from its first use, and goes back once.
TEST_F(ParticleRecyclerTest, ABurstLargerThanThePoolGivesEachEffectBackOnce) {
    std::vector<engine::GameObject*> pool = {Effect({1.0f}), Effect({1.0f}), Effect({1.0f})};
    for (int32_t i = 0; i < 5; ++i) {
        Detonate(pool[static_cast<size_t>(i) % pool.size()], 115);
        if (i == 2) {
            Frame(0.5f);  // the last two are lent again half way through their lifetime
        }
    }
    Frame(0.5f);
    for (const auto* effect : pool) {
        EXPECT_EQ(TimesGivenBack(effect), 1);
    }
    for (int frame = 0; frame < 8; ++frame) {
        Frame(0.5f);
    }
    EXPECT_EQ(givenBack.size(), 3u);

    // Lent again after going back, each lasts a full lifetime.
    Detonate(pool[0], 115);
    Frame(0.5f);
    EXPECT_EQ(givenBack.size(), 3u);
    Frame(0.5f);
    EXPECT_EQ(TimesGivenBack(pool[0]), 2);
}

}  // namespace
}  // namespace game
