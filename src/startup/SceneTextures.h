#pragma once

namespace game {

class MaterialManager;

// The world textures the first scene hands the material manager: one set of each kind per
// theme index and one show picture and thumbnail per level, all built in. With them the game
// takes its world templates, music and pictures from the built-in resources (no bundles).
void FillSceneTextures(MaterialManager& materials);

}  // namespace game
