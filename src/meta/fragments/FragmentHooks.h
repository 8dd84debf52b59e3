#pragma once

namespace game {

// Gives the run the role-fragment page's pending open type, kept by the role-fragment store,
// and the ball display its page.
void InstallFragmentHooks();

}  // namespace game
