#pragma once
#include <string>
#include <string_view>

namespace game {

// One home-page promotion, read from the JSON object the native side hands over. Every value
// is kept as text: a string as it is, a number in its plain form.
struct HomePage {
    explicit HomePage(std::string_view text);  // m_isSuccess false when the text cannot be read

    std::string messeng_show_id;
    std::string messeng_show_type;
    std::string messeng_icon;
    std::string messeng_jump_to;
    std::string messeng_start_time;  // "yyyyMMdd:HH", local time; required
    std::string messeng_stop_time;   // as the start; required
    std::string messeng_reddot_show;
    std::string messeng_icon_click;  // click limit; empty: none
    std::string messeng_icon_show;   // show limit; empty: none
    std::string messeng_new_show;
    std::string messeng_package_name;
    bool m_isSuccess = true;

    // Where the icon of the given address is kept below the folder (ending in "/"): the folder,
    // the promotion's id, "icon/" and the address's last segment; empty when the id or that
    // segment fails the check.
    std::string IconLocalPath(const std::string& folder, const std::string& url) const;
    static bool IsSafePathPart(std::string_view part);  // a file or folder name, no separators or ".."

    static constexpr std::string_view kTimeFormat = "yyyyMMdd:HH";
};

}  // namespace game
