#include "foundation/RsaBlobDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Utf16.h"

using game::RsaBlobDecoder;

namespace {
std::vector<uint8_t> Blocks(const char* name) {
    auto asset = engine::Resources::Load<engine::TextAsset>(std::string("Config/Enciphered/") + name);
    return asset ? asset->bytes() : std::vector<uint8_t>{};
}
}  // namespace

// The shipped blocks hold short UTF-8 texts, so every block's value has leading zero bytes.
TEST(RsaBlobDecoderTest, DecodesTheShippedBlocks) {
    std::vector<uint8_t> one = Blocks("AppIdentifier");
    ASSERT_EQ(one.size(), 128u);
    EXPECT_EQ(RsaBlobDecoder::DecodeBlob(one, false), "[floatingtrack.sample.app]");
    EXPECT_EQ(RsaBlobDecoder::DecodeBlob(one, true), "floatingtrack.sample.app");
}

TEST(RsaBlobDecoderTest, DataIsCutIntoWholeBlocks) {
    std::vector<uint8_t> two = Blocks("AdSettings");
    ASSERT_EQ(two.size(), 256u);
    std::string whole = RsaBlobDecoder::DecodeBlob(two, false);
    std::string first =
        RsaBlobDecoder::DecodeBlob(std::vector<uint8_t>(two.begin(), two.begin() + 128), false);
    std::string second =
        RsaBlobDecoder::DecodeBlob(std::vector<uint8_t>(two.begin() + 128, two.end()), false);
    EXPECT_EQ(whole, first + second);
    EXPECT_EQ(whole.front(), '[');
    EXPECT_EQ(whole.back(), ']');
    EXPECT_EQ(RsaBlobDecoder::DecodeBlob(std::vector<uint8_t>(two.begin(), two.begin() + 200), false), first);
    EXPECT_EQ(RsaBlobDecoder::DecodeBlob(std::vector<uint8_t>(two.begin(), two.begin() + 100), false), "");
    EXPECT_EQ(RsaBlobDecoder::DecodeBlob(std::vector<uint8_t>(128, 0), false), "");  // zero raises to zero
}

// A block that is no enciphered text decodes to arbitrary bytes: they still come back as valid
// UTF-8, each malformed sequence read as U+FFFD.
TEST(RsaBlobDecoderTest, MalformedBytesBecomeReplacementCharacters) {
    std::vector<uint8_t> block(128, 0);
    block.back() = 2;  // 2^e mod n: a full-length value of no text
    const std::string text = RsaBlobDecoder::DecodeBlob(block, false);
    EXPECT_TRUE(engine::IsValidUtf8(text));
    EXPECT_NE(text.find("\xEF\xBF\xBD"), std::string::npos);
}
