// The content generator: writes the built-in content that is derived rather than authored
// (templates, pool lists, level buckets, colour sets, media...) from the sources under data/.
// Deterministic: every seed is in its inputs. A malformed source stops it with the file, the
// line and the reason, and a non-zero exit stops the build.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "contentgen/Generator.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: contentgen <data folder> <resource folder> [step ...]\n";
        return 2;
    }
    contentgen::Context context(argv[1], argv[2]);
    std::vector<std::string> only(argv + 3, argv + argc);
    try {
        contentgen::RunSteps(context, only);
    } catch (const contentgen::ContentError& error) {
        std::cerr << "contentgen: error: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "contentgen: error: " << error.what() << "\n";
        return 1;
    }
    std::cout << "contentgen: " << context.written() << " files\n";
    return 0;
}
