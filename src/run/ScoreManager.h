#pragma once
#include <cstdint>
#include <string>

namespace game {

// The run's score with the stored high score, the stored currency, and the run's vita counter
// with the lives derived from it (one life is worth 5 vita). The vita lives are a counter of the
// run only, not the player's lives. All state is class-level; the stored values are secured.
class ScoreManager {
public:
    static void Initialize();  // a new run: counters to 0, stored values read again
    static void SetScore(int32_t value);
    static void SetScore(float value);  // truncated toward zero
    static void AddScore() { AddScore(1); }
    static void AddScore(int32_t amount);  // score and currency grow together
    static void AddScore(float amount);    // fractions wait until they make a whole point
    static void AddCurrency() { AddCurrency(1); }
    static void AddCurrency(int32_t amount);
    static void SetCurrency(int32_t value);
    static void SetCurrency(float value);    // truncated toward zero
    static void TakeCurrency(int32_t amount);  // never below 0
    static void AddVita(int32_t amount);
    static void AddVita(float amount);
    static void TakeLife();
    static bool HasLife() { return Lives > 1.0f; }
    static void DisplayOnScreen();  // hands the lives to the HUD's save display

    static int32_t StoredCurrency();
    static int32_t StoredHighscore();
    static void ResetForTests();  // the stored values (gems too) are read again on next use

    static inline int32_t Score = 0;
    static inline std::string ScoreAsString;
    static inline int32_t Highscore = 0;
    static inline std::string HighscoreAsString;
    static inline bool HighscoreThisGame = false;
    static inline int32_t Currency = 0;
    static inline std::string CurrencyAsString;
    static inline float Vita = 0.0f;
    static inline float Lives = 0.0f;
    static inline int32_t VitaAsInt = 0;
    static inline int32_t LivesAsInt = 0;
    static inline float LivesUsed = 0.0f;
    static inline int32_t LivesUsedAsInt = 0;

    static constexpr float VitaPerLife = 5.0f;

private:
    static void SetVita(float value);

    static inline float fractionalScore_ = 0.0f;
};

// The gems collected over all runs, kept in the store.
class GemsManager {
public:
    static int32_t GetGemsCollected();
    static void AddGem();
};

}  // namespace game
