/*
 * Hands out the sheet accessors, making each one when it is first asked for. Every getter passes
 * its own slot to one shared helper, which fills an empty slot and otherwise returns what is
 * there. Sheets therefore load independently, and the first call for one bears the cost of its
 * loading.
 */
#include "tables/ConfigTables.h"

namespace game {

namespace {
// T is deduced from the slot, so a getter only has to name its member.
template <class T>
T& MadeOnce(std::unique_ptr<T>& slot) {
    if (!slot) {
        // If construction throws, the slot stays empty and the next request tries again. A sheet
        // that DataTable refuses does not throw: its accessor stays here without rows and is not
        // loaded a second time.
        slot = std::make_unique<T>();
    }
    return *slot;
}
}  // namespace

LevelTableConfig& ConfigTables::GetLevelConfig() {
    return MadeOnce(levelTableConfig_);
}

LevelAttributeConfig& ConfigTables::GetLevelAttributeConfig() {
    return MadeOnce(levelAttributeConfig_);
}

LevelExperienceConfig& ConfigTables::GetLevelExperienceConfig() {
    return MadeOnce(levelExperienceConfig_);
}

LevelListConfig& ConfigTables::GetLevelListConfig() {
    return MadeOnce(levelListConfig_);
}

LevelUnlimitedTableHolder& ConfigTables::GetLevelUnlimitedTableHolder() {
    return MadeOnce(levelUnlimitedTableHolder_);
}

PropUnlockTableHolder& ConfigTables::GetPropUnlockTableHolder() {
    return MadeOnce(propUnlockTableHolder_);
}

PropConfig& ConfigTables::GetPropConfig() {
    return MadeOnce(propConfig_);
}

PropProductTableHolder& ConfigTables::GetPropProductTableHolder() {
    return MadeOnce(propProductTableHolder_);
}

CnProductConfig& ConfigTables::GetCnProductConfig() {
    return MadeOnce(cnProductConfig_);
}

GiftConfig& ConfigTables::GetGiftConfig() {
    return MadeOnce(giftConfig_);
}

TokensProductConfig& ConfigTables::GetTokensProductConfig() {
    return MadeOnce(tokensProductConfig_);
}

BallsConfig& ConfigTables::GetBallsConfig() {
    return MadeOnce(ballsConfig_);
}

BallMessageConfig& ConfigTables::GetBallMessageConfig() {
    return MadeOnce(ballMessageConfig_);
}

ActivityRewardConfig& ConfigTables::GetActivityRewardConfig() {
    return MadeOnce(activityRewardConfig_);
}

CountryListConfig& ConfigTables::GetCountryListConfig() {
    return MadeOnce(countryListConfig_);
}

LanguageConfig& ConfigTables::GetLanguageConfig() {
    return MadeOnce(languageConfig_);
}

LanguageCnConfig& ConfigTables::GetLanguageCnConfig() {
    return MadeOnce(languageCnConfig_);
}

LogogramTableHolder& ConfigTables::GetLogogramTableHolder() {
    return MadeOnce(logogramTableHolder_);
}

}  // namespace game
