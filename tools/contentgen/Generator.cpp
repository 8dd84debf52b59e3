/*
 * Keeps the list of generation steps and gives them file access through Context. RegisterStep
 * fills the list, and RunSteps goes through it by ascending order. Steps share results through
 * files: one calls Write, a later one ReadOutput, so their order numbers must follow these
 * dependencies.
 */
#include "contentgen/Generator.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>

namespace contentgen {
namespace {

std::vector<Step>& Steps() {
    // Built on first use, so steps can register from static initialisers in other source files,
    // whatever order those run in.
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

std::shared_ptr<const DataFile> Context::Data(std::string_view relative) const {
    return DataFile::Load(dataDir_ / std::filesystem::path(relative));
}

void Context::Write(std::string_view relative, std::string_view bytes) {
    const std::filesystem::path target = outDir_ / std::filesystem::path(relative);
    {
        std::ifstream old(target, std::ios::binary);
        if (old) {
            const std::string present((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
            if (present == bytes) {
                // An unchanged file counts as well, so written() tells how many writes succeeded,
                // not how many files changed.
                ++written_;
                return;
            }
        }
    }
    std::error_code made;
    std::filesystem::create_directories(target.parent_path(), made);
    // The bytes go to a neighbouring file that then replaces the target, so a write that fails
    // here leaves the old resource whole.
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw ContentError(target.string(), 0, "cannot write the file");
        }
    }
    std::filesystem::rename(temporary, target);
    ++written_;
}

std::string Context::ReadOutput(std::string_view relative) const {
    const std::filesystem::path source = outDir_ / std::filesystem::path(relative);
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        throw ContentError(source.string(), 0, "an earlier step did not write this file");
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool RegisterStep(Step step) {
    Steps().push_back(step);
    return true;
}

const std::vector<Step>& RegisteredSteps() {
    // The stable sort keeps steps with equal order in the sequence in which they registered.
    std::stable_sort(Steps().begin(), Steps().end(), [](const Step& a, const Step& b) { return a.order < b.order; });
    return Steps();
}

void RunSteps(Context& context, const std::vector<std::string>& only) {
    for (const Step& step : RegisteredSteps()) {
        // The names only filter: the steps picked still run by their order numbers, not in the
        // sequence of `only`.
        if (!only.empty() && std::find(only.begin(), only.end(), step.name) == only.end()) {
            continue;
        }
        step.run(context);
    }
}

}  // namespace contentgen
