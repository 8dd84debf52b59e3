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
    LanguageConfig& GetLanguageConfig();
    LanguageCnConfig& GetLanguageCnConfig();
    LogogramTableHolder& GetLogogramTableHolder();

private:
    std::unique_ptr<LevelTableConfig> m_levelTableConfig;
    std::unique_ptr<LevelAttributeConfig> m_levelAttributeConfig;
    std::unique_ptr<LevelExperienceConfig> m_levelExperienceConfig;
    std::unique_ptr<LevelListConfig> m_levelListConfig;
    std::unique_ptr<LevelUnlimitedTableHolder> m_levelUnlimitedTableHolder;
    std::unique_ptr<PropUnlockTableHolder> m_propUnlockTableHolder;
    std::unique_ptr<PropConfig> m_propConfig;
    std::unique_ptr<PropProductTableHolder> m_propProductTableHolder;
    std::unique_ptr<CnProductConfig> m_cnProductConfig;
    std::unique_ptr<GiftConfig> m_giftConfig;
    std::unique_ptr<TokensProductConfig> m_tokensProductConfig;
    std::unique_ptr<BallsConfig> m_ballsConfig;
    std::unique_ptr<BallMessageConfig> m_ballMessageConfig;
    std::unique_ptr<ActivityRewardConfig> m_activityRewardConfig;
    std::unique_ptr<CountryListConfig> m_countryListConfig;
    std::unique_ptr<LanguageConfig> m_languageConfig;
    std::unique_ptr<LanguageCnConfig> m_languageCnConfig;
    std::unique_ptr<LogogramTableHolder> m_logogramTableHolder;
};

}  // namespace game
