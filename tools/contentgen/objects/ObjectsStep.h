#pragma once
#include <string>
#include <vector>

#include "contentgen/Generator.h"

namespace contentgen::objects {

// A ball type's row of the ball sheet: its id, member name and model path.
struct BallModel {
    int32_t id = 0;
    std::string name;
    std::string modelPath;
};

// The ball sheet's rows (data/tables/Balls_ballsTable.txt: tab-separated, typed header).
std::vector<BallModel> ReadBallSheet(const std::filesystem::path& sheet);

// The object families this step writes, each from its child list under data/content/objects/.
inline constexpr const char* kBallList = "content/objects/balls.csv";
inline constexpr const char* kObjectList = "content/objects/objects.csv";
inline constexpr const char* kPageList = "content/objects/pages.csv";
inline constexpr const char* kSceneList = "content/objects/scene.csv";
// The sprite names a page's sprite may start with: the atlas's list.
inline constexpr const char* kSpriteList = "content/media/sprites.csv";
// The UI root with its UI camera, under which every page is shown.
inline constexpr const char* kUIRootPath = "Prefabs/UIRoot";

// Writes every template of the families; answers the resource paths written (no extension).
std::vector<std::string> WriteObjects(Context& context);

}  // namespace contentgen::objects
