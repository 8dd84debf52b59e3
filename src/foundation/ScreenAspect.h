#pragma once
#include <optional>
#include <string>

namespace game {

// The screen's shape against a reference aspect, read once when it is made.
class ScreenAspect {
public:
    explicit ScreenAspect(float reference);

    float Reference() const { return reference_; }
    float Aspect() const { return aspect_; }  // width / height
    float ReferenceOverAspect() const { return referenceOverAspect_; }
    float AspectOverReference() const { return aspectOverReference_; }

private:
    float reference_;
    float aspect_;
    float referenceOverAspect_;
    float aspectOverReference_;
};

// Paths below the persistent data folder.
class DebugLogPaths {
public:
    static const std::string& ResourceFolder();   // ".../ANDROID/Resources/"
    static const std::string& LogFile();          // ".../ANDROID/outLog.txt"
    static void ResetForTests();                   // read again from the data folder on next use

private:
    struct Paths {
        std::string resourcesFolder;
        std::string logFile;
    };
    static const Paths& Fixed();
    static std::optional<Paths>& Storage();
};

}  // namespace game
