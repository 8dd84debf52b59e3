/*
 * Keeps the day's opening count in EncodeConfig as two texts, a date and a number, and compares
 * the number with a cap read from CloudConfig. Each read of the count passes the day check first,
 * so a count left from another date never meets the cap.
 */
#include "pages/result/ResultWelfareDataModule.h"

#include "content/CloudConfig.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Parse.h"
#include "persistence/EncodeConfig.h"
#include "pages/result/RunSummaryPanel.h"

namespace game {

ResultWelfareDataModule::ResultWelfareDataModule() {
    ResetOnNewDay();
    int32_t cap = 0;
    // A value that does not parse leaves m_dailyCap at its initial 2.
    if (engine::TryParseInt(CloudConfig::GetValue("key_result_welfare_show_num", "2"), cap)) {
        m_dailyCap = cap;
    }
}

// The day is the player's calendar day; a session that runs past midnight starts the new day's
// count at its first read.
void ResultWelfareDataModule::ResetOnNewDay() {
    const std::string today = engine::Clock::Now().ToString("yyyy-MM-dd");
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RESULT_WELFARE_DATE, "");
    if (stored.empty() || stored != today) {
        // Date and count are written as a pair, so the stored number belongs to the stored date.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RESULT_WELFARE_DATE, today);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM, "0");
    }
}

int32_t ResultWelfareDataModule::ShownToday() {
    ResetOnNewDay();
    int32_t shown = 0;
    return engine::TryParseInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM, "0"), shown)
               ? shown
               : 0;
}

bool ResultWelfareDataModule::CanShowToday() const {
    // With a cap of 2, counts 0 and 1 pass and 2 does not.
    return ShownToday() < m_dailyCap;
}

std::string ResultWelfareDataModule::GetTitleText() {
    return ResultWidgets::Text(264);
}

std::string ResultWelfareDataModule::GetExplainText() {
    return ResultWidgets::Text(260);
}

std::string ResultWelfareDataModule::GetButtonText() {
    return ResultWidgets::Text(262);
}

}  // namespace game
