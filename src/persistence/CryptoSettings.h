#pragma once
#include <string>
#include <string_view>

namespace game {

// The one place that holds the DES key and IV of the game's enciphered values. The default is the
// pair every stored value was written with; the environment variables GAME_DES_KEY and GAME_DES_IV,
// or Set, override it. Both must be 8 bytes.
class CryptoSettings {
public:
    static const std::string& Key();
    static const std::string& Iv();
    static void Set(std::string_view key,
                    std::string_view iv);  // throws ArgumentException unless 8 bytes each
    static void ResetToDefault();          // back to the built-in default pair

    static constexpr std::string_view kKeyVariable = "GAME_DES_KEY";
    static constexpr std::string_view kIvVariable = "GAME_DES_IV";
};

}  // namespace game
