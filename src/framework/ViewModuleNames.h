/*
 * Holds the text constants by which views are identified across the game. The text travels beyond
 * this struct: XTSPanel keeps its own copy of its view's name and hands it to
 * ViewModuleManager::CloseView on a closing click, so a view is known by the characters of its
 * name and not by the address of a constant. The constants need no set-up and no order among
 * themselves. As static constexpr members they are implicitly inline, so several source files can
 * include the header without duplicate definitions.
 */
#pragma once
#include <string_view>

namespace game {

// The names under which the views register; a view's GetName answers its constant.
// "ReslutViewModle" and "Main3DViewModule" have no view class and are never registered.
struct ViewModuleNames {
    // Here as in the rest of the list, the text equals the identifier letter for letter. Changing
    // only one of the two still compiles, so a mismatch shows up at run time at the earliest.
    static constexpr std::string_view LoginViewModule = "LoginViewModule";
    static constexpr std::string_view SelectLanguageViewModule = "SelectLanguageViewModule";
    static constexpr std::string_view LoadingViewModule = "LoadingViewModule";
    static constexpr std::string_view MainViewModule = "MainViewModule";
    static constexpr std::string_view SettingsViewModule = "SettingsViewModule";
    static constexpr std::string_view TopViewModule = "TopViewModule";
    // Identifier and text share this spelling. String views compare character by character, so a
    // differently spelled text such as "ResultViewModule" would not be equal to it.
    static constexpr std::string_view ReslutViewModle = "ReslutViewModle";
    static constexpr std::string_view PromptViewModule = "PromptViewModule";
    static constexpr std::string_view TutorialViewModule = "TutorialViewModule";
    static constexpr std::string_view ProcessingViewModule = "ProcessingViewModule";
    static constexpr std::string_view ShoppingViewModule = "ShoppingViewModule";
    static constexpr std::string_view DialogViewModule = "DialogViewModule";
    static constexpr std::string_view DialogYesViewModule = "DialogYesViewModule";
    static constexpr std::string_view UnlockViewModule = "UnlockViewModule";
    static constexpr std::string_view RedeemViewModule = "RedeemViewModule";
    static constexpr std::string_view RewardLevelGuideViewModule = "RewardLevelGuideViewModule";
    static constexpr std::string_view ResumeProgressViewModule = "ResumeProgressViewModule";
    static constexpr std::string_view ShareViewModule = "ShareViewModule";
    // This text is also the tail of "SingleLeaderboardViewModule", just as "UnlockViewModule" is
    // the tail of "AccumulateUnlockViewModule". Names must therefore be compared whole: a suffix
    // or substring test would take one view for the other.
    static constexpr std::string_view LeaderboardViewModule = "LeaderboardViewModule";
    static constexpr std::string_view SingleLeaderboardViewModule = "SingleLeaderboardViewModule";
    static constexpr std::string_view DialogChangeNameViewModule = "DialogChangeNameViewModule";
    static constexpr std::string_view DialogChoiceCountryViewModule = "DialogChoiceCountryViewModule";
    static constexpr std::string_view LevelListViewModule = "LevelListViewModule";
    // The capital L counts, because the comparison is case-sensitive: "DownloadViewModule" would
    // be another name.
    static constexpr std::string_view DownLoadViewModule = "DownLoadViewModule";
    static constexpr std::string_view DialogAllScreenTipsViewModule = "DialogAllScreenTipsViewModule";
    static constexpr std::string_view Main3DViewModule = "Main3DViewModule";
    static constexpr std::string_view ResultWelfareViewModule = "ResultWelfareViewModule";
    static constexpr std::string_view StartWelfareViewModule = "StartWelfareViewModule";
    static constexpr std::string_view LocalLumbrelViewModule = "LocalLumbrelViewModule";
    static constexpr std::string_view PresentGiftViewModule = "PresentGiftViewModule";
    static constexpr std::string_view ReceiveCollectionRewardViewModule = "ReceiveCollectionRewardViewModule";
    // Ends in "UI" and not in "ViewModule", so code cannot recognise a view name, or build one, by
    // relying on that ending.
    static constexpr std::string_view FirstCollectFragUI = "FirstCollectFragUI";
    static constexpr std::string_view ResultNormalViewModule = "ResultNormalViewModule";
    static constexpr std::string_view ResultDoubleRewardViewModule = "ResultDoubleRewardViewModule";
    static constexpr std::string_view ResultCountDownViewModule = "ResultCountDownViewModule";
    static constexpr std::string_view ResultLevelViewModule = "ResultLevelViewModule";
    static constexpr std::string_view FragPopUpViewModule = "FragPopUpViewModule";
    static constexpr std::string_view SpringSaleViewModule = "SpringSaleViewModule";
    static constexpr std::string_view RoleFragCollectViewModule = "RoleFragCollectViewModule";
    static constexpr std::string_view RedeemPresentViewModule = "RedeemPresentViewModule";
    static constexpr std::string_view ToastViewModule = "ToastViewModule";
    static constexpr std::string_view ArchivingPopViewModule = "ArchivingPopViewModule";
    static constexpr std::string_view RecommendLevelViewModule = "RecommendLevelViewModule";
    static constexpr std::string_view LevelRewardViewModule = "LevelRewardViewModule";
    static constexpr std::string_view ArchivePointResurrectionViewModule =
        "ArchivePointResurrectionViewModule";
    static constexpr std::string_view InSituResurrectionViewModule = "InSituResurrectionViewModule";
    static constexpr std::string_view PurchaseSuperHeartViewModule = "PurchaseSuperHeartViewModule";
    static constexpr std::string_view PurchaseInfiniteBallViewModule = "PurchaseInfiniteBallViewModule";
    static constexpr std::string_view LevelInformationFlowViewModule = "LevelInformationFlowViewModule";
    static constexpr std::string_view TicketsUseUpViewModule = "TicketsUseUpViewModule";
    static constexpr std::string_view ReceiveUnlockLevelFragViewModule = "ReceiveUnlockLevelFragViewModule";
    // A separate name from ClimbTowerViewModule below. Both are valid constants of the same type,
    // so using one in place of the other compiles without complaint and names a different view.
    static constexpr std::string_view ClimbingTowerViewModule = "ClimbingTowerViewModule";
    static constexpr std::string_view FillHealthViewModule = "FillHealthViewModule";
    static constexpr std::string_view ClimbTowerViewModule = "ClimbTowerViewModule";
    static constexpr std::string_view CorvaneSaleViewModule = "CorvaneSaleViewModule";
    static constexpr std::string_view PlayPackageViewModule = "PlayPackageViewModule";
    static constexpr std::string_view ExperienceRuleViewModule = "ExperienceRuleViewModule";
    static constexpr std::string_view AccumulateUnlockViewModule = "AccumulateUnlockViewModule";
    static constexpr std::string_view BuyDiamondViewModule = "BuyDiamondViewModule";
    static constexpr std::string_view BuyDiamondSuccessViewModule = "BuyDiamondSuccessViewModule";
    static constexpr std::string_view LevelSetViewModule = "LevelSetViewModule";
    // Like the others, this views a string literal that lives as long as the program, so the
    // string_view can be kept without copying the text, and its data() is zero-terminated.
    static constexpr std::string_view GetRoleDialogViewModule = "GetRoleDialogViewModule";
};

}  // namespace game
