#pragma once

namespace game {

class ClimbTowerWalls;

// Sets the climbing tower's hooks: the tower-run flag, the walls of a tower run, the floor
// prompt, the menu's and the back key's tower steps, the tower answers of the result pages and
// the recommendation, and what the level reward and fill-health popups read and mark.
void InstallTowerWiring();

ClimbTowerWalls* CurrentTowerWalls();  // the walls of the latest tower run; none before the first
void ResetTowerWiringForTests();       // forgets the walls object

}  // namespace game
