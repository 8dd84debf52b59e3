#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../tiles/TrackTileFixture.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "level/animation/AnimRoutines.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"

namespace game {

// Tiles with the parts the hazard routines drive, a recorded camera, and steps that move the
// ball so that the entry's row lies d rows ahead.
class HazardFixture : public TrackTileFixture {
protected:
    void SetUp() override {
        TrackTileFixture::SetUp();
        HazardLinks::ResetForTests();
        TileExternals::ShakeCamera = [this](float strength, bool withEffect) {
            shakes.push_back({strength, withEffect});
        };
    }

    void TearDown() override {
        HazardLinks::ResetForTests();
        TrackTileFixture::TearDown();
    }

    struct Shake {
        float strength;
        bool withEffect;
    };

    // A tile in row 10 of segment 0 with both sound players.
    Tile* Hazard(int32_t column = 2, int32_t row = 10) {
        Tile* tile = NewTile(mathutils::IntTrio(0, row, column));
        tile->HasAudio = true;
        tile->HasAltAudio = true;
        tile->AudioPlayer = tile->gameObject()->AddComponent<engine::AudioSource>();
        tile->AltAudioPlayer = Child(tile->RootTransform.Get(), "alt")->gameObject()->AddComponent<engine::AudioSource>();
        return tile;
    }

    // A clip player on a child "anim", holding the named clips.
    engine::Animation* GiveClips(Tile& tile, std::initializer_list<const char*> clips) {
        engine::Transform* anim = Child(tile.RootTransform.Get(), "anim");
        auto* animation = anim->gameObject()->AddComponent<engine::Animation>();
        animation->playAutomatically = false;  // only the routines start clips here
        for (const char* clip : clips) {
            animation->AddClip(clip, 1.0f);
        }
        tile.newAnimTrasFromAnimation = animation;
        return animation;
    }

    engine::ParticleSystem* GiveParticles(Tile& tile, const char* name) {
        auto* system = Child(tile.RootTransform.Get(), name)->gameObject()->AddComponent<engine::ParticleSystem>();
        system->main().playOnAwake = false;  // only the routines start particles here
        system->Stop();
        return system;
    }

    int32_t Queue(Tile& tile, TileAnimType type, mathutils::Tri alternate = mathutils::Tri(false),
                  std::optional<float> value = std::nullopt, Direction direction = Direction::Null) {
        TileAnimator::Add(tile.Index, type, alternate, direction, value);
        for (int32_t r = 0; r < TileAnimator::RowCount(); ++r) {
            AnimatedRow& row = TileAnimator::GetRow(r);
            if (row.HasEntries() && row.Segment == tile.Index.x && row.Row == tile.Index.y) {
                return r;
            }
        }
        ADD_FAILURE() << "not queued";
        return 0;
    }

    // Entry `entry` of `row` sits d rows ahead of the ball for one step of `routine`.
    void StepAt(AnimRoutines::Fn routine, int32_t row, Tile& tile, float d, const AnimArgs& args = AnimArgs{},
                int32_t entry = 0) {
        AnimatedRow& r = TileAnimator::GetRow(row);
        r.EndFrame();
        BallAt(r.StartPosition - d);
        routine(row, entry, tile, args);
    }

    // The row's step for all its entries at d, the way the frame step ends it.
    void StepRowAt(AnimRoutines::Fn routine, int32_t row, float d, const AnimArgs& args = AnimArgs{}) {
        AnimatedRow& r = TileAnimator::GetRow(row);
        r.EndFrame();
        BallAt(r.StartPosition - d);
        for (int32_t e = 0; e < r.GetEntryCount(); ++e) {
            Tile* tile = TileExternals::TileAt(r.GetEntry(e).tileIndex);
            routine(row, e, *tile, args);
        }
    }

    static int Sounds(const Tile& tile) { return tile.AudioPlayer ? tile.AudioPlayer->playCount() : 0; }
    static int AltSounds(const Tile& tile) { return tile.AltAudioPlayer ? tile.AltAudioPlayer->playCount() : 0; }
    static bool Active(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
    bool Removing(int32_t row, int32_t entry = 0) {
        return TileAnimator::GetRow(row).GetEntry(entry).pendingRemoval;
    }

    std::vector<Shake> shakes;
};

}  // namespace game
