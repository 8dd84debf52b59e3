#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class Tile;

// The executable's player: it reads the track as a player sees it, the rows ahead of the ball,
// and steers by touch. What it sees of a cell is what is shown there: no tile, a floor, a jump
// pad, an enemy standing on it (and the cells its kind sweeps), or something else. It plans a
// path over the rows ahead, rolling one lane aside a row at most and flying over the rows a
// jump pad clears, and steers onto the path's next lane. Skill 1 looks far ahead, sees every
// cell and reacts at once; a lower skill looks less far, reacts on fewer frames and later (its
// finger follows what it decided up to kSlowestReaction ago), and misses more: some holes and
// dangers ahead (up to kMostMissed of them at skill 0) it reads as floor, and on some rows its
// finger slips a lane aside (kSlipShare of them at skill 0, with the cube of 1 - skill above
// it). The failing pilot plays well
// but steers off the track after a stretch of each run or resume, to show death, checkpoints
// and revives.
class Autopilot {
public:
    Autopilot(float skill, uint32_t seed, bool failing = false);
    static constexpr float kFailAfterSeconds = 25.0f;
    static constexpr int32_t kLanes = 5;
    static constexpr int32_t kMaxLookAhead = 16;
    static constexpr float kSlowestReaction = 0.4f;  // seconds, at skill 0
    static constexpr float kMostMissed = 0.3f;       // the share of holes and dangers missed at skill 0
    static constexpr float kSlipShare = 0.006f;      // the share of rows the finger slips a lane on, at skill 0

    // A cell as the player sees it. Jump pads carry the rows their jump clears.
    enum class Cell : uint8_t { Hole, Floor, Jump, Other, Danger };
    struct Sight {
        Cell cell = Cell::Hole;
        int32_t jumpRows = 0;
        bool gem = false;
        bool crown = false;  // a crown, or a crown level's box: worth steering lanes aside for
        bool aloft = false;  // its pickup is taken only by a ball flying over it (an air gem or crown)
    };
    using Rows = std::vector<std::array<Sight, kLanes>>;  // rows ahead, the ball's row first; kMaxLookAhead read

    // A shown tile, without the cells its neighbours endanger, to a ball on the main floor or up on
    // the second: a floor of the other floor does not carry it. A pipe's entry reads as a floor
    // until the rows ahead show its exit (SeeCarries).
    static Sight See(const Tile* tile, bool upperFloor = false);
    // Whether a shown tile carries a crown (or a box) not taken yet.
    static bool SeesCrown(const Tile* tile);
    // What taking a pickup seen on a cell is worth against a lane of steering (which costs 1).
    static float PickupGain(const Sight& sight);
    // Each pipe entry seen whose exit the rows show: a pad that lands the ball on the exit's row.
    static void SeeCarries(const std::vector<std::array<const Tile*, kLanes>>& tiles, Rows& rows);
    // Marks the cells the enemies seen on the rows sweep (rollers their row, hammers a side...).
    static void AddSweeps(const std::vector<std::array<const Tile*, kLanes>>& tiles, Rows& rows);
    // The lane to steer to for the next row from the given lane of rows[0], where the ball rolls;
    // when landing, rows[0] is the row the ball comes down on and the answer the lane to land on.
    // `lateCost`: the extra share of a lane change's cost for each row it is put off, which makes a
    // pilot slow to react change lanes on the first row it can (0: a change costs the same on any row).
    static int32_t Plan(const Rows& rows, int32_t lane, bool landing = false, float lateCost = 0.0f);

    void Step();  // one frame's touch, scripted before the engine's frame
    void Lift();  // the finger off the screen, as before a new level
    int32_t presses() const { return presses_; }

private:
    float Draw();  // 0..1 from the pilot's own generator
    int32_t ChooseLane(int32_t row, int32_t lane, bool landing);
    float Hash01(int32_t row, int32_t lane) const;  // 0..1, the same for a cell every time
    bool Misses(int32_t row, int32_t lane) const;  // the same cell is missed every time it is seen
    float Slip(int32_t row) const;                 // the lanes the finger slips aside on a row: -1, 0 or 1
    int32_t Reacted(int32_t decided);              // the lane the finger follows after the reaction

    float skill_;
    bool failing_;
    float played_ = 0.0f;  // seconds since the last press
    uint32_t state_;
    uint32_t seed_;
    std::vector<std::pair<float, int32_t>> decisions_;  // when each lane was decided, oldest first
    bool down_ = false;
    int32_t presses_ = 0;
    int32_t targetLane_ = 2;
    int32_t landingRow_ = -1;  // the row the ball's jump comes down on, while it flies
    int32_t lastRow_ = -1;
    int32_t lastJumpRows_ = 0;  // the rows of the pad under the ball on the last frame
    bool upperFloor_ = false;   // the ball is up on the second floor
    Rows rows_;  // what is seen ahead, sized once for the pilot's sight
    std::vector<std::array<const Tile*, kLanes>> tiles_;
};

}  // namespace game
