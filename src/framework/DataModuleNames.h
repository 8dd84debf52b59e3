/*
 * Gathers the data modules' registry names as compile-time text, so that a module and the code
 * looking it up can share one spelling. Each string repeats its member's identifier exactly. A
 * module gives out its entry through GetName, as GameDateModule does by copying the view into a
 * std::string. In a KeyedRegistry with text keys, Get answers a name that was not set with an
 * empty value, so a misspelt name shows up as a missing module, not as an error.
 */
#pragma once
#include <string_view>

namespace game {

// Registry names of the data modules. "MainDataModule", "Main3DDataModule" and
// "ReceiveCollectionRewardDataModule" are never registered; "BallDataModule" is BallManager.
struct DataModuleNames {
    // Static constexpr members are implicitly inline, so several source files can include this
    // header without a separate definition. The views point at string literals, which live for the
    // whole program.
    static constexpr std::string_view LumbrelDataModule = "LumbrelDataModule";
    static constexpr std::string_view HomePageDataModule = "HomePageDataModule";
    // The spelling "Date" is shared by the member, the text and the class; GameDateModule::GetName
    // returns exactly this text.
    static constexpr std::string_view GameDateModule = "GameDateModule";
    static constexpr std::string_view PlayerDataModule = "PlayerDataModule";
    static constexpr std::string_view LanguageDataModule = "LanguageDataModule";
    static constexpr std::string_view LoginDataModule = "LoginDataModule";
    static constexpr std::string_view PropsDataModule = "PropsDataModule";
    static constexpr std::string_view LevelListDataModule = "LevelListDataModule";
    static constexpr std::string_view MainDataModule = "MainDataModule";
    static constexpr std::string_view LotteryDataModule = "LotteryDataModule";
    static constexpr std::string_view BallDataModule = "BallDataModule";
    static constexpr std::string_view Main3DDataModule = "Main3DDataModule";
    static constexpr std::string_view ResultWelfareDataModule = "ResultWelfareDataModule";
    static constexpr std::string_view StartWelfareDataModule = "StartWelfareDataModule";
    // Ends with the whole text of LumbrelDataModule; the two stay distinct because registry keys
    // are compared in full.
    static constexpr std::string_view LocalLumbrelDataModule = "LocalLumbrelDataModule";
    static constexpr std::string_view PresentGiftDataModule = "PresentGiftDataModule";
    static constexpr std::string_view ReceiveCollectionRewardDataModule = "ReceiveCollectionRewardDataModule";
    static constexpr std::string_view ResultDataModule = "ResultDataModule";
    static constexpr std::string_view RoleFragCollectDataModule = "RoleFragCollectDataModule";
    static constexpr std::string_view RecommendLevelDataModule = "RecommendLevelDataModule";
    static constexpr std::string_view LevelRewardDataModule = "LevelRewardDataModule";
    static constexpr std::string_view ArchivePointResurrectionDataModule =
        "ArchivePointResurrectionDataModule";
    static constexpr std::string_view InSituResurrectionDataModule = "InSituResurrectionDataModule";
    static constexpr std::string_view LevelInformationDataModule = "LevelInformationDataModule";
    static constexpr std::string_view ReceiveUnlockLevelFragDataModule = "ReceiveUnlockLevelFragDataModule";
    static constexpr std::string_view ClimbingTowerDataModule = "ClimbingTowerDataModule";
    static constexpr std::string_view CorvaneSaleDataModule = "CorvaneSaleDataModule";
    static constexpr std::string_view UnlockDataModule = "UnlockDataModule";
    static constexpr std::string_view PlayPackageDataModule = "PlayPackageDataModule";
    static constexpr std::string_view ShopDataModule = "ShopDataModule";
    static constexpr std::string_view BuyDiamondDataModule = "BuyDiamondDataModule";
    static constexpr std::string_view LevelSetDataModule = "LevelSetDataModule";
};

}  // namespace game
