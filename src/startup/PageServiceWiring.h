#pragma once

namespace game {

// The services the pages and the run's parts ask of their neighbours: the resume dialog's
// restore, the run pages' counts and icons, the browser links, the home screen's bridges and
// the storage dialogs.
void InstallPageServiceWiring();

}  // namespace game
