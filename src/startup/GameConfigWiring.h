#pragma once

namespace game {

class GameLaunger;

// The launcher's object carries the game configuration: its values (Constants) and the reader
// of the XML configuration (XMLParsing), which hands what it read to the launcher's
// UpdateConstants. Called once the launcher component is added, before its first frame.
void AttachGameConfiguration(GameLaunger& launcher);

}  // namespace game
