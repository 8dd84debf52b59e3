// libFuzzer target for the home page's promotion text: reading never throws; a text that reads
// has start and stop times of its format; the icon's local path is empty or lies directly in
// "<folder><id>/icon/", made of names that cannot leave it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"
#include "pages/home/HomePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::HomePage page(text);
    if (!page.m_isSuccess) {
        return 0;
    }
    engine::DateTime::ParseExact(page.messeng_start_time, game::HomePage::kTimeFormat);
    engine::DateTime::ParseExact(page.messeng_stop_time, game::HomePage::kTimeFormat);
    const std::string folder = "/data/ANDROID/Resources/";
    for (const std::string& url : {page.messeng_icon, page.messeng_jump_to, std::string(text)}) {
        const std::string path = page.IconLocalPath(folder, url);
        if (path.empty()) {
            continue;
        }
        const std::string prefix = folder + page.messeng_show_id + "/icon/";
        if (path.rfind(prefix, 0) != 0) {
            __builtin_trap();
        }
        const std::string file = path.substr(prefix.size());
        if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos ||
            page.messeng_show_id.find('/') != std::string::npos || page.messeng_show_id.find("..") != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
