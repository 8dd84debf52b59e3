#pragma once
#include <cstdint>
#include <functional>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Routine.h"

namespace game {

class MenuController;

// The menu's start-up: on the first menu entry of the app a staged load of 3 s in seven stages
// with a loading page; on later entries the hand-over to the ready menu in the same frame.
class MenuLoadingSequence {
public:
    enum class LoadingStage : int32_t {
        Reading = 0,
        Loading = 1,
        Configuring = 2,
        Creating = 3,
        Spooling = 4,
        Extending = 5,
        Grooving = 6
    };

    explicit MenuLoadingSequence(MenuController& owner) : owner_(owner) {}

    void Start();
    void Step();
    void BeginLoading();  // also the callback of the level data check in files mode
    void RunCurrentStage();
    void RunRemainingStages();
    void PostLoadingText();
    void Finish();

    LoadingStage m_stage = LoadingStage::Reading;
    bool m_allStagesDone = false;
    bool m_advancePending = false;
    float m_timeLeft = 0.0f;
    float m_stageFraction = 0.0f;
    bool m_active = true;
    static inline bool s_loadedOnce = false;
    static inline bool s_firstLoad = false;

    static engine::Routine ClockWatchRoutine();  // the clock-set-back watch, until the app ends
    static engine::Routine ConsentPopupRoutine();

    static constexpr float kLoadSeconds = 3.0f;

private:
    void ClosingSteps();
    MenuController& owner_;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::MenuLoadingSequence::LoadingStage, Reading, Loading, Configuring, Creating, Spooling,
                  Extending, Grooving)
