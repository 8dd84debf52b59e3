#pragma once

namespace game {

// Gives the run the role-fragment page's pending open type, kept by the role-fragment store.
void InstallFragmentHooks();

}  // namespace game
