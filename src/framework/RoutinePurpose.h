#pragma once
#include <cstdint>

namespace game {

// The slots under which timed sequences run (RoutineSlots); each member notes its users.
enum class RoutinePurpose : int32_t {
    LUMBREL_VIEWMODULE_CLOSE_TIME = 0,            // no user
    REFRESH_PASTLEVELVIEWMODULE = 1,              // ResultLevelViewModule, WorldSelectPanel
    WAIT_ENABLE_LOGINVIEW_COLLIDER = 2,           // LoginViewModule
    WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER = 3,  // MainViewModule
    WAIT_FOR_A_SECOND = 4,  // ShoppingViewModule, ResultDoubleRewardViewModule, ResultNormalViewModule
    WAIT_FOR_SHOPPING_ADS =
        5,  // ShoppingViewModule, BuyDiamondViewModule, PurchaseSuperHeartViewModule, UnlockViewModule
    WAIT_FOR_SHOPPING_RED_POINT = 6,      // stopped only, by HomeScreenPanel
    WAIT_FOR_PROCESS_LOADING = 7,         // ProcessingViewModule, ShareViewModule
    WAIT_FOR_ALL_PASS_LEVEL = 8,          // no user
    WAIT_FOR_UNLOCK = 9,                  // UnlockViewModule, PurchaseSuperHeartViewModule
    REDEEM_CODE = 10,                     // RedeemViewModule
    FEEDBACK = 11,                        // the native bridge, when it sends a feedback message
    ENTER_GAME_LOADING = 12,              // TopViewModule
    WAIT_FOR_UNLOCK_120 = 13,             // UnlockViewModule
    WAIT_FOR_MAINVIEW_ADD_BALL = 14,      // MainViewModule
    WAIT_FOR_MENU_COUNT_DOWN = 15,        // WorldSelectPanel
    WAIT_FOR_MAINVIEW_CANCEL_TOAST = 16,  // MainViewModule
    WAIT_FOR_SCREEN_CAPTURE = 17,         // ShareViewModule
    WAIT_FOR_Refresh_Ordler = 18,         // no user
    WAIT_FOR_LEADERBOARD_REFRESH =
        19,  // stopped only, by LeaderboardViewModule and SingleLeaderboardViewModule
    WAIT_FOR_ARCHIVING_REFRESH = 20,     // no user
    WAIT_FOR_LEVEL_LIST_TOAST = 21,      // no user
    WAIT_FOR_CLOSE_START_WELFARE = 22,   // StartWelfareViewModule
    WAIT_FOR_CLOSE_PURCHASE_LABEL = 23,  // no user
    WAIT_FOR_CLOSE_RESULT_WELFARE = 24,  // ResultWelfareViewModule
    WAIT_FOR_POP_RESULT_WELFARE = 25,    // ResultCountDownViewModule (also stopped by ResultNormalViewModule)
    WAIT_FOR_SHOW_START_WELFARE_CLOSE = 26,       // StartWelfareViewModule
    WAIT_FOR_MOVE_REDEEM_BANNER = 27,             // RedeemPresentViewModule
    ARCHIVIING_CHANGE_HEART_NUM = 28,             // no user
    WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN = 29,  // RoleFragCollectViewModule
    WAIT_FOR_CLOSE_TOAST = 30,                    // ToastViewModule
    WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE = 31,   // LevelRewardViewModule
    WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG = 32,    // LevelInformationFlowViewModule
    WAIT_FOR_REFRESH_AD_IN_TICKETS_UI = 33,       // TicketsUseUpViewModule
    WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI =
        34,  // LevelInformationFlowViewModule (also stopped by HomeScreenPanel)
    WAIT_FOR_CLOSE_RECEIVE_LEVEL_FRAG_UI = 35,           // ReceiveUnlockLevelFragViewModule
    WAIT_FOR_CLOSE_TOP_VIEW = 36,                        // LevelLauncher, TicketsUseUpViewModule
    WAIT_FOR_REFRESH_BTN_IN_RECEIVE_LEVEL_FRAG_UI = 37,  // ReceiveUnlockLevelFragViewModule
    WAIT_FOR_REFRESH_AD_IN_LOGIN_UI = 38,                // HomeScreenPanel
    WAIT_FOR_IOS_AD_STATE = 39,                          // no user
    WAIT_FOR_REFRESH_TIME = 40,                          // MenuLoadingSequence
    WAIT_FOR_SHOW_START_WELFARE_CONTINUE_BTN = 41,       // StartWelfareViewModule
    WAIT_FOR_SHOW_GDPR = 42,           // MenuLoadingSequence (stopped by GDPRController when it is destroyed)
    WAIT_FOR_SHOW_ClimbingTower = 43,  // stopped only, by ClimbingTowerViewModule
    WAIT_FOR_CLOSE_REWARDVIDEO = 44,   // LevelInformationFlowViewModule, UnlockViewModule
    WAIT_FOR_REFRESH_REWARDVIDEO =
        45,  // ShoppingViewModule, BuyDiamondViewModule (also stopped by PurchaseSuperHeartViewModule)
};

}  // namespace game
