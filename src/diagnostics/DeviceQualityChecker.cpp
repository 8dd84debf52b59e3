/*
 * Decides the device's quality level and keeps the user's own choice of it. A debug level wins
 * over the stored user choice, which wins over the memory-based guess. The two classes call each
 * other: GetDeviceQuality asks DefaultQuality only when a choice is stored, and DefaultQuality
 * asks back only when none is, so the calls end. A separate list maps device models to levels, and
 * both it and the model are read on first use.
 */
#include "diagnostics/DeviceQualityChecker.h"

#include <algorithm>

#include "engine/device/DeviceServices.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "foundation/FloatCompare.h"
#include "foundation/GameLog.h"
#include "persistence/SafePrefs.h"

namespace game {

void DeviceQualityChecker::EnsureStarted() {
    if (started_) {
        return;
    }
    // Set before the hook is asked, so it is asked at most once; a hook installed after the first
    // quality query goes unheard until a reset.
    started_ = true;
    if (GameDebugQuality) {
        if (const auto level = GameDebugQuality()) {
            debugQuality_ = static_cast<DeviceQuality>(*level);
        }
    }
}

DeviceQuality DeviceQualityChecker::GetDeviceQuality() {
    EnsureStarted();
    const bool userSet = DeviceQualityUtil::IfUserHaveSet();
    // The cached level counts only while no user choice is stored, so a choice made later takes
    // effect at the next call.
    if (quality_ && !userSet) {
        return *quality_;
    }
    if (debugQuality_) {
        quality_ = debugQuality_;
        return *quality_;
    }
    if (userSet) {
        // Not cached, so a changed choice is seen at once.
        return DeviceQualityUtil::DefaultQuality();
    }
    quality_ = DeviceQuality::Pour;
    // The comparison is strict: with the minimum at 1024, a device reporting 1024 gets Pour and
    // one reporting 2048 gets High. Low is never guessed.
    if (engine::SystemInfo::systemMemorySize > androidHighQualityMemoryMinimum_) {
        quality_ = DeviceQuality::High;
    }
    return *quality_;
}

bool DeviceQualityChecker::CanShowVideoAdsOnDevice() {
    const bool poor = GetDeviceQuality() == DeviceQuality::Pour;
    // Videos are refused only when the hook is set, returns true and the device is Pour.
    return !(DontShowVideosPoorQualityDevice && DontShowVideosPoorQualityDevice() && poor);
}

bool DeviceQualityChecker::CanGetPhysicalScreenWidth(float& physicalWidth, float& pixelWidth) {
    // The shorter side is used, so rotating the device doesn't change the result. For example,
    // 1080 pixels at 480 dpi are 2.25 inches.
    pixelWidth = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    const float dpi = engine::Screen::dpi();
    // A dpi of zero means the density is unknown; the width is then -1, but pixelWidth is still
    // filled in.
    if (!mathutils::Approximately(dpi, 0.0f)) {
        physicalWidth = pixelWidth / dpi;
        return true;
    }
    physicalWidth = -1.0f;
    return false;
}

bool DeviceQualityChecker::CanGetPhysicalScreenWidth(float& physicalWidth) {
    float pixelWidth = 0.0f;
    return CanGetPhysicalScreenWidth(physicalWidth, pixelWidth);
}

bool DeviceQualityChecker::IsPad(bool alsoCheckScreenSize) {
    if (isPad_) {
        return *isPad_;
    }
    // The first call settles the answer for later ones, whatever argument they pass, and the
    // warning is logged once.
    isPad_ = false;
    GameLog::LogWarning(
        "DEVICE QUALITY: This class is not yet setup to detect Android tablets/pads - so returning false for IsPad");
    float width = 0.0f;
    if (alsoCheckScreenSize && CanGetPhysicalScreenWidth(width)) {
        isPad_ = width > padScreenWidthMinimum;
    }
    return *isPad_;
}

void DeviceQualityChecker::SetDeviceQuality(DeviceQuality quality) {
    // Marks the start as done so that EnsureStarted can't replace this level with the hook's.
    started_ = true;
    debugQuality_ = quality;
    quality_ = quality;
}

void DeviceQualityChecker::ResetForTests() {
    started_ = false;
    debugQuality_.reset();
    quality_.reset();
    isPad_.reset();
    androidHighQualityMemoryMinimum_ = 1024;
    GameDebugQuality = nullptr;
    DontShowVideosPoorQualityDevice = nullptr;
}

bool DeviceQualityUtil::IfUserHaveSet() {
    return SafePrefs::HasKey(GAME_RENDERING_QUALITY);
}

DeviceQuality DeviceQualityUtil::DefaultQuality() {
    if (IfUserHaveSet()) {
        return static_cast<DeviceQuality>(SafePrefs::GetInt(GAME_RENDERING_QUALITY, 0));
    }
    return DeviceQualityChecker::GetDeviceQuality();
}

DeviceQuality DeviceQualityUtil::NextQuality() {
    const DeviceQuality current = DefaultQuality();
    // The direction turns only at the ends and is kept at Low, so repeated steps go High, Low,
    // Pour, Low, High. Nothing is stored here: the caller has to save the result for the next call
    // to move on.
    if (current == DeviceQuality::High) {
        qualityDirection_ = -1;
    } else if (current == DeviceQuality::Pour) {
        qualityDirection_ = 1;
    }
    return static_cast<DeviceQuality>(static_cast<int32_t>(current) + qualityDirection_);
}

void DeviceQualityUtil::SetDefaultQuality(DeviceQuality quality) {
    SetDefaultQuality(static_cast<int32_t>(quality));
}

void DeviceQualityUtil::SetDefaultQuality(int32_t quality) {
    SafePrefs::SetInt(GAME_RENDERING_QUALITY, quality);
}

void DeviceQualityUtil::LoadBlackList() {
    // Creating the map first makes even an empty list count as loaded, so it is not read again.
    blackList_.emplace();
    const std::string text = QualityBlacklist ? QualityBlacklist() : std::string();
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma the entry runs to the end of the text, and start then passes the
        // size and ends the loop.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string_view entry = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (entry.empty()) {
            continue;
        }
        const size_t colon = entry.find(':');
        // Exactly one colon is required: "A:1,B:2:3" yields only A with level 1, and B is skipped
        // silently.
        if (colon == std::string_view::npos || entry.find(':', colon + 1) != std::string_view::npos) {
            continue;
        }
        int32_t level = 0;
        if (!engine::TryParseInt(entry.substr(colon + 1), level)) {
            engine::Debug::LogError("BlackList Parse Error");
            continue;
        }
        const std::string model(entry.substr(0, colon));
        if (model.empty()) {
            continue;
        }
        // The first entry for a model wins.
        if (blackList_->contains(model)) {
            engine::Debug::LogError("BlackList Contains RepeatItem!");
            continue;
        }
        blackList_->emplace(model, level);
    }
}

bool DeviceQualityUtil::IfInBlackList(std::optional<DeviceQuality>& level) {
    if (deviceModel_ == MODEL_NOT_READ) {
        // Without a reader the model is empty and matches nothing, since empty models are never
        // added to the list.
        deviceModel_ = ReadNativeDevice ? ReadNativeDevice() : std::string();
    }
    if (!blackList_) {
        LoadBlackList();
    }
    const auto found = blackList_->find(deviceModel_);
    if (found == blackList_->end()) {
        // The caller's level is left untouched when the model is not listed.
        return false;
    }
    level = static_cast<DeviceQuality>(found->second);
    static constexpr const char* kNames[] = {"Pour", "Low", "High"};
    // Guards the name table; a level outside 0 to 2 is logged as its number and still returned.
    const std::string name = found->second >= 0 && found->second <= 2 ? kNames[found->second]
                                                                       : std::to_string(found->second);
    engine::Debug::Log("In BlackList" + deviceModel_ + ":" + name);
    return true;
}

void DeviceQualityUtil::ResetForTests() {
    qualityDirection_ = -1;
    deviceModel_ = MODEL_NOT_READ;
    blackList_.reset();
    ReadNativeDevice = nullptr;
    QualityBlacklist = nullptr;
}

}  // namespace game
