// The steps the content check's reach is made of: frames stepped and judged, taps as a finger
// makes them on what shows, runs played as a player plays them. Each page's own walk (its modes,
// its answers) is built from these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CheckReach.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Math3D.h"

namespace engine {
class GameObject;
}
namespace game {
class ViewModuleManager;
}

namespace reach {

game::ViewModuleManager& Views();

// Frames stepped for `seconds`, each judged; the result pages noted.
void Step(game::HeadlessRun& run, const Watch& watch, float seconds);

// The registered pages open now, by name.
std::set<std::string> OpenPages();

// The object below `root` at the path of names joined by "/", shown or not.
engine::GameObject* AtPath(engine::GameObject* root, const std::string& path);

// Where a finger put on the object lands: the object (or a part of it) when nothing lies over it.
bool Touchable(engine::GameObject& object);

// The buttons a player sees on the page: the live touch areas in front at their own point.
std::vector<std::string> Buttons(engine::GameObject* root);

// A tap through the touch driver on the object's screen point.
void Tap(game::HeadlessRun& run, engine::GameObject& object);

// The open page's object of that name (the first in its walk), shown or not.
engine::GameObject* Shown(std::string_view page, const char* name);
// That object is there and shows.
bool ShownActive(std::string_view page, const char* name);
// The text of that object's label, shown or not; `none` when there is no such object or label.
std::string ShownText(std::string_view page, const char* name, std::string_view none = {});

// A tap as a finger makes it on the object's point, the pilot's own finger off the screen.
void FingerTap(game::HeadlessRun& run, engine::GameObject& object);
// The same with each frame the tap takes judged (what shows only for a frame or two after it).
void FingerTap(game::HeadlessRun& run, const Watch& watch, engine::GameObject& object);

// A finger put on the object and moved by `pixels` over a dozen frames, each judged, then lifted.
void DragFinger(game::HeadlessRun& run, const Watch& watch, engine::GameObject& object, engine::Vector2 pixels);
// The same from a point on the screen (a list that moves as it scrolls is dragged from one place).
void DragFinger(game::HeadlessRun& run, const Watch& watch, engine::Vector2 from, engine::Vector2 pixels);

// FingerTap where a finger reaches the object; false when it is not there or something lies over it.
bool TapOn(game::HeadlessRun& run, engine::GameObject* object);

// A tap on the open page's object of that name as a finger makes it; false when none shows there.
bool TapShown(game::HeadlessRun& run, std::string_view page, const char* name);

// A dialog over the start read and answered yes, as a player goes on.
void AnswerDialogs(game::HeadlessRun& run, const Watch& watch);

// A level runs (the menu's controller lives only outside a run).
bool InRun();

// A run a tap started, played by the pilot to its hand-over; then back to the menu.
void PlayOutAndLeave(game::HeadlessRun& run, const Watch& watch);

// A level on its way after a tap: stepped until it runs or the menu is back; true when it runs.
bool RunComes(game::HeadlessRun& run, const Watch& watch);

// What a tap opened, left: pages opened since `before` closed by their own way out where they
// have one, a run it started played out.
void Leave(game::HeadlessRun& run, const std::set<std::string>& before, const std::string& tapped, const Watch& watch);

// A level entered from the menu (unlocked first) and waited for until it is ready to start with
// the ball strip's handle to tap, the pilot's finger off the screen so that it does not start it
// yet (the flags of the run before stay up until the next run is set up). The pilot's finger is
// left off; false when the level did not get ready.
bool EnterReady(game::HeadlessRun& run, const Watch& watch, int32_t level);

// The home page alone, as the ready menu shows it: a page the menu came back on (the level sets
// after a run) left by the back key.
void BackToHome(game::HeadlessRun& run, const Watch& watch);

struct Plan {
    int32_t level = 1;   // entered from the menu; 0: the level the last run's result pages lead to
    float skill = 1.0f;  // low: it misses crowns, pickups, holes and enemies
    bool failing = false;  // steers off the track after a stretch: falls, revives
    bool shield = false;   // arms a shield before the start
    bool asOwned = false;  // the level entered in the lock state the player holds (else opened first)
    bool tapResult = true;  // every button of the double-reward page it ends on (else left for the next run)
};

// One run as a player makes it: the ball-switch strip opened and closed before the start, a
// shield armed when asked, the pilot to the hand-over, every button of the result page it ends on.
void PlayRun(game::HeadlessRun& run, const Watch& watch, const Plan& plan, std::vector<std::string>& problems);

// A walk's states seen, by their names (one per state, in the enum's order): joined for its line
// (" a, b"), and each never seen a finding, `never` followed by its name.
template <class State, std::size_t N>
std::string SeenNames(const std::set<State>& seen, const char* const (&names)[N]) {
    std::string shown;
    for (const State state : seen) {
        shown += std::string(shown.empty() ? " " : ", ") + names[static_cast<std::size_t>(state)];
    }
    return shown;
}
template <class State, std::size_t N>
void NeverSeen(const std::set<State>& seen, const char* const (&names)[N], const char* never,
               std::vector<std::string>& problems) {
    for (std::size_t state = 0; state < N; ++state) {
        if (!seen.contains(static_cast<State>(state))) {
            problems.push_back(std::string(never) + names[state]);
        }
    }
}

// The overlay's parts a player has seen on screen at the end of a frame, by name.
std::set<std::string>& SeenOnOverlay();

// The settings page's quality button tapped until the quality is the one wanted.
void ChooseQuality(game::HeadlessRun& run, const Watch& watch, game::DeviceQuality quality);

}  // namespace reach
