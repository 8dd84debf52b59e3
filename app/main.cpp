#include <cstdio>

#include "engine/scene/Random.h"

int main() {
    engine::Random::InitState(35);
    std::printf("game: booted, first draw %.6f\n", static_cast<double>(engine::Random::value()));
    return 0;
}
