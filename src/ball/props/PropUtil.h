#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The player's prop counts by prop id, each kept as enciphered decimal text under the count key
// that the prop's row of "Prop_prop" names. Every count change posts CC_PROP_REFRESH (19) with
// the prop id, except the setters said below. Ball props 100 to 999 (ball type + 99) are owned or
// not: the count key holds the enciphered owned marker.
class PropUtil {
public:
    static constexpr int32_t ID_BALL = 1;
    static constexpr int32_t ID_INFINITE = 2;
    static constexpr int32_t ID_SHIELD = 3;
    static constexpr int32_t ID_KEY = 4;
    static constexpr int32_t ID_FUHUO = 5;
    static constexpr int32_t ID_SUPER_HEART = 6;
    static constexpr int32_t ID_UNLOCK_ALONE_BY_CORVANE = 7;
    static constexpr int32_t ID_UNLIMITED_REVIVE = 8;
    static constexpr int32_t ID_UNLIMITED_REVIVE_24H = 9;
    static constexpr int32_t ID_UNLIMITED_BALL_FOR_24_HOURS = 10;
    static constexpr int32_t ID_REVIVE_PRIVILEGE = 11;
    static constexpr int32_t ID_DIAMOND = 12;
    static constexpr int32_t ID_SHIELDBALL = 101;
    static constexpr int32_t ID_AloneBall = 111;
    static constexpr int32_t ID_FRAG = 1000;
    static constexpr int32_t ID_COLLECT_FRAG = 1013;
    static constexpr int32_t ID_ROLE_FRAG = 1014;
    static constexpr int32_t ID_LEVEL_FRAG = 1015;
    static constexpr std::string_view kHealthKey = "key_oskelt_health";

    static void TryInitialize();  // once per program run: starting counts of props not yet set up

    static int32_t Get_Ball();  // 10 when unreadable
    static void Set_Ball(int32_t count);  // nothing for a premium player
    static int32_t Get_Shield();  // 3 when unreadable
    static void Set_Shield(int32_t count);
    static int32_t Get_YaoShi();
    static void Set_YaoShi(int32_t count);  // reports the key gain first
    static int32_t Get_Fuhuo();
    static void Set_Fuhuo(int32_t count);
    static int32_t Super_Heart();
    static void Set_SuperHeart(int32_t count);  // no event
    static int32_t Get_Diamond();
    static void Set_Diamond(int32_t count);
    static int32_t Unlimited_Revive();
    static void Set_Unlimited_Revive(int32_t count);
    static int32_t Unlimited_Revive_24h();
    static void Set_Unlimited_Revive_24h(int32_t count);
    static int32_t Unlimited_Ball_24h();
    static void Set_Unlimited_Ball_24h(int32_t count);
    static int32_t Revive_Privilege();
    static void Set_Revive_Privilege(int32_t count);  // no event
    static int32_t Role_Fragment();
    static void Set_Role_Fragment(int32_t count);  // no event
    static int32_t Level_Fragment();
    static void Set_Level_Fragment(int32_t count);  // no event
    static int32_t health();                 // the climbing tower's health; 0 when unreadable
    static void Set_health(int32_t value);   // below 1 also stores the restore time; posts event 80

    static void addProp(int32_t id, int32_t count);  // grants by id (2, 10 and balls apart)
    static void AddBall(int32_t id);                 // marks the ball owned
    static bool HasBall(int32_t id);
    static int32_t getPropCount(int32_t id);

    static constexpr std::string_view kOwnedMarker = "zqvhmrkwdt";  // ten lower-case letters

    static void ResetForTests();  // TryInitialize runs again

private:
    static int32_t ReadCount(int32_t id, int32_t fallback);
    static void WriteCount(int32_t id, int32_t count);  // no event
    static void WriteCountAndPost(int32_t id, int32_t count);
    static void ReportKeyGain();
    static std::string CountKey(int32_t id);  // empty without a row

    static inline bool s_initialized = false;
};

}  // namespace game
