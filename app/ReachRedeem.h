// The hidden redeem page as a player finds it (five taps on one entry of the language page) and
// what it does with each answer its service can give.
#pragma once
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// The redeem page opened from the language page, a code typed and sent to a service on
// 127.0.0.1 that answers each code its own way: accepted with props (shown by the shop's
// counters), refused, failed, another protocol, no JSON, no answer at all; then offline, and a
// code with other characters than letters and digits. An outcome other than the page's own is
// added to `problems`.
void ShowRedeemAnswers(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
