/*
 * Counts the ball's forward moves down through each segment and shifts the current, last and next
 * records when the count reaches zero. AddSegment feeds two lists: a queue that OnMoveForward
 * consumes from the front, and a list of offsets that is kept whole until Reset so
 * GetSegmentOffset can look up earlier segments. The first segment added after a reset becomes
 * current at once, which makes the first segment change differ from later ones. All state is
 * static, so there is one run at a time.
 */
#include "level/track/SegmentTracker.h"

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "foundation/GameLog.h"
#include "platform/PlayerProfiler.h"

namespace game {

std::vector<SegmentTracker::SegmentID> SegmentTracker::segmentQueue_;
std::vector<float> SegmentTracker::segmentOffsets_;
int32_t SegmentTracker::rowsLeftThisSegment_ = 0;
// False until the first segment after a reset has been made current.
bool SegmentTracker::haveBoards_ = false;
bool SegmentTracker::initialized_ = false;
SegmentTracker::SegmentID SegmentTracker::currentSegmentID_;
SegmentTracker::SegmentID SegmentTracker::lastSegmentID_;
SegmentTracker::SegmentID SegmentTracker::latestSegmentID_;
SegmentTracker::SegmentID SegmentTracker::nextSegmentID_;
bool SegmentTracker::hasLastSegment_ = false;
bool SegmentTracker::hasNextSegment_ = false;
int32_t SegmentTracker::currentSegmentCount_ = 0;

// j keeps nullCode, so a pair built from one value still reports hasNull.
intPair::intPair(float first) : i(engine::FloatToInt(first)) {}

intPair::intPair(float first, float second) : i(engine::FloatToInt(first)), j(engine::FloatToInt(second)) {}

// Clearing keeps the vectors' capacity, so the reserve calls allocate only the first time.
void SegmentTracker::Reset() {
    segmentQueue_.clear();
    segmentOffsets_.clear();
    segmentQueue_.reserve(kReservedSegments);
    segmentOffsets_.reserve(kReservedSegments);
    rowsLeftThisSegment_ = 0;
    haveBoards_ = false;
    hasLastSegment_ = false;
    currentSegmentCount_ = 0;
    initialized_ = true;
}

void SegmentTracker::TryInitialize() {
    if (!initialized_) {
        Reset();
    }
}

// Segments must arrive in number order from 0, as the offset's index is simply its place in the
// list. A mismatch is logged and the offset stays where it landed.
void SegmentTracker::AddSegment(int32_t number, SegmentType type, int32_t difficulty, int32_t bucketNumber,
                                int32_t rowsTotal, float offset, int32_t /*bucketsTotal*/,
                                bool /*wasFlipped*/) {
    TryInitialize();
    latestSegmentID_ = SegmentID(number, type, difficulty, bucketNumber, rowsTotal);
    segmentQueue_.push_back(latestSegmentID_);
    // The first segment becomes current but also stays in the queue, and OnMoveForward relies on
    // that at its first change. The ball starts on startingRow, so a first segment of 10 rows has
    // 8 moves left.
    if (!haveBoards_) {
        currentSegmentID_ = latestSegmentID_;
        rowsLeftThisSegment_ = engine::WrapSub(rowsTotal, startingRow);
        haveBoards_ = true;
    }
    segmentOffsets_.push_back(offset);
    const int32_t storedAt = static_cast<int32_t>(segmentOffsets_.size()) - 1;
    if (number != storedAt) {
        GameLog::LogWarning(engine::Format(
            "BTTK: DEBUG: Problem adding Segment Offset - Segment {5}'s offset was stored under index {6}.  "
            "Will "
            "cause issues attempting to use SegmentTracket.GetOffset(int segmentIndex)\n(Segment type {0}, "
            "difficulty {1}, number {2}, length {3} rows and offset {4})",
            ToString(type), difficulty, bucketNumber, rowsTotal, offset, number, storedAt));
    }
}

void SegmentTracker::OnMoveForward() {
    rowsLeftThisSegment_ = engine::WrapSub(rowsLeftThisSegment_, 1);
    if (rowsLeftThisSegment_ != 0) {
        return;
    }
    // Credit goes to the segment just finished, so this must run before currentSegmentID_ changes.
    PlayerProfiler::AddNewSurvived(static_cast<int32_t>(currentSegmentID_.Type));
    // At the first change the queue's front is still the current segment, so it is popped to
    // become the last one; later the current one has already left the queue and is copied. With 0,
    // 1, 2 queued, the first change gives last 0, current 1, next 2; the second gives last 1,
    // current 2 and no next.
    if (hasLastSegment_) {
        lastSegmentID_ = currentSegmentID_;
    } else if (!segmentQueue_.empty()) {
        lastSegmentID_ = segmentQueue_.front();
        segmentQueue_.erase(segmentQueue_.begin());
        hasLastSegment_ = true;
    }
    // With nothing queued the ball stays counted in its segment: the count restarts over it.
    if (!segmentQueue_.empty()) {
        currentSegmentID_ = segmentQueue_.front();
        segmentQueue_.erase(segmentQueue_.begin());
    }
    // Later segments are entered from their first row, so the full length counts, without the
    // startingRow deduction.
    rowsLeftThisSegment_ = currentSegmentID_.TotalRows;
    hasNextSegment_ = !segmentQueue_.empty();
    // The next segment is only peeked at; it stays queued until it becomes current.
    if (hasNextSegment_) {
        nextSegmentID_ = segmentQueue_.front();
    }
    currentSegmentCount_ = engine::WrapAdd(currentSegmentCount_, 1);
}

float SegmentTracker::GetSegmentOffset(int32_t segmentNumber) {
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    if (segmentNumber >= 0 && static_cast<size_t>(segmentNumber) < segmentOffsets_.size()) {
        return segmentOffsets_[static_cast<size_t>(segmentNumber)];
    }
    GameLog::LogWarning(
        engine::Format("SGTK: ERROR: Was unable to find segmentNumber {0} in segmentOffsets, whose indexes "
                       "range from 0 to {1}",
                       segmentNumber, static_cast<int32_t>(segmentOffsets_.size()) - 1));
    // A real offset can also be 0, so this result alone does not reveal a failed lookup.
    return 0.0f;
}

SegmentTracker::SegmentType SegmentTracker::LastSegmentType() {
    return hasLastSegment_ ? lastSegmentID_.Type : SegmentType::Start;
}

// Start is also a real type, so -1 is what tells a missing last segment from a Start one.
int32_t SegmentTracker::LastSegmentTypeAsInt() {
    return hasLastSegment_ ? static_cast<int32_t>(lastSegmentID_.Type) : -1;
}

std::string SegmentTracker::LastSegmentIDAsString() {
    return hasLastSegment_ ? lastSegmentID_.ToString() : "Null";
}

// Start stands in when no next segment is recorded; NextSegmentTypeAsInt gives -1 for that case.
SegmentTracker::SegmentType SegmentTracker::NextSegmentType() {
    return hasNextSegment_ ? nextSegmentID_.Type : SegmentType::Start;
}

int32_t SegmentTracker::NextSegmentTypeAsInt() {
    return hasNextSegment_ ? static_cast<int32_t>(nextSegmentID_.Type) : -1;
}

std::string SegmentTracker::NextSegmentIDAsString() {
    return hasNextSegment_ ? nextSegmentID_.ToString() : "Null";
}

}  // namespace game
