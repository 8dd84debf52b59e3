#pragma once
#include <cstdint>
#include <string>

namespace game {

// Track construction's record of level segments. Only the two value types that other
// subsystems keep in collections are declared so far.
class SegmentTracker {
public:
    enum class SegmentType : int32_t { Start = 0, End = 1, Level = 2 };

    struct SegmentID {
        int32_t Number = 0;
        SegmentType Type = SegmentType::Start;
        int32_t TotalRows = 0;
        int32_t Difficulty = 0;
        int32_t BucketNumber = 0;

        bool operator==(const SegmentID&) const = default;
        std::string ToString() const { return std::to_string(Difficulty); }  // the difficulty alone
    };
};

inline std::string ToString(SegmentTracker::SegmentType type) {
    switch (type) {
        case SegmentTracker::SegmentType::Start:
            return "Start";
        case SegmentTracker::SegmentType::End:
            return "End";
        case SegmentTracker::SegmentType::Level:
            return "Level";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The identity the level loader and the designer choose segments by: a kind and a difficulty.
struct SegmentID {
    SegmentTracker::SegmentType Type = SegmentTracker::SegmentType::Start;
    int32_t Difficulty = 0;

    SegmentID() = default;
    SegmentID(SegmentTracker::SegmentType type, int32_t difficulty) : Type(type), Difficulty(difficulty) {}

    bool operator==(const SegmentID&) const = default;
    int32_t TypeAsInt() const { return static_cast<int32_t>(Type); }
    std::string TypeAsString() const { return game::ToString(Type); }
    std::string DifficultyAsString() const { return std::to_string(Difficulty); }
    std::string DifficultyChar() const {  // outside A..Z: "MIN" below, "MAX" above
        if (Difficulty < 0) {
            return "MIN";
        }
        if (Difficulty > 25) {
            return "MAX";
        }
        return std::string(1, static_cast<char>('A' + Difficulty));
    }
    std::string ToString() const { return TypeAsString() + DifficultyChar(); }
};

}  // namespace game
