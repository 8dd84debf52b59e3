#pragma once
#include <cstdint>

namespace game {

// Every event id posted on the EventDispatcher. Each member notes its payload, who posts it
// and who handles it; a handler reads the payload as the type written here, and a payload
// of another type throws out of the dispatch. Values are 0..87 in declaration order.
enum class LocalMessageType : int32_t {
    // The interface language changed. Payload: LanguageType: the new language. Posted by:
    //   LanguageUIScript (language chosen), LanguageManager (on the first run, the language derived
    //   from the system language). Handled by: LanguageDataModule (stores the language index, then
    //   posts 21); MainViewModule, LoginViewModule, ShoppingViewModule, SettingsViewModule,
    //   LevelInformationFlowViewModule, SelectLanguageViewModule, RedeemViewModule,
    //   DialogAllScreenTipsViewModule, UnlockViewModule, ResumeProgressViewModule,
    //   LevelListViewModule (reload their texts).
    CC_REFRESH_LANGUAGE = 0,
    // Move the home page's world selector to the world given by its index. Payload:
    //   ViewOpenOptions. Posted by: LevelListItem, LevelSetViewModule, LoginViewModule,
    //   LevelLauncher, HomeScreenPanel, NativeUtils (jump to a level),
    //   LevelInformationFlowViewModule, WorldSelectPanel, RewardLevelGuideViewModule,
    //   DownLoadViewModule, MenuController (back key). Handled by: LoginViewModule.
    CC_REFRESH_LOGINKEY = 1,
    // The menu's game phase changed (Transitioning when a level is being entered, Ready when the
    //   menu has loaded). Payload: GameType. Posted by: LevelLauncher, MenuLoadingSequence. Handled
    //   by: MenuState, forwarded to MenuController, which switches to that phase.
    CC_REFRESH_GAMETYPE = 2,
    // The loading overlay's text. Payload: text, or none. Posted by: MenuLoadingSequence. Handled
    //   by: nobody.
    CC_REFRESH_LOADING_TXT = 3,
    // A level is being entered from the menu (follows 2). Payload: int: level number. Posted by:
    //   LevelLauncher. Handled by: LoginViewModule (world selector), LevelSetDataModule (acts on
    //   the level's entry in the level set while the level-set page is open).
    CC_REFRESH_COMEONWORLD = 4,
    // The run started (first press). Payload: none. Posted by: GameHud. Handled by: MainViewModule
    //   (hides the start controls, shows the HUD); LevelInformationDataModule,
    //   StartWelfareDataModule, RoleFragCollectDataModule (count runs, reset per-run flags);
    //   RoleFragCollectViewModule (closes itself).
    CC_ON_GAMEPLAY_START = 5,
    // Registered by the in-game overlay, which does nothing with it. Payload: none. Posted by:
    //   nobody. Handled by: MainViewModule.
    CC_MAINVIEW_DISPLAYPROGRESS = 6,
    // Restore the in-game overlay after a pause (music and recording resume). Payload: none. Posted
    //   by: nobody. Handled by: MainViewModule.
    CC_MAINVIEW_UNPAUSEGAME = 7,
    // The resume countdown ticked (posted every frame while it runs). Payload: text: seconds left,
    //   format "{0:0.0}". Posted by: GameHud. Handled by: MainViewModule (shows the countdown label
    //   with that text).
    CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN = 8,
    // The run was paused (pause button, back key, or the application was paused during a run).
    //   Payload: bool, always true. Posted by: GameHud, GameManager. Handled by: MainViewModule
    //   (pause panel, input off).
    CC_VIEWMODULE_GAMEPAUSE = 9,
    // Leave the run and return to the menu. Payload: none. Posted by: GameManager (back key),
    //   ResultNormalViewModule, ResultCountDownViewModule, ResultDoubleRewardViewModule,
    //   MainViewModule, LevelLauncher, CorvaneSaleViewModule, ClimbingTowerViewModule,
    //   TicketsUseUpViewModule, PresentGiftViewModule. Handled by: GameState, forwarded to
    //   GameController (clears the tower-run flag, resumes tile animation, exits the game).
    CC_GAME_ESC = 10,
    // Lives were added by the recharge timer, or the 24-hour unlimited balls prop (10) was granted.
    //   Payload: none. Posted by: GameHud, PropUtil. Handled by: ResultNormalViewModule,
    //   ShoppingViewModule, ResultCountDownViewModule, PurchaseInfiniteBallViewModule (closes
    //   itself).
    CC_LIVE_PERRECHARGE = 11,
    // Lives were added for a watched video. Payload: none. Posted by: GameHud. Handled by:
    //   ResultNormalViewModule, ResultCountDownViewModule.
    CC_LIVE_PERVIDEO = 12,
    // The premium purchase (prop 2) was granted and the starting lives added. Payload: none. Posted
    //   by: PropUtil. Handled by: ResultNormalViewModule, ShoppingViewModule,
    //   ResultCountDownViewModule, PurchaseInfiniteBallViewModule (closes itself).
    CC_LIVE_PURCHASE = 13,
    // The resume countdown ended and the run continues. Payload: none. Posted by: GameHud. Handled
    //   by: MainViewModule (HUD and input back on).
    UNPAUSE_GAME = 14,
    // One frame of the menu's loading passed. Payload: float: loading progress. Posted by:
    //   MenuLoadingSequence. Handled by: LoadingViewModule (advances its bar by the frame time;
    //   ignores the payload).
    CC_LOADING_AMMOUNT = 15,
    // The tutorial delay ran out. Payload: none. Posted by: GameHud. Handled by: TutorialViewModule
    //   (shows its button).
    CC_TUORIAL_BUTTON_SHOW = 16,
    // The start page blocks touches for 0.6 s around a transition. Payload: bool: false while the
    //   menu's touch is blocked, true when it is free again. Posted by: LoginViewModule. Handled
    //   by: MenuState, forwarded to MenuController (keeps the flag).
    CC_REFRESH_MISUSE = 17,
    // Shields were added. Payload: none. Posted by: PropsShield. Handled by: MainViewModule (shield
    //   count, "999+" from 1000).
    CC_SHIELD_ADD = 18,
    // The stored count of a prop changed. Payload: int: prop id (balls 1, shield 3, keys 4, revives
    //   5, unlimited revive 8, 24-hour unlimited revive 9, 24-hour unlimited balls 10, diamonds 12,
    //   fragments 1000, ball props 101 to 999, level props such as 2003 and 2004, and others).
    //   Posted by: PropUtil (every count setter and every grant), LevelInformationFlowViewModule
    //   (prop 1015). Handled by: views that show counts: ResultNormalViewModule, MainViewModule,
    //   LoginViewModule, ShoppingViewModule, LevelInformationFlowViewModule,
    //   ResultDoubleRewardViewModule, RoleFragCollectViewModule, LevelSetViewModule; ShopDataModule
    //   (prop 8: stores the start of the unlimited revive and the last record time as now);
    //   InSituResurrectionDataModule (prop 11: resets its counters, stores the revive privilege
    //   purchase time as now); UnlockDataModule (a level's unlock prop unlocks that level; 2003
    //   unlocks level 49, 2004 level 50).
    CC_PROP_REFRESH = 19,
    // Refresh the world selector. Payload: none. Posted by: nobody. Handled by: LoginViewModule.
    CC_UNLOCK_LEVEL = 20,
    // Rebuild the world and level lists. Payload: none. Posted by: LanguageDataModule (after 0),
    //   LoginViewModule (after 38), SynchronizeDataManager (after restored cloud data). Handled by:
    //   LevelListDataModule (rebuilds world-to-level lists), LoginViewModule (reloads its level
    //   lists).
    CC_REFRESH_LOADWORLDSBYLEVELNUMBER = 21,
    // Show the activity page of the home page. Payload: none. Posted by: HomeScreenPanel. Handled
    //   by: LoginViewModule.
    CC_REFRESH_SHOW_ACTIVITY_PAGE = 22,
    // Hide the activity page. Payload: none. Posted by: nobody. Handled by: LoginViewModule.
    CC_REFRESH_HIDE_ACTIVITY_PAGE = 23,
    // Not used by the game. Payload: none. Posted by: nobody. Handled by: nobody.
    CC_REFRESHLOAD_MUSIC = 24,
    // A level's world node changes its window state (DAFAULE when a download cannot go ahead and
    //   the player closed the message about it). Payload: WorldNodeStateData. Posted by:
    //   LevelDataUpdater (message callbacks). Handled by: LoginViewModule (world selector node).
    CC_REFRESHSHOWWORLDNODE_STATE = 25,
    // Open the reward-level guide with picture "Pack/Texture/RewardLevelGuide/RewardGuide" plus the
    //   number. Payload: int: guide number. Posted by: nobody. Handled by:
    //   RewardLevelGuideViewModule.
    CC_OPEN_REWARD_LEVEL_GUIDE = 26,
    // Refresh the checkpoint prop record at launch. Payload: none. Posted by: GameLaunger. Handled
    //   by: PropsDataModule.
    CC_REFRESH_PROPSDATAMODULE = 27,
    // Not used by the game. Payload: none. Posted by: nobody. Handled by: nobody.
    CC_RESET_REVIVECOUNT = 28,
    // A run restarted from a checkpoint. Payload: none. Posted by: GameManager. Handled by:
    //   PropsDataModule (forwards to its record).
    CC_SET_REVIVEONCE = 29,
    // Forwarded to the checkpoint prop record. Payload: none. Posted by: nobody. Handled by:
    //   PropsDataModule.
    CC_RESET_SHOWBUYREVIVECOUNT = 30,
    // Open the shop. Payload: none. Posted by: nobody. Handled by: PropsDataModule (opens
    //   ShoppingViewModule).
    CC_SET_SHOWBUYREVIVEONCE = 31,
    // Forwarded to the checkpoint prop record. Payload: none. Posted by: nobody. Handled by:
    //   PropsDataModule.
    CC_EXPEND_REVIVEPROP = 32,
    // Forwarded to the checkpoint prop record. Payload: none. Posted by: nobody. Handled by:
    //   PropsDataModule.
    CC_SET_REVIVEPROP = 33,
    // The shop page closed. Payload: none. Posted by: ShoppingViewModule. Handled by: nobody.
    CC_SHOP_UI_CLOSE = 34,
    // A value for the world selector. Payload: int. Posted by: nobody. Handled by: LoginViewModule
    //   (passes it to the world selector).
    CC_COMEIN_LEVEL = 35,
    // The level list tab was opened. Payload: none. Posted by: HomeScreenPanel. Handled by:
    //   LoginViewModule (world selector and home panel reset).
    CC_LEVELLIST_FIRSTCLICK = 36,
    // The level card of the home page was dragged, or the level information page chose a level.
    //   Payload: none. Posted by: HomeScreenPanel, LevelInformationFlowViewModule. Handled by:
    //   LoginViewModule (world selector).
    CC_LOGO_ONCLICK = 37,
    // How the start page was entered. Payload: LoginViewModule.SelectType. Posted by:
    //   ResultNormalViewModule, ResultDoubleRewardViewModule, LevelListItem, LevelSetViewModule,
    //   LevelLauncher, NativeUtils, WorldSelectPanel. Handled by: LoginViewModule (keeps it, then
    //   posts 21).
    CC_LOGINVIEW_REFRESH_SELECTTYPE = 38,
    // The start page's selection key. Payload: int (0 from all posters). Posted by:
    //   HomeScreenPanel, NativeUtils, WorldSelectPanel. Handled by: LoginViewModule (keeps it).
    CC_LOGINVIEW_REFRESH_SELECTKEY = 39,
    // The download page's window state (RETRY, posted right after 25). Payload:
    //   DownLoadViewModule.WindowState. Posted by: LevelDataUpdater (message callbacks). Handled
    //   by: DownLoadViewModule (shows that state while its object exists).
    CC_REFRESHDOWNLOADVIEW_STATE = 40,
    // A rewarded video finished with reward. Payload: int: the ad scene of the video. Posted by:
    //   ADUtils. Handled by: nobody.
    CC_AD_VIDEO_SUCCESS = 41,
    // A rewarded video ended without reward. Payload: int: the ad scene of the video. Posted by:
    //   ADUtils. Handled by: nobody.
    CC_AD_VIDEO_FAIL = 42,
    // The level that the level list is to show. Payload: int: level number. Posted by:
    //   LevelListItem, LevelSetViewModule. Handled by: LevelListViewModule (keeps it).
    CC_REFRESH_LEVELLISTVIEWNUMBER = 43,
    // The level list page opened with a new level to show. Payload: none. Posted by:
    //   LevelListViewModule. Handled by: LevelListDataModule (sets its flag, raises a stored
    //   counter by one).
    CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL = 44,
    // Switch the home page to a tab. Payload: HomeScreenPanel.TabNames. Posted by:
    //   LevelLogoGridItem, LocalLumbrelViewModule, LoginViewModule, HomeScreenPanel,
    //   MenuController, WorldSelectPanel, LeaderboardManager, MenuLoadingSequence. Handled by:
    //   LoginViewModule.
    CC_REFRESH_TABNAME = 45,
    // Open that view as the current tab's page. Payload: text: a view name. Posted by:
    //   HomeScreenPanel. Handled by: LoginViewModule.
    CC_REFRESH_OPENTABFORVIEWMODULE = 46,
    // Close the pages of the current tab. Payload: none. Posted by: HomeScreenPanel. Handled by:
    //   LoginViewModule.
    CC_REFRESH_TABCLOSEWINDOWS = 47,
    // The player chose another ball. Payload: BallManager.BallType. Posted by: BallManager. Handled
    //   by: BallManager (stores the ball as the current ball, changes the ball of a running game),
    //   MainViewModule.
    CC_CHANGE_BALL = 48,
    // A trial ball died. Payload: int: the ball type number of the dying ball. Posted by: the ball
    //   behaviours (each one's death entry). Handled by: BallManager (records the trial ball).
    CC_RECORD_TEST_BALL = 49,
    // Scroll the shop to an item. Payload: int: shop item (1156 from the poster). Posted by:
    //   BallManager. Handled by: ShoppingViewModule.
    CC_SHOP_LOCATE = 50,
    // Not used by the game. Payload: none. Posted by: nobody. Handled by: nobody.
    CC_RESULT_COUNT_DOWN = 51,
    // Not used by the game. Payload: none. Posted by: nobody. Handled by: nobody.
    CC_RESULT_WITHOUT_LIVES_CLOSE = 52,
    // The result welfare page closed. Payload: none. Posted by: ResultWelfareViewModule. Handled
    //   by: ResultNormalViewModule, ResultCountDownViewModule (stop waiting for it and continue).
    CC_RESULT_WELFARE = 53,
    // The launcher finished its start-up. Payload: none. Posted by: GameLaunger. Handled by:
    //   StartWelfareDataModule (on a new day resets its shield-ad flag to "0"; sets its threshold
    //   to 9 for a new user).
    CC_GAME_START_INIT = 54,
    // An ad for a shield scene is being shown (ad scenes 3, 4, 7 and 13). Payload: none. Posted by:
    //   ADUtils. Handled by: StartWelfareDataModule (stores its shield-ad flag as "1").
    CC_SHOW_NORMAL_DUN_AD = 55,
    // The start welfare page closed. Payload: none. Posted by: StartWelfareViewModule. Handled by:
    //   MainViewModule.
    CC_ON_OPEN_START_WELFARE = 56,
    // Record a value for the role-fragment pages. Payload: int. Posted by: nobody. Handled by:
    //   RoleFragCollectDataModule.
    CC_ON_RESULT_RESTART = 57,
    // Collection-event items were picked up. Payload: int: the collected count. Posted by:
    //   CollectItemSpawner. Handled by: PresentGiftDataModule (keeps the count).
    CC_COLLECT_DATA = 58,
    // A present gift was received. Payload: none. Posted by: PresentGiftViewModule. Handled by:
    //   ResultNormalViewModule, ResultDoubleRewardViewModule.
    CC_RECEIVE_GIFT = 59,
    // The lives page was opened from the result. Payload: none. Posted by: ResultNormalViewModule.
    //   Handled by: ResultCountDownViewModule.
    CC_ON_RESULT_CHARGE = 60,
    // The level result page was opened from a result. Payload: none. Posted by:
    //   ResultNormalViewModule, ResultDoubleRewardViewModule. Handled by: ResultLevelViewModule
    //   (slides in over 0.5 s).
    CC_ON_RESULT_REWARD = 61,
    // Open the role (ball) selection with a reason and ball. Payload: RoleFragOpenRequest. Posted
    //   by: ResultNormalViewModule, FragPopUpViewModule, MainViewModule, ShoppingViewModule.
    //   Handled by: RoleFragCollectDataModule (keeps reason and ball).
    CC_OPEN_SELECT_ROLE_PAGE = 62,
    // The back key closed a result page. Payload: none. Posted by: GameManager. Handled by:
    //   ResultNormalViewModule, ResultCountDownViewModule.
    CC_CLOSE_RESULT_BY_PHYSICALRETURN = 63,
    // Show the start welfare's gift. Payload: int: 0 balls (three), 1 shield (one), 2 revive (one).
    //   Posted by: nobody. Handled by: StartWelfareViewModule.
    CC_RESULT_MYSTIC_GIFT = 64,
    // The run's progress is about to be saved. Payload: none. Posted by: FinishManager. Handled by:
    //   ResultDataModule, ArchivePointResurrectionDataModule (keep the current world's best percent
    //   before it is overwritten).
    CC_LAST_MAX_SCORE = 65,
    // Refresh the result's list. Payload: none. Posted by: nobody. Handled by:
    //   ResultNormalViewModule.
    CC_REFRESH_RESULT_SCROLL_VIEW = 66,
    // A result or role-fragment page opened. Payload: none. Posted by: ResultNormalViewModule,
    //   ResultDoubleRewardViewModule, RoleFragCollectViewModule. Handled by:
    //   RoleFragCollectDataModule (records its fragment state).
    CC_LAST_MAX_ROLE_FRAG = 67,
    // The role-fragment offer's time ran out (posted every frame while over). Payload: none. Posted
    //   by: RoleFragTimeMono. Handled by: ResultNormalViewModule, RoleFragCollectViewModule,
    //   SpringSaleViewModule (close themselves).
    CC_ROLE_FRAG_TIME_OVER = 68,
    // Fragments were added for a level. Payload: int: fragments added. Posted by:
    //   RoleFragCollectDataModule. Handled by: FragPopUpViewModule (keeps it).
    CC_LEVEL_ADD_FRAG_NUM_CURRENT = 69,
    // Not used by the game. Payload: none. Posted by: nobody. Handled by: nobody.
    CC_CLOSE_ARCHIVING_POP_UI = 70,
    // Super hearts were bought for an in-place revive. Payload: int: the amount shown as "+{0}" (11
    //   from the poster). Posted by: PurchaseSuperHeartViewModule. Handled by:
    //   InSituResurrectionViewModule (opens, grants one life or health, spends super hearts).
    CC_CLOSE_PURCHASE_SUPER_HEART_UI = 71,
    // The ball passed a level-fragment wall. Payload: none. Posted by: LevelFragWalls. Handled by:
    //   ReceiveUnlockLevelFragDataModule (count + 1).
    CC_PASS_LEVEL_FRAG_WALL = 72,
    // A trial level reached its end. Payload: none. Posted by: GameManager. Handled by:
    //   ResultNormalViewModule (saves progress, pauses, opens the result).
    CC_EXPERIENED_LEVEL_END = 73,
    // The level information page chose a level while a game is running. Payload: none. Posted by:
    //   LevelInformationFlowViewModule. Handled by: ResultDoubleRewardViewModule.
    CC_ENTER_SPECITAL_LEVEL = 74,
    // Open the level reward page for a level or a tower floor. Payload: LevelRewardOpenParams.
    //   Posted by: ResultNormalViewModule, ClimbingTowerViewModule. Handled by:
    //   LevelRewardViewModule (keeps the parameters).
    CC_OPEN_LEVEL_REWARD_VIEW = 75,
    // The level reward page closed. Payload: none. Posted by: LevelRewardViewModule. Handled by:
    //   ClimbingTowerViewModule.
    CC_CLOSE_LEVEL_REWARD_VIEW = 76,
    // A locked level was chosen: open the unlock page for it. Payload: int: level number. Posted
    //   by: LevelLauncher. Handled by: UnlockDataModule (keeps the level and its world, opens
    //   UnlockViewModule).
    CC_OPEN_UNLOCK_VIEW = 77,
    // The level information page is opened for a level. Payload: int: level number. Posted by:
    //   LevelLauncher, ReceiveUnlockLevelFragViewModule. Handled by: LevelInformationDataModule
    //   (keeps the level).
    CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE = 78,
    // A run is being set up. Payload: none. Posted by: GameManager. Handled by:
    //   InSituResurrectionDataModule, ArchivePointResurrectionDataModule, PropsDataModule,
    //   ArchivingPopViewModule, ReceiveUnlockLevelFragDataModule (reset per-run state).
    CC_ENTER_LEVEL = 79,
    // The stored health changed. Payload: none. Posted by: PropUtil. Handled by:
    //   ResultNormalViewModule (health "{0}/1"), ClimbingTowerViewModule.
    CC_HEALTH_CHANGE = 80,
    // A view was closed. Payload: text: the view's name. Posted by: ViewModuleManager (every
    //   close). Handled by: ResultNormalViewModule (drops its sale entry when the sale page
    //   closes).
    CC_CLOSE_VIEW = 81,
    // The device clock was found earlier than the last recorded time. Payload: none. Posted by:
    //   MenuLoadingSequence (the 30-second clock routine). Handled by: ResultNormalViewModule,
    //   ShoppingViewModule, InSituResurrectionViewModule, PurchaseSuperHeartViewModule,
    //   ArchivePointResurrectionViewModule (refresh; the last cancels the unlimited revive),
    //   InSituResurrectionDataModule (cancels the revive privilege), PlayPackageDataModule (cancels
    //   the 24-hour props of the play package).
    CC_CHANGE_TIME_FORWARD = 82,
    // Open the retain offer (tower or play package) instead of leaving. Payload:
    //   ClimbTowerViewModule.eOpenType. Posted by: GameManager (back key),
    //   InSituResurrectionViewModule, PurchaseSuperHeartViewModule. Handled by:
    //   ClimbTowerViewModule (keeps the type, opens itself).
    CC_OPEN_RETAIN_VIEW = 83,
    // Not used by the game. Payload: none. Posted by: nobody. Handled by: nobody.
    CC_HIDE_GIF = 84,
    // Periodic time refresh, every 300 s of real time. Payload: none. Posted by:
    //   MenuLoadingSequence (the clock routine, every tenth round). Handled by: LoginViewModule
    //   (home panel), ShoppingViewModule, InSituResurrectionViewModule,
    //   PurchaseSuperHeartViewModule (refresh timers), PlayerDataModule (day-change check).
    CC_REFRESH_TIME = 85,
    // A diamond purchase succeeded. Payload: none. Posted by: BuyDiamondSuccessViewModule. Handled
    //   by: ArchivePointResurrectionViewModule.
    CC_CHANGE_LEVEL_BUYOFF = 86,
    // Diamonds were spent on a product. Payload: int: diamond product id. Posted by:
    //   DiamondSpendManager. Handled by: LevelSetDataModule (products 1 to 6 unlock the matching
    //   level of the level set, product 7 all of them), LevelSetViewModule.
    CC_REFRESH_PROP_BY_DIAMOND = 87,
};

inline constexpr int32_t kLocalMessageTypeCount = 88;

}  // namespace game
