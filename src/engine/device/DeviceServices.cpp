/*
 * Records what is asked of several small device services in one static State, where each service
 * has its own fields. Each ResetForTests clears just the fields of its service, so one can be
 * reset without disturbing the others.
 */
#include "engine/device/DeviceServices.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct State {
    int32_t vibrations = 0;
    std::vector<LocalNotifications::Notification> notifications;
    int32_t notificationsScheduled = 0;
    std::vector<std::vector<std::string>> shared;
    std::vector<std::string> recorderCommands;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

// These values repeat the initialisers in the class and must be changed together with them.
void SystemInfo::ResetForTests() {
    systemMemorySize = 2048;
    deviceModel = "Headless";
}

void Vibration::Vibrate() {
    ++S().vibrations;
}

int32_t Vibration::count() {
    return S().vibrations;
}

void Vibration::ResetForTests() {
    S().vibrations = 0;
}

void LocalNotifications::Schedule(Notification notification) {
    auto& pending = S().notifications;
    // Removing the old entry first keeps ids unique and moves a rescheduled one to the end:
    // scheduling ids 1, 2, 1 leaves 2, 1 pending and a count of 3.
    std::erase_if(pending, [&](const Notification& n) { return n.id == notification.id; });
    pending.push_back(std::move(notification));
    ++S().notificationsScheduled;
}

void LocalNotifications::CancelAll() {
    // The scheduled count stays, since it counts calls and not what is pending.
    S().notifications.clear();
}

const std::vector<LocalNotifications::Notification>& LocalNotifications::Pending() {
    return S().notifications;
}

int32_t LocalNotifications::scheduledCount() {
    return S().notificationsScheduled;
}

void LocalNotifications::ResetForTests() {
    S().notifications.clear();
    S().notificationsScheduled = 0;
    launchLevel = -1;
}

void ShareSheet::Share(std::vector<std::string> items) {
    S().shared.push_back(std::move(items));
}

const std::vector<std::vector<std::string>>& ShareSheet::Shared() {
    return S().shared;
}

void ShareSheet::ResetForTests() {
    S().shared.clear();
}

void GameplayRecorder::Send(std::string_view command) {
    S().recorderCommands.emplace_back(command);
}

const std::vector<std::string>& GameplayRecorder::Commands() {
    return S().recorderCommands;
}

void GameplayRecorder::ResetForTests() {
    S().recorderCommands.clear();
}

}  // namespace engine
