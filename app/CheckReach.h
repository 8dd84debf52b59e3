// Where the content check goes beyond the autopilot's plain runs and a look at each page: where a
// player goes. Every button of a page tapped once (and what those taps open), the pages in the
// states a player meets them in, runs that miss, die, revive and switch balls, levels of other
// kinds in a row, both sides of every video and the lowest quality.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class HeadlessRun;
}

namespace reach {

// What the check does after each frame the reach steps: `frame` judges what the frame showed,
// `look` samples what is on screen now, `tour` opens every page from the menu.
struct Watch {
    std::function<void()> frame;
    std::function<void()> look;
    std::function<void()> tour;
};

// The ad stand-in as the shipped executable sets it (a rewarded video and an interstitial
// loaded), or with nothing loaded, as a device offline has it.
void LoadAds(bool loaded);

// Whether the tour may open the page now as a player meets it: a page a player reaches only in a
// state the store does not hold yet is left for later (opening it would store what no player
// could have).
bool PlayerMeets(std::string_view page);

// What the result pages show in the frame just stepped, noted for the check's end: the kinds of
// reward the double-reward page showed (balls, shields).
void NoteResultPages();

// Every button a player can tap on the open page, tapped once with a video loaded and once
// without, each from the page as it opened;
// what a tap opens is stepped, then left, and the page opened again for the next button.
void TapEveryButton(game::HeadlessRun& run, const std::string& page, const Watch& watch);

// What a new player meets before the worlds are opened: a level the native lottery page granted
// for a while (the overlay's toast), and, with few balls left, a locked level unlocked by a video
// on its unlock popup (the overlay's bonus balls); the unlock popup of each kind of locked level,
// offline and online. Problems are added to `problems`.
void PlayAsANewPlayer(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

// The runs and page states the plain world pass does not reach, on the same start-up. The
// problems (a play that could not be made) are added to `problems`.
void PlayAsPlayers(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
