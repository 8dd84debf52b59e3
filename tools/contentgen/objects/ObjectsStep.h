#pragma once
#include <set>
#include <string>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/objects/ObjectTree.h"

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

// A page's template made whole: a sprite that names no picture gets a plain one of its own,
// "<page>_<object>"; the plain materials ("UI/Materials/...") its renderers name are collected
// to be written. Refused with the row: a renderer without a material or with one neither shared
// nor plain, a sound source without its clip.
struct PageContent {
    std::set<std::string> materials;        // the plain ones named
    std::set<std::string> sprites;          // every name of the atlas so far
    std::vector<std::string> plainSprites;  // the plain pictures added, in order
};
void CompletePage(Node& node, const std::string& page, const std::string& file, PageContent& content);

// Writes every template of the families; answers the resource paths written (no extension).
std::vector<std::string> WriteObjects(Context& context);

}  // namespace contentgen::objects
