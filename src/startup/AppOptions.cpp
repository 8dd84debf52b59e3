/*
 * Turns the command line into an AppOptions value, or into one sentence saying why it cannot be
 * used. Parse walks the arguments once, checks each value as it reads it and stops at the first
 * problem. Start times and languages have their own helpers, and the language helper returns the
 * game's spelling of the name, whatever case was typed.
 */
#include "startup/AppOptions.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Parse.h"
#include "level/LoginDataModule.h"
#include "ui/localisation/LanguageType.h"

namespace game {

namespace {
constexpr std::string_view kDataDirFlag = "--data-dir";

// "2027-01-31T09:30:00", UTC, with or without a closing "Z".
bool ParseStartTime(std::string_view text, engine::DateTime& result) {
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    }
    if (!engine::DateTime::TryParseExact(text, "yyyy-MM-ddTHH:mm:ss", result)) {
        return false;
    }
    // The text carries no zone once the "Z" is gone, so the kind is set explicitly.
    result = engine::DateTime::SpecifyKind(result, engine::DateTimeKind::Utc);
    return true;
}

bool SameLetters(std::string_view a, std::string_view b) {
    // With both ends given, std::equal also compares lengths, so a mere prefix does not match. The
    // casts are needed because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A language of the game by its name, in any case (numbers are no names): its own spelling.
bool ParseLanguage(std::string_view text, std::string& name) {
    for (const auto& [language, known] : engine::EnumNames<LanguageType>::entries) {
        // Normal is an entry of the enum but not a language to choose, so it is skipped here and
        // in LanguageNames.
        if (language != LanguageType::Normal && SameLetters(text, known)) {
            name = std::string(known);
            return true;
        }
    }
    return false;
}

std::string LanguageNames() {
    std::string names;
    for (const auto& [language, known] : engine::EnumNames<LanguageType>::entries) {
        if (language != LanguageType::Normal) {
            names += (names.empty() ? "" : ", ") + std::string(known);
        }
    }
    return names;
}

}  // namespace

// Starts from the defaults, so nothing survives from an earlier call. After a failure, options
// still holds the flags read before the problem, so use it only when the result is true. A
// repeated flag overwrites its earlier value: "--level 3 --level 5" plays level 5.
bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& options, std::string& problem) {
    options = AppOptions{};
    problem.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Must be tested before any argv[++i], which both reads the value and keeps the loop from
        // taking it for a flag. A value may look like a flag: in "--frames --help" the second word
        // is read as the count and refused.
        const bool hasValue = i + 1 < argc;
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still fails.
            options.help = true;
        } else if (flag == kDataDirFlag || flag.starts_with(std::string(kDataDirFlag) + "=")) {
            std::string_view folder;
            // Longer than the bare flag means the "=" form: "--data-dir=saves" is cut after the
            // "=" to "saves", and "--data-dir=" gives an empty folder.
            if (flag.size() > kDataDirFlag.size()) {
                folder = flag.substr(kDataDirFlag.size() + 1);
            } else if (hasValue) {
                folder = argv[++i];
            }
            // An empty folder would silently mean the default one.
            if (folder.empty()) {
                problem = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = std::string(folder);
        } else if (flag == "--frames") {
            if (!hasValue || !engine::TryParseInt(argv[++i], options.frames) || options.frames < 0) {
                problem = "--frames needs a count of 0 or more";
                return false;
            }
        } else if (flag == "--dt") {
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too.
            if (!hasValue || !engine::TryParseFloat(argv[++i], options.dt) ||
                !(options.dt >= kMinDt && options.dt <= kMaxDt)) {
                problem = "--dt needs a frame step from 0.004 to 0.1 seconds";
                return false;
            }
        } else if (flag == "--seed") {
            if (!hasValue || !engine::TryParseInt(argv[++i], options.seed)) {
                problem = "--seed needs a whole number";
                return false;
            }
        } else if (flag == "--level") {
            if (!hasValue || !engine::TryParseInt(argv[++i], options.level) || options.level < 1 ||
                options.level > LoginDataModule::kLevelCount) {
                problem = "--level needs a level number from 1 to 53";
                return false;
            }
        } else if (flag == "--levels") {
            if (!hasValue || !engine::TryParseInt(argv[++i], options.levels) || options.levels < 1 ||
                options.levels > kMostLevels) {
                problem = "--levels needs a count from 1 to " + std::to_string(kMostLevels);
                return false;
            }
        } else if (flag == "--skill") {
            // A missing value becomes an empty view here, so it takes the same path as a malformed
            // one and argv is not read past its end.
            const std::string_view value = hasValue ? std::string_view(argv[++i]) : std::string_view();
            if (value == "fail") {
                options.failing = true;
            } else if (!engine::TryParseFloat(value, options.skill) || !(options.skill >= 0.0f && options.skill <= 1.0f)) {
                problem = "--skill needs 0..1 or fail";
                return false;
            }
        } else if (flag == "--revives") {
            if (!hasValue || !engine::TryParseInt(argv[++i], options.revives) || options.revives < 0) {
                problem = "--revives needs a count of 0 or more";
                return false;
            }
        } else if (flag == "--start-time") {
            engine::DateTime start;
            // Parsed into a local first, so a bad time never reaches options.
            if (!hasValue || !ParseStartTime(argv[++i], start)) {
                problem = "--start-time needs a UTC time as YYYY-MM-DDTHH:MM:SS";
                return false;
            }
            options.startTime = start;
        } else if (flag == "--language") {
            std::string name;
            if (!hasValue || !ParseLanguage(argv[++i], name)) {
                problem = "--language needs one of " + LanguageNames();
                return false;
            }
            options.language = name;
        } else if (flag == "--content-url") {
            if (!hasValue || !std::string_view(argv[i + 1]).starts_with("https://")) {
                problem = "--content-url needs an https address";
                return false;
            }
            options.contentUrl = std::string(argv[++i]);
        } else if (flag == "--content-ca") {
            // Only the presence of a value is checked; the file is not opened here.
            if (!hasValue) {
                problem = "--content-ca needs a file";
                return false;
            }
            options.contentCa = std::string(argv[++i]);
        } else {
            // Stray words end up here as well as misspelt flags, so neither is silently ignored.
            problem = "unknown argument " + std::string(flag);
            return false;
        }
    }
    return true;
}

}  // namespace game
