#include "tables/ConfigTables.h"

namespace game {

namespace {
template <class T>
T& MadeOnce(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
    }
    return *slot;
}
}  // namespace

LevelTableConfig& ConfigTables::GetLevelConfig() {
    return MadeOnce(m_levelTableConfig);
}

LevelAttributeConfig& ConfigTables::GetLevelAttributeConfig() {
    return MadeOnce(m_levelAttributeConfig);
}

LevelExperienceConfig& ConfigTables::GetLevelExperienceConfig() {
    return MadeOnce(m_levelExperienceConfig);
}

LevelListConfig& ConfigTables::GetLevelListConfig() {
    return MadeOnce(m_levelListConfig);
}

LevelUnlimitedTableHolder& ConfigTables::GetLevelUnlimitedTableHolder() {
    return MadeOnce(m_levelUnlimitedTableHolder);
}

PropUnlockTableHolder& ConfigTables::GetPropUnlockTableHolder() {
    return MadeOnce(m_propUnlockTableHolder);
}

PropConfig& ConfigTables::GetPropConfig() {
    return MadeOnce(m_propConfig);
}

PropProductTableHolder& ConfigTables::GetPropProductTableHolder() {
    return MadeOnce(m_propProductTableHolder);
}

CnProductConfig& ConfigTables::GetCnProductConfig() {
    return MadeOnce(m_cnProductConfig);
}

GiftConfig& ConfigTables::GetGiftConfig() {
    return MadeOnce(m_giftConfig);
}

TokensProductConfig& ConfigTables::GetTokensProductConfig() {
    return MadeOnce(m_tokensProductConfig);
}

BallsConfig& ConfigTables::GetBallsConfig() {
    return MadeOnce(m_ballsConfig);
}

BallMessageConfig& ConfigTables::GetBallMessageConfig() {
    return MadeOnce(m_ballMessageConfig);
}

ActivityRewardConfig& ConfigTables::GetActivityRewardConfig() {
    return MadeOnce(m_activityRewardConfig);
}

CountryListConfig& ConfigTables::GetCountryListConfig() {
    return MadeOnce(m_countryListConfig);
}

LanguageConfig& ConfigTables::GetLanguageConfig() {
    return MadeOnce(m_languageConfig);
}

LanguageCnConfig& ConfigTables::GetLanguageCnConfig() {
    return MadeOnce(m_languageCnConfig);
}

LogogramTableHolder& ConfigTables::GetLogogramTableHolder() {
    return MadeOnce(m_logogramTableHolder);
}

}  // namespace game
