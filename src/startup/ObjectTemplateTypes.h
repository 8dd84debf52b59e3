#pragma once

namespace game {

// The component types and object links the built-in object templates use beyond those their
// own areas register: the run's main scene (its camera and post-effect manager, the camera
// link of its GameManager), the HUD's flying icons and the role page's ball display host. Safe to call more than once.
void InstallObjectTemplateTypes();

}  // namespace game
