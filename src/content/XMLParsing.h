#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

class Constants;

// Gives the launcher its links and switches from the XML game configuration: downloaded from
// Constants' xmlLink when a network is reachable; on a failed request or a bad document read
// from the built-in text "Game_Config" instead. Links are taken only when they are https;
// otherwise Constants keeps its own.
class XMLParsing : public engine::ComponentOf<XMLParsing> {
public:
    void Start() override;
    engine::Routine XML_DownloadnData();
    // Reads every DATA/LINKS element into constants, then applies them; false (nothing
    // changed) when the document does not follow the format.
    bool UpdateLinks(std::string_view document);

    engine::Ref<Constants> constants;
    std::function<void()> updateConstants;  // the launcher's UpdateConstants
    std::string fileName = "Game_Config";
    std::string mydownloadString;

private:
    void Fallback(std::string_view logText);
};

}  // namespace game
