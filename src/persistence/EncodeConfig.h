/*
 * Names the settings the game keeps as texts and declares the ways to read and write them. A Key
 * is turned into its stored text by NameOf, and from there the plain calls work on the store
 * directly. The enciphering pair takes texts only, so a caller holding a Key passes it through
 * NameOf first. Everything is static and no value is cached, so each read asks the store again.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The game's named configuration values, kept as texts in the key/value store under the member's
// name (alone or followed directly by a decimal number), plain or DES-enciphered as Base64.
class EncodeConfig {
public:
    // The number is only an index into the name table; the store sees the name, so a renumbered
    // member still finds its value if the table is reordered alike. A name ending in an underscore
    // is a stem for a number: KEY_UNLOCK_TIME_Level_ with 12 is stored as
    // KEY_UNLOCK_TIME_Level_12.
    enum class Key : int32_t {
        KEY_CHECKPOINT_STATE_,  // 0
        KEY_CHECKPOINT_DIALOG_STATE_,
        KEY_CHECKPOINT_ROWNUM,
        KEY_REWARD_GUIDE,
        KEY_NOTIFICATION_VERSION,
        KEY_UNLOCK_TIME_Level_,
        KEY_UNLOCK_REWARD_TIME_Level_,
        KEY_XIAO_KAIPING_TIME,
        KEY_USER_NET_ID,
        KEY_USER_NET_TYPE,
        KEY_SYN_USER_DATA_RED_POINT,  // 10
        KEY_RESULT_LIST_ROUND_INDEX,
        KEY_QUALITY_SELECT_RED_POINT,
        KEY_LEADERBOARD_DATA,
        KEY_LEADERBOARD_NAME,
        KEY_LEADERBOARD_COUNTRY_CODE,
        KEY_LEADERBOARD_Result,
        KEY_FIRST_DIAMOND_LEVEL_,
        KEY_FIRST_CROWN_LEVEL_,
        KEY_CHANGE_USERNAME_SUCCESS,
        KEY_ARCHIVING_SHOW_BUY_TIME,  // 20
        KEY_ARCHIVING_SHOW_AD_TIME,
        KEY_ARCHIVING_Result_SHOW_AD_TIME,
        KEY_LevelList_RedPoint,
        KEY_Show_Level_List,
        Key_Show_Level_List_Toast,
        KEY_SHOW_GIFT_VIDEO_SHIELD,
        // Lower case in the name table too; the case is part of the stored text.
        key_show_shield_ad,
        key_show_shield_ad_count,
        KEY_SHEILD_BALL_TEST_THREE,
        KEY_BASKETBALL_TEST_THREE,  // 30
        KEY_CURRENT_USER_BALL,
        KEY_SHEILD_BALL_TEST_THREE_DIALOG,
        Key_Continuity_Pass_Level_,
        KEY_SINGLE_LEADERBOARD_DATA_,
        KEY_SINGLE_LEADERBOARD_SHOW_DIALOG,
        KEY_SINGLE_LEADERBOARD_SHOW_TIPS,
        KEY_ARCHIVING_FREE_BALL,
        KEY_LATEST_ACTIVE_DATE,
        KEY_SHOW_DUN_AD,
        KEY_START_WELFARE_DUN_DATE,  // 40
        KEY_START_WELFARE_DUN_COUNT,
        KEY_START_WELFARE_PAGE_DATE,
        KEY_START_WELFARE_PAGE_COUNT,
        KEY_MAIN_VIEW_SHOW_RED,
        KEY_SHOW_RESULT_WELFARE_NUM,
        KEY_RESULT_WELFARE_DATE,
        KEY_LAST_NEW_LEVEL,
        KEY_SHOW_LOCAL_LUMBREL,
        KEY_SHOW_LOCAL_LUMBREL_TIME,
        KEY_VIDEO_HOT_DATE,  // 50
        KEY_VIDEO_HOT_COUNT,
        KEY_COLLECTION_ACTIVITY_FLAG,
        KEY_COLLECTION_ACTIVITY_FRAG_COUNT,
        KEY_COLLECTION_START_TIME,
        KEY_COLLECTION_END_TIME,
        KEY_RECEIVE_HIGH_REWARD,
        KEY_RECEIVE_MEDIUM_REWARD,
        KEY_RECEIVE_LOW_REWARD,
        KEY_COLLECTION_ACTIVITY_ON,
        KEY_SHOW_MYSTIC_GIFT,  // 60
        // The 40 belongs to the name. No member is called KEY_FIRST_OVER_PERCENT, so this is not a
        // numbered entry of some stem.
        KEY_FIRST_OVER_PERCENT40,
        KEY_LEVEL_FRAG_STATE,
        KEY_SPRING_SALE_START_TIME,
        KEY_PAYED_SPRING_SALE,
        KEY_SPRING_SALE_CURRENT_NUM,
        KEY_LAST_FREE_ROLE_FRAG_TIME,
        KEY_GET_ROLE_FRAG_BY_FREE,
        KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME,
        KEY_GET_ROLE_FRAG_BY_AD_COUNT,
        KEY_SHOWED_USE_SUPER_HEART,  // 70
        KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE,
        KEY_SHOWED_RECOMMEND_LEVEL_UI,
        KEY_CURRENT_RECOMMEND_LEVEL,
        KEY_CURRENT_RECOMMEND_LEVEL_NUM,
        KEY_GETED_RECOMMEND_LEVEL_GIFT,
        KEY_RECOMMEND_LEVEL_REWARD_NUM,
        KEY_PRIORITY_RECOMMENDED_LEVEL,
        KEY_PRIORITY_RECOMMENDED_LEVEL_ID,
        KEY_NEW_VERSION_INSTALL_TIME,
        KEY_LEVEL_INFORMATION_UP,  // 80
        KEY_GET_FREE_LEVEL_FRAG_NUM,
        KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
        KEY_NOT_RECEIVED_ROLE_FRAG_NUM,
        KEY_DEATH_NUM,
        KEY_SHOW_CLIMB_TOWER,
        KEY_SHOW_CLIMB_TOWER_TIME,
        KEY_SHOW_CLIMB_TOWER_DAYS,
        KEY_CLIMBING_TOWER_CURRENT_LEVEL,
        KEY_CLIMBING_TOWER_CURRENT_STATE,
        KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS,  // 90
        KEY_INIT_HEALTH,
        KEY_RESET_CLIMB_TOWER_DATA,
        KEY_ALONEBALL_PROBABILITY,
        KEY_CLIMB_TOWER_LEVEL_REWARD_STATE,
        KEY_CLIMB_TOWER_MASK_CHANGE,
        KEY_RESTORE_HEALTH_TIME,
        KEY_CLIMB_TOWER_TOAST_ONCE,
        KEY_HIDE_CLIMB_TOWER_RED_POINT,
        KEY_INIT_CLIMB_TOWER_RED_TIME,
        KEY_INFINITE_REVIVE_START_TIME,  // 100
        KEY_LAST_RECORD_TIME,
        KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL,
        KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY,
        KEY_SHOW_CORVANE_SALE_NUM,
        KEY_SHOW_CORVANE_SALE_TIME,
        KEY_SHOW_CORVANE_DAYS,
        KEY_FIRST_SHOW_CORVANE_SALE_TIME,
        KEY_PLAY_PACKAGE_LOCAL_DATA,
        KEY_PLAY_PACKAGE_SHOW_ONCE,
        KEY_ENTER_LEVEL_NUM_PER_DAY,  // 110
        KEY_SHOW_SHOP_RED_POINT_PER_DAY,
        KEY_REVIVE_PRIVILEGE_START_TIME,
        KEY_REVIVE_PRIVILEGE_PURCHASE_TIME,
        KEY_LEVEL_IN_SET_STATE_,
        KEY_LEVEL_SET_UNLOCK_TIME,
        KEY_LATEST_TIME_UNLOCK_LEVEL,
        KEY_LEVEL_SET_LAST_COME_IN_INFO,
        KEY_LEVEL_SET_FREE_ENTER_,
        KEY_NEW_USER_FIRST_ROUND,
        KEY_LAST_INTERSTITIAL_SHOW_TIME,  // 120
        KEY_LEVELLISTLOGINDATA_,
        KEY_SHIELDBALL_PROBABILITY,
        KEY_MUMMYBALL_PROBABILITY,
        KEY_SOUNDBALL_PROBABILITY,
        KEY_FLOATBALL_PROBABILITY,
        KEY_CLOWNBALL_PROBABILITY,
        KEY_BALL_TEST_NUMBER,
        KEY_NEW_PLAYER_PACK_ONCE,
        KEY_VALUE_PACK_ONCE_MECHANICBALL,
        KEY_UNLIMITED_PACK_ONCE,  // 130
        KEY_BALL_TAG,
        KEY_SHOPPING_GET_FREE_BALL_COUNT,
        KEY_COLLECT_DATA_NUMBER,
        KEY_COLLECT_DATA_Level_,
        KEY_AFTER_ARCHIVING_NUM,
        KEY_IOS_ORDER_LIST,
        KEY_DIAMOND_CONSUME,
        // Number 138, the last valid index. A member added after it needs its name at the end of
        // the table and kKeyCount raised to 140.
        KEY_DIAMOND_BUY,
    };

    // A scoped enum does not convert to text, nor a text to it, so the argument's type alone picks
    // between this overload and the string_view one.
    static std::string GetConfigUnecode(Key key, std::string_view defaultValue);
    static void SetConfigUnecode(Key key, std::string_view value);
    // What GetConfigUnecode answers, written into out, reusing its storage.
    static void ReadConfigUnecode(Key key, std::string_view defaultValue, std::string& out);
    // Serves numbered entries, which have no Key of their own: the text goes to the store as
    // given, unchecked against the name table.
    static std::string GetConfigUnecode(std::string_view key, std::string_view defaultValue);
    static void SetConfigUnecode(std::string_view key, std::string_view value);
    // Undoes setConfig only while CryptoSettings gives the same key and iv as when the value was
    // stored.
    static std::string getConfig(std::string_view key, std::string_view defaultValue);  // deciphered
    // Returns nothing, so a failed encipherment shows only in the log and in the old value still
    // being read.
    static void setConfig(std::string_view key, std::string_view value);                // enciphered

    // The view points at a string literal and stays valid for the whole run; a number is appended
    // to a copy.
    static std::string_view NameOf(Key key);  // the member's name: its stored key
    // Kept by hand, as C++ does not count enum members. It sizes the name table and bounds NameOf,
    // so it must equal the last member's number plus one.
    static constexpr int32_t kKeyCount = 139;
};

}  // namespace game
