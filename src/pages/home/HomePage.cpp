/*
 * Turns the promotion's JSON text into string fields and builds the local path of its icon. The
 * constructor reads the fields one after another; the first failure is logged and clears
 * m_isSuccess, so no exception from the standard hierarchy leaves it. Fields read before the
 * failure keep their values, so m_isSuccess has to be tested before the fields are relied on.
 * IconLocalPath lets the id and the file name into a path only after both pass IsSafePathPart.
 */
#include "pages/home/HomePage.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Exceptions.h"
#include "foundation/GameLog.h"

namespace game {

namespace {

// The value of a key as text. A key whose name does not occur in the text leaves the field as
// it is; one whose name occurs (also inside a longer key) but that the object lacks fails the
// reading, as does a null.
void Read(const nlohmann::json& object, std::string_view text, const char* key, std::string& field) {
    if (text.find(key) == std::string_view::npos) {
        return;
    }
    const auto found = object.find(key);
    if (found == object.end()) {
        throw std::invalid_argument(std::string("\"") + key + "\" is not in the promotion");
    }
    if (found->is_string()) {
        field = found->get<std::string>();
    } else if (found->is_number() || found->is_boolean()) {
        // dump() gives the JSON spelling, so 3 becomes "3" and true becomes "true". Later
        // comparisons with texts such as "1" therefore work for a number as well as for a string.
        field = found->dump();
    } else {
        throw std::invalid_argument(std::string("\"") + key + "\" has no text value");
    }
}

engine::DateTime ParseTime(const std::string& text) {
    return engine::DateTime::ParseExact(text, HomePage::kTimeFormat);
}

}  // namespace

HomePage::HomePage(std::string_view text) {
    if (text.empty()) {
        m_isSuccess = false;
        return;
    }
    try {
        const nlohmann::json object = nlohmann::json::parse(text);
        if (!object.is_object()) {
            throw std::invalid_argument("the promotion is not a JSON object");
        }
        Read(object, text, "messeng_show_id", messeng_show_id);
        Read(object, text, "messeng_show_type", messeng_show_type);
        Read(object, text, "messeng_icon", messeng_icon);
        Read(object, text, "messeng_jump_to", messeng_jump_to);
        Read(object, text, "messeng_start_time", messeng_start_time);
        Read(object, text, "messeng_stop_time", messeng_stop_time);
        // These log lines also check the times: a text that does not fit kTimeFormat throws here
        // and fails the whole promotion.
        GameLog::Log(ParseTime(messeng_start_time).ToString("yyyy-MM-dd HH:mm:ss"));
        GameLog::Log(ParseTime(messeng_stop_time).ToString("yyyy-MM-dd HH:mm:ss"));
        Read(object, text, "messeng_reddot_show", messeng_reddot_show);
        Read(object, text, "messeng_icon_click", messeng_icon_click);
        Read(object, text, "messeng_icon_show", messeng_icon_show);
        Read(object, text, "messeng_new_show", messeng_new_show);
        Read(object, text, "messeng_package_name", messeng_package_name);
    } catch (const std::exception& failure) {
        m_isSuccess = false;
        GameLog::Log(failure.what());
    }
}

std::string HomePage::IconLocalPath(const std::string& folder, const std::string& url) const {
    const size_t slash = url.rfind('/');
    // For "a/b/pic.png" the file is "pic.png"; with folder "res/" and id "12" the result is
    // "res/12/icon/pic.png". An address ending in "/" leaves an empty name, and one with a query
    // leaves a "?" in it; both are refused below.
    const std::string file = slash == std::string::npos ? url : url.substr(slash + 1);
    if (!IsSafePathPart(messeng_show_id) || !IsSafePathPart(file)) {
        GameLog::Log("homePage: refused icon path for id \"" + messeng_show_id + "\"");
        return {};
    }
    return folder + messeng_show_id + "/icon/" + file;
}

bool HomePage::IsSafePathPart(std::string_view part) {
    // The ".." test covers the whole name, so "a..b" is refused while "a.b" passes. The character
    // list below leaves out both slashes, the colon and every non-ASCII byte.
    if (part.empty() || part.size() > 64 || part == "." || part.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : part) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-' || c == '.';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace game
