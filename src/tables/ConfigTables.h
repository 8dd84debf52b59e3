/*
 * Declares one getter and one owning slot for each sheet accessor. A slot starts empty, is filled
 * by its getter and is not cleared by any member, so later calls return the same object. Adding a
 * sheet takes a getter, a slot and the header that defines the accessor's class.
 */
#pragma once
#include <memory>

#include "tables/ActivityTables.h"
#include "tables/BallTables.h"
#include "tables/CountryListTables.h"
#include "tables/LanguageTables.h"
#include "tables/LevelTables.h"
#include "tables/PropTables.h"

namespace game {

// The registry of every sheet accessor. Each accessor is made, and its sheet loaded, on its
// first request and kept for the run; the game reaches the one instance through Singleton.
class ConfigTables {
public:
    // The references these getters return stay valid as long as this registry lives, so callers
    // may hold on to them but must not delete them.
    LevelTableConfig& GetLevelConfig();
    LevelAttributeConfig& GetLevelAttributeConfig();
    LevelExperienceConfig& GetLevelExperienceConfig();
    LevelListConfig& GetLevelListConfig();
    LevelUnlimitedTableHolder& GetLevelUnlimitedTableHolder();
    PropUnlockTableHolder& GetPropUnlockTableHolder();
    PropConfig& GetPropConfig();
    PropProductTableHolder& GetPropProductTableHolder();
    CnProductConfig& GetCnProductConfig();
    GiftConfig& GetGiftConfig();
    TokensProductConfig& GetTokensProductConfig();
    BallsConfig& GetBallsConfig();
    BallMessageConfig& GetBallMessageConfig();
    ActivityRewardConfig& GetActivityRewardConfig();
    CountryListConfig& GetCountryListConfig();
    // The two language sheets have separate slots, so asking for one does not load the other.
    LanguageConfig& GetLanguageConfig();
    LanguageCnConfig& GetLanguageCnConfig();
    LogogramTableHolder& GetLogogramTableHolder();

private:
    // Owning pointers make the registry non-copyable. Its implicit destructor deletes the
    // accessors, which needs their complete types, so forward declarations in place of the table
    // headers would not be enough.
    std::unique_ptr<LevelTableConfig> levelTableConfig_;
    std::unique_ptr<LevelAttributeConfig> levelAttributeConfig_;
    std::unique_ptr<LevelExperienceConfig> levelExperienceConfig_;
    std::unique_ptr<LevelListConfig> levelListConfig_;
    std::unique_ptr<LevelUnlimitedTableHolder> levelUnlimitedTableHolder_;
    std::unique_ptr<PropUnlockTableHolder> propUnlockTableHolder_;
    std::unique_ptr<PropConfig> propConfig_;
    std::unique_ptr<PropProductTableHolder> propProductTableHolder_;
    std::unique_ptr<CnProductConfig> cnProductConfig_;
    std::unique_ptr<GiftConfig> giftConfig_;
    std::unique_ptr<TokensProductConfig> tokensProductConfig_;
    std::unique_ptr<BallsConfig> ballsConfig_;
    std::unique_ptr<BallMessageConfig> ballMessageConfig_;
    std::unique_ptr<ActivityRewardConfig> activityRewardConfig_;
    std::unique_ptr<CountryListConfig> countryListConfig_;
    std::unique_ptr<LanguageConfig> languageConfig_;
    std::unique_ptr<LanguageCnConfig> languageCnConfig_;
    std::unique_ptr<LogogramTableHolder> logogramTableHolder_;
};

}  // namespace game
