#pragma once
#include <functional>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace check {

// What a page shows once it is open and holds nothing drawn: of each shown part only for showing
// (plain objects, widgets, their panels and tweens) whose whole subtree, switched-off parts too,
// draws nothing, the topmost. `draws` counts a label or texture as what its page gives it. The
// page's root is not judged.
std::vector<const engine::Transform*> ShownAndEmpty(const engine::GameObject& page,
                                                    const std::function<bool(const engine::GameObject&)>& draws);

// The effects a page looks up (by its name map) that no step plays and that do not start
// themselves (they neither play once enabled nor loop): seen on the pages as they open, judged
// once the session is over, so that an effect a later step plays is not one.
class QuietEffects {
public:
    using PathOf = std::function<std::string(const engine::Transform*)>;

    void LookedUp(const engine::GameObject& object);
    void Played(const std::string& path) { played_.insert(path); }
    void Look(const engine::GameObject& page, const std::string& pageName, const PathOf& pathOf);
    std::vector<std::string> Findings() const;

private:
    std::set<int32_t> lookedUp_;  // instance ids
    std::set<std::string> played_;
    std::map<std::string, std::string> quiet_;  // path -> the page it was seen on
};

}  // namespace check
