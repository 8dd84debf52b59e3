/*
 * Tests how AudioStageData::Parse reads three header lines and a list of indices, and how
 * StageTimeMs turns an index into a time on the track. Good texts vary in line ends and spare
 * content, and malformed ones must throw a FormatException.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "run/AudioStageData.h"

namespace {

using game::AudioStageData;

struct GoodText {
    const char* name;
    std::string text;
    std::vector<int32_t> indices;
};

TEST(AudioStageDataTest, ReadsHeaderAndIndicesWhateverTheLineEnds) {
    // Only as many index lines are read as the count says, so text after them may be anything; a
    // count of zero or less reads none.
    const std::vector<GoodText> cases = {
        {"lf", "max:100\nlength:60000\ncount:3\n10\n20\n35\n", {10, 20, 35}},
        {"crlf and blank lines", "max:100\r\n\r\nlength:60000\r\ncount:3\r\n\r\n10\r\n20\r\n35\r\n", {10, 20, 35}},
        {"cr only", "max:100\rlength:60000\rcount:3\r10\r20\r35", {10, 20, 35}},
        {"extra lines ignored", "max:100\nlength:60000\ncount:2\n10\n20\n35\nnot a number\n", {10, 20}},
        {"second colon ends the value", "max: 100 :x\nlength:+60000\ncount:0\nwhatever\n", {}},
        {"negative count reads nothing", "max:100\nlength:60000\ncount:-2\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioStageData data = AudioStageData::Parse(c.text);
        EXPECT_EQ(data.m_maxIndex, 100);
        EXPECT_EQ(data.m_audioLength, 60000);
        EXPECT_EQ(data.m_indexs, c.indices);
    }
}

TEST(AudioStageDataTest, StagesFallAtTheirShareOfTheTrack) {
    // The header's names do not matter, only their order. Index 35 of 100 on a track of 60000 ms
    // falls at 35 / 100 * 60000 = 21000 ms; stage 3 is past the last one and gives 0.
    const AudioStageData data = AudioStageData::Parse("a:100\nb:60000\nc:3\n10\n20\n35\n");
    EXPECT_DOUBLE_EQ(data.StageTimeMs(0), 6000.0);
    EXPECT_DOUBLE_EQ(data.StageTimeMs(1), 12000.0);
    EXPECT_DOUBLE_EQ(data.StageTimeMs(2), 21000.0);
    EXPECT_DOUBLE_EQ(data.StageTimeMs(3), 0.0);
    EXPECT_DOUBLE_EQ(AudioStageData::Parse("a:0\nb:5\nc:1\n3\n").StageTimeMs(0), 0.0);  // no /0
}

TEST(AudioStageDataTest, MalformedTextsFail) {
    const std::vector<std::string> bad = {
        "max:100\nlength:60000\n",             // fewer than three lines
        "max 100\nlength:60000\ncount:0\n",    // header without a colon
        "max:\nlength:60000\ncount:0\n",       // nothing after the colon
        "max:100\nlength:60000\ncount:3\n1\n2\n",  // too few index lines
        "max:100\nlength:60000\ncount:1\nten\n",   // an index that is no number
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(AudioStageData::Parse(text), engine::FormatException);
    }
}

}  // namespace
