/*
 * Sends a feedback text to the native side from a routine on the FEEDBACK slot. Send stops what
 * the slot holds and starts a new routine there; a frame later that routine makes the native call
 * and releases the slot, which IsPending asks about.
 */
#include "platform/FeedbackSender.h"

#include <utility>

#include "engine/scene/Routine.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/RoutineSlots.h"
#include "persistence/LanguageDataModule.h"
#include "platform/NativeUtils.h"

namespace game {
namespace {

// Waits a frame so that the tap that asked for it has finished with its page.
engine::Routine SendRoutine(std::string message) {
    // The message is a by-value parameter, so the coroutine owns it across this wait.
    co_await engine::WaitForNextFrame{};
    // Read after the wait, so the report carries the language in force when it is sent.
    const std::string language = std::to_string(FeedbackSender::ReportLanguage());
    NativeUtils::Instance().Call(FeedbackSender::kMethod, {message, language});
    RoutineSlots::StopRoutine(RoutinePurpose::FEEDBACK);
}

}  // namespace

void FeedbackSender::Send(std::string message) {
    RoutineSlots::StopRoutine(RoutinePurpose::FEEDBACK);
    RoutineSlots::StartRoutine(RoutinePurpose::FEEDBACK, SendRoutine(std::move(message)));
}

bool FeedbackSender::IsPending() {
    return RoutineSlots::HasHost(RoutinePurpose::FEEDBACK);
}

int32_t FeedbackSender::ReportLanguage() {
    const auto* languages =
        Singleton<DataModuleManager>::GetInstance().GetModule<LanguageDataModule>("LanguageDataModule");
    return languages == nullptr ? 0 : languages->GetLanguageIndex();
}

}  // namespace game
