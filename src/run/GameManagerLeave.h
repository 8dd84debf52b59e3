#pragma once
#include <cstdint>
#include <functional>

namespace game {

// The game manager's ways of leaving a run other than the result flow: restarting the same,
// the next or a chosen level (in place or with a reload of the main scene) and leaving the
// level for the menu, with the clean-up the game controller asks for first.
class GameManagerLeave {
public:
    static void SetEndGame(bool flag);      // the next frame runs EndGame(false)
    static void EndGame(bool nextLevel);    // the same level, or the next of the level list
    static void EndGameAt(int32_t level);   // the given level
    static void Restart(bool reloadScene);
    static void ExitGame();                 // tears down and switches to the menu scene
    static void DestroyArchivingObjects();  // checkpoint objects and collection pickups
    static void DestroyLevelFragWall();
    static void DestroyClimbingTowerWall();

    static void InstallHooks();  // the game manager's pending end of game comes here

    // Owners of the higher areas: the collection event's clean-up and the level-fragment walls.
    static inline std::function<void()> DestroyCollectItems;
    static inline std::function<void()> DestroyLevelFragWalls;

private:
    static void TearDown();
};

}  // namespace game
