/*
 * Pins the text cipher and MD5 helpers to fixed answers, then checks the two layers around them:
 * the key pair held by CryptoSettings and the configuration values that EncodeConfig keeps in
 * PlayerPrefs. Cipher text and digests travel as Base64 text. The failure cases matter as much as
 * the round trips, because a caller may get a marker text, its own input or an exception depending
 * on what went wrong. StoreFixture supplies the log those cases inspect.
 */
#include "persistence/CryptoUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Exceptions.h"
#include "persistence/CryptoSettings.h"
#include "persistence/EncodeConfig.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

class CryptoUtilsTest : public StoreFixture {};

struct KnownAnswer {
    const char* clear;
    const char* cipher;
};

TEST_F(CryptoUtilsTest, DesMatchesKnownAnswersAndRoundTrips) {
    // Padding is added even to a whole block: the 8 bytes of "12345678" become 16 bytes, hence 24
    // Base64 characters, while the empty text still gives one block of 8 bytes.
    const KnownAnswer answers[] = {
        {"", "sUvevFXxlUY="},     {"0", "WFLbIBGhI1E="},
        {"1", "pvHRxqCc0KQ="},    {"12345678", "wDkhGNjTOJfrn830OxZV4g=="},
        {"中文", "U63ta7xyVEM="},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.clear);
        EXPECT_EQ(CryptoUtils::DesEncrypt(answer.clear, "61873940", "90817263"), answer.cipher);
        EXPECT_EQ(CryptoUtils::DesDecrypt(answer.cipher, "61873940", "90817263"), answer.clear);
    }
    // A digest is the 16 raw MD5 bytes in Base64, which makes 24 characters, not the usual 32
    // hexadecimal digits.
    EXPECT_EQ(CryptoUtils::Md5OfBytes({}), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(CryptoUtils::Md5OfText("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    const std::vector<uint8_t> digest = CryptoUtils::Md5BytesOfBytes({'a', 'b', 'c'});
    ASSERT_EQ(digest.size(), 16u);
    EXPECT_EQ(digest.front(), 0x90);
    EXPECT_EQ(digest.back(), 0x72);
}

// Short values and long ones take different room for their bytes; both round-trip whole.
TEST_F(CryptoUtilsTest, TextsOfEveryLengthRoundTrip) {
    // The lengths sit on both sides of block boundaries: 95 characters are padded to 96 bytes,
    // while 96 and 97 both need 104.
    for (size_t length : {size_t{7}, size_t{8}, size_t{15}, size_t{16}, size_t{79}, size_t{80}, size_t{95},
                          size_t{96}, size_t{97}, size_t{120}, size_t{1000}}) {
        SCOPED_TRACE(length);
        std::string clear;
        for (size_t i = 0; i < length; ++i) {
            clear += static_cast<char>('a' + i % 26);
        }
        const auto cipher = CryptoUtils::TryDesEncrypt(clear, "61873940", "90817263");
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(CryptoUtils::TryDesDecrypt(*cipher, "61873940", "90817263"), clear);
        EXPECT_EQ(CryptoUtils::DesDecrypt(*cipher, "61873940", "90817263"), clear);
        const auto bytes = CryptoUtils::FromBase64(*cipher);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(CryptoUtils::ToBase64(bytes->data(), bytes->size()), *cipher);
    }
}

TEST_F(CryptoUtilsTest, SettingsDefaultToTheBuiltInPairAndRejectWrongLengths) {
    EXPECT_EQ(CryptoSettings::Key(), "61873940");
    EXPECT_EQ(CryptoSettings::Iv(), "90817263");
    // The five-character key is refused with an exception, and the earlier key still answers
    // afterwards.
    EXPECT_THROW(CryptoSettings::Set("short", "90817263"), engine::ArgumentException);
    EXPECT_EQ(CryptoSettings::Key(), "61873940");
}

struct UndecipherableCase {
    const char* input;
    bool base64;  // valid Base64 is answered unchanged; anything else is raised to the caller
};

TEST_F(CryptoUtilsTest, UndecipherableBase64IsAnsweredUnchangedAndOtherTextIsRaised) {
    const UndecipherableCase cases[] = {
        {"AAAAAAA=", true},        // 5 bytes: not a whole block
        {"AAAAAAAAAAA=", true},    // one whole block that deciphers to a wrong padding
        {"sUvevFXxlUZ=", false},   // unused bits set: not the canonical text of any bytes
        {"not base64!", false},    // not Base64 at all
        {"sUve vFXxlUY=", false},  // a blank inside
        {"sU=vevFXxlUY", false},   // padding in the middle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // The log gathers messages across cases; without clearing it, the exact counts below would
        // include those of earlier rows.
        log.Clear();
        if (c.base64) {
            EXPECT_EQ(CryptoUtils::DesDecrypt(c.input, "61873940", "90817263"), c.input);
            EXPECT_EQ(log.CountContaining("String Decrypt By DES is error!!!! : "), 1);
        } else {
            // Text that is not canonical Base64 leaves as an exception without a log entry, so a
            // caller of DesDecrypt has to be ready for both outcomes.
            EXPECT_THROW(CryptoUtils::DesDecrypt(c.input, "61873940", "90817263"), engine::FormatException);
            EXPECT_EQ(log.CountContaining("String Decrypt By DES is error!!!! : "), 0);
        }
    }
}

TEST_F(CryptoUtilsTest, FailedEncryptionNeverAnswersOrLogsTheClearText) {
    // A key of five characters makes the encryption fail. The answer is then the fixed
    // kEncryptFailure text, which a caller has to compare against to notice the failure.
    std::string answer = CryptoUtils::DesEncrypt("secret value", "short", "90817263");
    EXPECT_EQ(answer, CryptoUtils::kEncryptFailure);
    EXPECT_TRUE(log.Contains("String Encrypt By DES is error!!!! : "));
    EXPECT_FALSE(log.Contains("secret value"));
}

TEST_F(CryptoUtilsTest, FileDigestIsIndependentOfBufferSizeAndEmptyForMissingFiles) {
    auto folder = std::filesystem::temp_directory_path() / ("crypto-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto empty = folder / "empty.bin";
    auto data = folder / "data.bin";
    std::ofstream(empty).close();
    {
        // The inner scope closes the stream, which flushes the 1000 bytes before the digest reads
        // the file.
        std::ofstream out(data, std::ios::binary);
        for (int i = 0; i < 1000; ++i) {
            // The product wraps at 256: i = 37 gives 259, stored as byte 3. The vector below wraps
            // the same way, so file and memory hold equal bytes.
            out.put(static_cast<char>(i * 7));
        }
    }
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 1000; ++i) {
        bytes.push_back(static_cast<uint8_t>(i * 7));
    }
    EXPECT_EQ(CryptoUtils::PathEncryptToStringByMD5(empty.string(), 16384), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // The sizes cover single bytes, a last chunk of 6 bytes (size 7), a last chunk of 1 byte (size
    // 999), an exact fit and a buffer larger than the file.
    for (int32_t size : {1, 7, 999, 1000, 16384}) {
        EXPECT_EQ(CryptoUtils::PathEncryptToStringByMD5(data.string(), size), CryptoUtils::Md5OfBytes(bytes))
            << size;
    }
    EXPECT_EQ(CryptoUtils::PathEncryptToStringByMD5((folder / "missing").string(), 16384), "");
    EXPECT_THROW(CryptoUtils::PathEncryptToStringByMD5(data.string(), 0), engine::IOException);
    std::filesystem::remove_all(folder);
}

TEST_F(CryptoUtilsTest, EnciphedConfigurationStoresBase64AndAnswersDefaultsUndeciphered) {
    EncodeConfig::setConfig("KEY_BALL_TAG", "12345678");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TAG", ""), "wDkhGNjTOJfrn830OxZV4g==");
    EXPECT_EQ(EncodeConfig::getConfig("KEY_BALL_TAG", "x"), "12345678");
    EXPECT_EQ(EncodeConfig::getConfig("KEY_USER_NET_ID", "0"), "0");
    // An empty text counts as a stored value: the answer is "" and not the default "0".
    EncodeConfig::setConfig("KEY_USER_NET_ID", "");
    EXPECT_EQ(EncodeConfig::getConfig("KEY_USER_NET_ID", "0"), "");

    // DesDecrypt raises for such text, yet getConfig answers the stored text itself and leaves a
    // log entry.
    engine::PlayerPrefs::SetString("KEY_SHOW_DUN_AD", "plain %");  // damaged: not Base64
    EXPECT_EQ(EncodeConfig::getConfig("KEY_SHOW_DUN_AD", "0"), "plain %");
    EXPECT_TRUE(log.Contains("String Decrypt By DES is error!!!! : plain %"));
}

TEST_F(CryptoUtilsTest, PlainConfigurationUsesMemberNamesAndPrefixes) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE, "1");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_SHEILD_BALL_TEST_THREE", ""), "1");
    EncodeConfig::SetConfigUnecode("KEY_DIAMOND_BUY", "9");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DIAMOND_BUY, ""), "9");
    // A member whose name ends in an underscore serves as a prefix; the caller appends the number,
    // here giving KEY_UNLOCK_TIME_Level_12.
    EncodeConfig::SetConfigUnecode(
        std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_)) + "12", "t");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("KEY_UNLOCK_TIME_Level_12"));
    EXPECT_EQ(static_cast<int>(EncodeConfig::Key::KEY_DIAMOND_BUY), 138);
    EXPECT_EQ(EncodeConfig::NameOf(EncodeConfig::Key::KEY_CHECKPOINT_STATE_), "KEY_CHECKPOINT_STATE_");
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("absent", "dflt"), "dflt");
}

}  // namespace
}  // namespace game
