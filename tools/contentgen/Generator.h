#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/ContentError.h"
#include "contentgen/DataFile.h"

namespace contentgen {

// What a generation step sees: the data folder it reads (data/) and the resource folder it
// writes (build/<preset>/generated/Resources). Steps read their inputs from the data folder and
// what earlier steps wrote from the resource folder, never through the game's resource cache.
class Context {
public:
    Context(std::filesystem::path dataDir, std::filesystem::path outDir)
        : dataDir_(std::move(dataDir)), outDir_(std::move(outDir)) {}

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& outDir() const { return outDir_; }

    // A data file under the data folder, e.g. "content/levels/vocabulary.csv".
    std::shared_ptr<const DataFile> Data(std::string_view relative) const;
    // Writes a resource below the resource folder (e.g. "Base/World/Core/00_root.prefab"),
    // creating folders; an unchanged file is left as it is so that nothing rebuilds for it.
    void Write(std::string_view relative, std::string_view bytes);
    // Reads back what a step wrote; a ContentError when it is missing.
    std::string ReadOutput(std::string_view relative) const;
    int32_t written() const { return written_; }

private:
    std::filesystem::path dataDir_;
    std::filesystem::path outDir_;
    int32_t written_ = 0;
};

// One generation step. Steps run by ascending order; a step throws ContentError on bad input.
struct Step {
    int32_t order;
    const char* name;
    void (*run)(Context&);
};

// Registers a step at static initialisation; the return value only lets it sit in a global.
bool RegisterStep(Step step);
const std::vector<Step>& RegisteredSteps();

// Runs every registered step (or only those named) in order.
void RunSteps(Context& context, const std::vector<std::string>& only = {});

}  // namespace contentgen
