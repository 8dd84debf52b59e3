#pragma once
// The debug panel's logic, without its page. Compiled only outside the shipped build: the
// release flag keeps the home page's debug button hidden there.
#ifndef NDEBUG
#include <cstdint>
#include <functional>
#include <string>

namespace game {

class DebugView {
public:
    // The panel's controls as the page shows them.
    struct Controls {
        bool DebugLog = false;
        bool NotDeath = false;
        bool LevelUnlock = false;
        bool DebugDeath100 = false;
        bool DisableInterstitial = false;
        bool DisableNeitui = false;
        bool DisableSupersonic = false;
        bool AddProp = false;     // the template's state
        bool ChangeRole = false;  // the template's state
        std::string ID;
        std::string Num;
        std::string DebugSpeed;
    };

    void SetUp();  // shows the switches; the texts start empty
    void OnClickApply();
    void OnClickClose();  // the page destroys its object; the template is loaded afresh next time
    Controls controls;

    static constexpr const char* kTemplatePath = "Prefab/UI/DebugConfig";
    static constexpr int32_t kPropGrant = 1000;
    static constexpr float kDefaultSpeed = 1.25f;
    static inline std::function<void(int32_t propId, int32_t count)> AddProp;  // the prop store
};

}  // namespace game
#endif
