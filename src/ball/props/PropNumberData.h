#pragma once
#include <cstdint>
#include <vector>

namespace game {

// One prop of a lottery record: its id and count.
struct PropNumberNodeData {
    int32_t id = 0;
    int32_t count = 0;
};

// The lottery's prop record: the props won and the scene they were won in. Made empty.
struct PropNumberData {
    std::vector<PropNumberNodeData> propDatas;
    int32_t scene = 0;
};

}  // namespace game
