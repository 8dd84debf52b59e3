/*
 * Keeps a run's score, vita and lives in class-level fields and writes currency and a beaten high
 * score through to secured stored values as they change. Adding points goes through the integer
 * SetScore and then adds the same amount of currency. Vita changes end in SetVita, which derives
 * the lives and refreshes the HUD. The stored values are built on first use, and Initialize copies
 * them into the public fields at the start of a run.
 */
#include "run/ScoreManager.h"

#include <cmath>
#include <memory>

#include "engine/runtime/Numeric.h"
#include "persistence/PersistantSecured.h"
#include "run/RunExternals.h"

namespace game {
namespace {

// Made on first use, so that no store value is touched during static initialisation, and
// dropped by ResetForTests so that the next use reads the store as a new process would.
struct StoredValues {
    PersistantSecured::Int currency{"SFX_VOL", "Currency", "ScoreManager", 0};
    PersistantSecured::Int highscore{"MUS_VOL", "Highscore", "ScoreManager", 0};
    PersistantSecured::Int gems{"GFX", 0};
};

// Returns the pointer itself by reference, so that Stored can fill it and ResetForTests can empty
// it.
std::unique_ptr<StoredValues>& StoredHolder() {
    static std::unique_ptr<StoredValues> holder;
    return holder;
}

// A reference obtained from here must not be kept across ResetForTests, which destroys the object
// behind it.
StoredValues& Stored() {
    auto& holder = StoredHolder();
    if (!holder) {
        holder = std::make_unique<StoredValues>();
    }
    return *holder;
}

PersistantSecured::Int& StoredCurrencyValue() {
    return Stored().currency;
}

PersistantSecured::Int& StoredHighscoreValue() {
    return Stored().highscore;
}

PersistantSecured::Int& StoredGems() {
    return Stored().gems;
}

}  // namespace

void ScoreManager::Initialize() {
    Score = 0;
    fractionalScore_ = 0.0f;
    Vita = 0.0f;
    Lives = 0.0f;
    LivesUsed = 0.0f;
    Currency = StoredCurrency();
    Highscore = StoredHighscore();
    HighscoreThisGame = false;
    DisplayOnScreen();
}

void ScoreManager::SetScore(int32_t value) {
    Score = value;
    ScoreAsString = std::to_string(value);
    // Strictly less: equalling the high score neither writes the store nor sets HighscoreThisGame.
    if (Highscore < value) {
        Highscore = value;
        HighscoreAsString = std::to_string(value);
        StoredHighscoreValue().Set(value);
        HighscoreThisGame = true;
    }
    DisplayOnScreen();
}

void ScoreManager::SetScore(float value) {
    SetScore(engine::FloatToInt(value));
}

void ScoreManager::AddScore(int32_t amount) {
    SetScore(engine::WrapAdd(Score, amount));
    AddCurrency(amount);
}

void ScoreManager::AddScore(float amount) {
    fractionalScore_ += amount;
    // Only whole points move on: 0.4 and then 0.7 make about 1.1, so 1 point is added and about
    // 0.1 waits for the next call.
    if (fractionalScore_ >= 1.0f) {
        const float whole = std::floor(fractionalScore_);
        AddScore(engine::FloatToInt(whole));
        fractionalScore_ -= whole;
    }
}

void ScoreManager::AddCurrency(int32_t amount) {
    // Builds on the stored amount, not on the Currency field, which is only a copy for readers.
    SetCurrency(engine::WrapAdd(StoredCurrency(), amount));
}

void ScoreManager::SetCurrency(int32_t value) {
    Currency = value;
    CurrencyAsString = std::to_string(value);
    StoredCurrencyValue().Set(value);
}

void ScoreManager::SetCurrency(float value) {
    SetCurrency(engine::FloatToInt(value));
}

void ScoreManager::TakeCurrency(int32_t amount) {
    const int32_t left = engine::WrapSub(StoredCurrency(), amount);
    // Taking 50 from a stored 30 gives -20, which is stored as 0.
    SetCurrency(left < 0 ? 0 : left);
}

void ScoreManager::AddVita(int32_t amount) {
    SetVita(Vita + static_cast<float>(amount));
}

void ScoreManager::AddVita(float amount) {
    SetVita(Vita + amount);
}

void ScoreManager::TakeLife() {
    SetVita(Vita - VitaPerLife);
    LivesUsed += 1.0f;
    LivesUsedAsInt = engine::WrapAdd(LivesUsedAsInt, 1);
}

void ScoreManager::DisplayOnScreen() {
    RunExternals::Hud().SetSaves(Lives, LivesAsInt);
}

int32_t ScoreManager::StoredCurrency() {
    return StoredCurrencyValue().Get();
}

int32_t ScoreManager::StoredHighscore() {
    return StoredHighscoreValue().Get();
}

// Sets every vita and lives field together: 12 vita gives 2.4 lives, shown whole as 12 and 2.
void ScoreManager::SetVita(float value) {
    Vita = value;
    Lives = value / VitaPerLife;
    VitaAsInt = engine::FloatToInt(std::floor(value));
    LivesAsInt = engine::FloatToInt(std::floor(Lives));
    DisplayOnScreen();
}

int32_t GemsManager::GetGemsCollected() {
    return StoredGems().Get();
}

void GemsManager::AddGem() {
    StoredGems().Append();
}

void ScoreManager::ResetForTests() {
    StoredHolder().reset();
    Score = 0;
    Highscore = 0;
    HighscoreThisGame = false;
    Currency = 0;
    Vita = 0.0f;
    Lives = 0.0f;
    VitaAsInt = 0;
    LivesAsInt = 0;
    LivesUsed = 0.0f;
    LivesUsedAsInt = 0;
    fractionalScore_ = 0.0f;
}

}  // namespace game
