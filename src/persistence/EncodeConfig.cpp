/*
 * Moves texts between callers and the key/value store in two forms and maps numbered keys to the
 * texts they are stored under. The plain path hands a value over untouched; the other passes it
 * through CryptoUtils with the key and iv of CryptoSettings on the way in and out. Both share one
 * store and nothing marks which form an entry has, so a value has to be read by the path that
 * wrote it. No setter here asks the store to save.
 */
#include "persistence/EncodeConfig.h"

#include <array>

#include "engine/runtime/Exceptions.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/GameLog.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace game {

namespace {

// Indexed by the numeric value of EncodeConfig::Key, so the order must follow the enum entry for
// entry: index 10 is KEY_SYN_USER_DATA_RED_POINT in both. Too many names fail to compile, but too
// few compile and leave empty views at the end. These texts are the keys in the store, so changing
// one leaves values saved under the old text out of its member's reach.
constexpr std::array<std::string_view, EncodeConfig::kKeyCount> kNames = {
    "KEY_CHECKPOINT_STATE_",
    "KEY_CHECKPOINT_DIALOG_STATE_",
    "KEY_CHECKPOINT_ROWNUM",
    "KEY_REWARD_GUIDE",
    "KEY_NOTIFICATION_VERSION",
    "KEY_UNLOCK_TIME_Level_",
    "KEY_UNLOCK_REWARD_TIME_Level_",
    "KEY_XIAO_KAIPING_TIME",
    "KEY_USER_NET_ID",
    "KEY_USER_NET_TYPE",
    "KEY_SYN_USER_DATA_RED_POINT",
    "KEY_RESULT_LIST_ROUND_INDEX",
    "KEY_QUALITY_SELECT_RED_POINT",
    "KEY_LEADERBOARD_DATA",
    "KEY_LEADERBOARD_NAME",
    "KEY_LEADERBOARD_COUNTRY_CODE",
    "KEY_LEADERBOARD_Result",
    "KEY_FIRST_DIAMOND_LEVEL_",
    "KEY_FIRST_CROWN_LEVEL_",
    "KEY_CHANGE_USERNAME_SUCCESS",
    "KEY_ARCHIVING_SHOW_BUY_TIME",
    "KEY_ARCHIVING_SHOW_AD_TIME",
    "KEY_ARCHIVING_Result_SHOW_AD_TIME",
    "KEY_LevelList_RedPoint",
    "KEY_Show_Level_List",
    "Key_Show_Level_List_Toast",
    "KEY_SHOW_GIFT_VIDEO_SHIELD",
    "key_show_shield_ad",
    "key_show_shield_ad_count",
    "KEY_SHEILD_BALL_TEST_THREE",
    "KEY_BASKETBALL_TEST_THREE",
    "KEY_CURRENT_USER_BALL",
    "KEY_SHEILD_BALL_TEST_THREE_DIALOG",
    "Key_Continuity_Pass_Level_",
    "KEY_SINGLE_LEADERBOARD_DATA_",
    "KEY_SINGLE_LEADERBOARD_SHOW_DIALOG",
    "KEY_SINGLE_LEADERBOARD_SHOW_TIPS",
    "KEY_ARCHIVING_FREE_BALL",
    "KEY_LATEST_ACTIVE_DATE",
    "KEY_SHOW_DUN_AD",
    "KEY_START_WELFARE_DUN_DATE",
    "KEY_START_WELFARE_DUN_COUNT",
    "KEY_START_WELFARE_PAGE_DATE",
    "KEY_START_WELFARE_PAGE_COUNT",
    "KEY_MAIN_VIEW_SHOW_RED",
    "KEY_SHOW_RESULT_WELFARE_NUM",
    "KEY_RESULT_WELFARE_DATE",
    "KEY_LAST_NEW_LEVEL",
    "KEY_SHOW_LOCAL_LUMBREL",
    "KEY_SHOW_LOCAL_LUMBREL_TIME",
    "KEY_VIDEO_HOT_DATE",
    "KEY_VIDEO_HOT_COUNT",
    "KEY_COLLECTION_ACTIVITY_FLAG",
    "KEY_COLLECTION_ACTIVITY_FRAG_COUNT",
    "KEY_COLLECTION_START_TIME",
    "KEY_COLLECTION_END_TIME",
    "KEY_RECEIVE_HIGH_REWARD",
    "KEY_RECEIVE_MEDIUM_REWARD",
    "KEY_RECEIVE_LOW_REWARD",
    "KEY_COLLECTION_ACTIVITY_ON",
    "KEY_SHOW_MYSTIC_GIFT",
    "KEY_FIRST_OVER_PERCENT40",
    "KEY_LEVEL_FRAG_STATE",
    "KEY_SPRING_SALE_START_TIME",
    "KEY_PAYED_SPRING_SALE",
    "KEY_SPRING_SALE_CURRENT_NUM",
    "KEY_LAST_FREE_ROLE_FRAG_TIME",
    "KEY_GET_ROLE_FRAG_BY_FREE",
    "KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME",
    "KEY_GET_ROLE_FRAG_BY_AD_COUNT",
    "KEY_SHOWED_USE_SUPER_HEART",
    "KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE",
    "KEY_SHOWED_RECOMMEND_LEVEL_UI",
    "KEY_CURRENT_RECOMMEND_LEVEL",
    "KEY_CURRENT_RECOMMEND_LEVEL_NUM",
    "KEY_GETED_RECOMMEND_LEVEL_GIFT",
    "KEY_RECOMMEND_LEVEL_REWARD_NUM",
    "KEY_PRIORITY_RECOMMENDED_LEVEL",
    "KEY_PRIORITY_RECOMMENDED_LEVEL_ID",
    "KEY_NEW_VERSION_INSTALL_TIME",
    "KEY_LEVEL_INFORMATION_UP",
    "KEY_GET_FREE_LEVEL_FRAG_NUM",
    "KEY_LAST_GET_FREE_LEVEL_FRAG_TIME",
    "KEY_NOT_RECEIVED_ROLE_FRAG_NUM",
    "KEY_DEATH_NUM",
    "KEY_SHOW_CLIMB_TOWER",
    "KEY_SHOW_CLIMB_TOWER_TIME",
    "KEY_SHOW_CLIMB_TOWER_DAYS",
    "KEY_CLIMBING_TOWER_CURRENT_LEVEL",
    "KEY_CLIMBING_TOWER_CURRENT_STATE",
    "KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS",
    "KEY_INIT_HEALTH",
    "KEY_RESET_CLIMB_TOWER_DATA",
    "KEY_ALONEBALL_PROBABILITY",
    "KEY_CLIMB_TOWER_LEVEL_REWARD_STATE",
    "KEY_CLIMB_TOWER_MASK_CHANGE",
    "KEY_RESTORE_HEALTH_TIME",
    "KEY_CLIMB_TOWER_TOAST_ONCE",
    "KEY_HIDE_CLIMB_TOWER_RED_POINT",
    "KEY_INIT_CLIMB_TOWER_RED_TIME",
    "KEY_INFINITE_REVIVE_START_TIME",
    "KEY_LAST_RECORD_TIME",
    "KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL",
    "KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY",
    "KEY_SHOW_CORVANE_SALE_NUM",
    "KEY_SHOW_CORVANE_SALE_TIME",
    "KEY_SHOW_CORVANE_DAYS",
    "KEY_FIRST_SHOW_CORVANE_SALE_TIME",
    "KEY_PLAY_PACKAGE_LOCAL_DATA",
    "KEY_PLAY_PACKAGE_SHOW_ONCE",
    "KEY_ENTER_LEVEL_NUM_PER_DAY",
    "KEY_SHOW_SHOP_RED_POINT_PER_DAY",
    "KEY_REVIVE_PRIVILEGE_START_TIME",
    "KEY_REVIVE_PRIVILEGE_PURCHASE_TIME",
    "KEY_LEVEL_IN_SET_STATE_",
    "KEY_LEVEL_SET_UNLOCK_TIME",
    "KEY_LATEST_TIME_UNLOCK_LEVEL",
    "KEY_LEVEL_SET_LAST_COME_IN_INFO",
    "KEY_LEVEL_SET_FREE_ENTER_",
    "KEY_NEW_USER_FIRST_ROUND",
    "KEY_LAST_INTERSTITIAL_SHOW_TIME",
    "KEY_LEVELLISTLOGINDATA_",
    "KEY_SHIELDBALL_PROBABILITY",
    "KEY_MUMMYBALL_PROBABILITY",
    "KEY_SOUNDBALL_PROBABILITY",
    "KEY_FLOATBALL_PROBABILITY",
    "KEY_CLOWNBALL_PROBABILITY",
    "KEY_BALL_TEST_NUMBER",
    "KEY_NEW_PLAYER_PACK_ONCE",
    "KEY_VALUE_PACK_ONCE_MECHANICBALL",
    "KEY_UNLIMITED_PACK_ONCE",
    "KEY_BALL_TAG",
    "KEY_SHOPPING_GET_FREE_BALL_COUNT",
    "KEY_COLLECT_DATA_NUMBER",
    "KEY_COLLECT_DATA_Level_",
    "KEY_AFTER_ARCHIVING_NUM",
    "KEY_IOS_ORDER_LIST",
    "KEY_DIAMOND_CONSUME",
    "KEY_DIAMOND_BUY",
};

}  // namespace

std::string_view EncodeConfig::NameOf(Key key) {
    auto index = static_cast<int32_t>(key);
    // An enum with a fixed int32_t base can hold numbers that name no member, so the range is
    // checked before the table is touched. 138 is the last number accepted; 139 and -1 both answer
    // an empty view. The negative test works on the signed number, since the cast to size_t would
    // turn -1 into a huge index.
    if (index < 0 || index >= kKeyCount) {
        return std::string_view();
    }
    return kNames[static_cast<size_t>(index)];
}

// Reads without deciphering: an entry written by setConfig comes back here as its Base64 cipher
// text.
std::string EncodeConfig::GetConfigUnecode(Key key, std::string_view defaultValue) {
    return GetConfigUnecode(NameOf(key), defaultValue);
}

void EncodeConfig::SetConfigUnecode(Key key, std::string_view value) {
    SetConfigUnecode(NameOf(key), value);
}

// Goes to the store directly, since passing through GetConfigUnecode would build a temporary
// string for each read.
void EncodeConfig::ReadConfigUnecode(Key key, std::string_view defaultValue, std::string& out) {
    engine::PlayerPrefs::ReadString(NameOf(key), defaultValue, out);
}

std::string EncodeConfig::GetConfigUnecode(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void EncodeConfig::SetConfigUnecode(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}

// The default of an absent key is answered as given, never deciphered. A stored text that is not
// even Base64 is answered like any other that does not decipher, so no caller has to catch.
std::string EncodeConfig::getConfig(std::string_view key, std::string_view defaultValue) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::string(defaultValue);
    }
    std::string stored = engine::PlayerPrefs::GetString(key);
    // Two kinds of failure end in the same answer. A stored "7" is not Base64, so DesDecrypt
    // throws and the catch answers "7". A stored "1234" is Base64 for three bytes, which is no
    // whole 8-byte DES block, so DesDecrypt logs that itself and answers "1234" without throwing.
    try {
        return CryptoUtils::DesDecrypt(stored, CryptoSettings::Key(), CryptoSettings::Iv());
    } catch (const engine::FormatException&) {
        GameLog::Log("String Decrypt By DES is error!!!! : " + stored);
        return stored;
    }
}

// A value that cannot be enciphered is not stored at all: the previous value stays, and nothing is
// ever written in the clear.
void EncodeConfig::setConfig(std::string_view key, std::string_view value) {
    // An empty optional cannot be mistaken for cipher text. The padding adds 1 to 8 bytes, so a
    // 5-byte value becomes 8 bytes and 12 Base64 characters, and an 8-byte value becomes 16 bytes
    // and 24 characters.
    auto cipherText = CryptoUtils::TryDesEncrypt(value, CryptoSettings::Key(), CryptoSettings::Iv());
    if (!cipherText) {
        // The log gets the key, not the clear value.
        GameLog::Log(std::string("String Encrypt By DES is error!!!! : ") + std::string(key));
        return;
    }
    engine::PlayerPrefs::SetString(key, *cipherText);
}

}  // namespace game
