#pragma once
#include <cstdint>
#include <string>

#include "framework/IModule.h"

namespace game {

// The rules of the small gift popup over the continue countdown: how many balls it grants, how
// long it counts, how often a day it may show and its texts. The day's count starts again on
// each new calendar day.
class ResultWelfareDataModule : public IDataModule {
public:
    ResultWelfareDataModule();

    std::string GetName() const override { return "ResultWelfareDataModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}

    bool CanShowToday() const;  // the day's openings are below the cap
    float GetCountdownSeconds() const { return m_countdownSeconds; }
    static std::string GetTitleText();    // text 264
    static std::string GetExplainText();  // text 260
    static std::string GetButtonText();   // text 262
    static int32_t ShownToday();          // the stored openings of today
    static void ResetOnNewDay();          // a new day: today's date stored, its count 0

    static constexpr int32_t kGiftCount = 5;
    static constexpr int32_t kGiftCountAfterAd = 10;

    int32_t m_giftCount = kGiftCount;
    float m_countdownSeconds = 5.0f;
    int32_t m_dailyCap = 2;
};

}  // namespace game
