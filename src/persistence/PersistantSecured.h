#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/MathUtils.h"
#include "persistence/Persistant.h"

namespace game {

// The check text of one secured value, stored under "S{reversed key}K". It is a reversible digit
// encoding of the value's int key: it detects a number edited without its check, nothing more.
class SecurityString : public Persistant::String {
public:
    SecurityString(std::string_view ownerKey, std::string_view ownerName);

    std::string GetFor(int32_t value) const { return CalculateSecurityStringFor(value); }
    void SetFor(int32_t value) { Set(GetFor(value)); }
    bool IsFor(int32_t queryValue, bool& securityStringWasEmpty);
    int32_t GetAsInt() { return ReverseSecurityString(Get()); }
    bool IsEmpty() { return Get().empty(); }

    static std::string CalculateSecurityStringFor(int32_t value);
    static int32_t ReverseSecurityString(std::string_view text);  // 0 for the empty text
    static std::string KeyFor(std::string_view ownerKey);

    static constexpr std::string_view securityStringKeyFormat = "S{0}K";
    static constexpr std::string_view securityStringName = "securityString";
    static constexpr int32_t divisionUnit = 26;  // base of the digits
    static constexpr int32_t additionUnit = 65;  // digit 0 is 'A'
};

template <class T>
class ClassTypePersistantSecured : public ClassTypePersistant {
public:
    // The checking read: an unmatched number is reset to the less extreme candidate, written
    // with its check and reported on the error log.
    T Get();
    bool Set(T newValue);  // answers whether the check text was rewritten
    void Append() { ShiftBy(GetOneValue(), true); }
    void Append(T ammount) { ShiftBy(ammount, true); }
    void Descend() { ShiftBy(GetOneValue(), false); }
    void Descend(T ammount) { ShiftBy(ammount, false); }
    void Clear() { Reset(); }
    bool IsCurrentValueSecure();
    bool IsCurrentValueInsecure() { return !IsCurrentValueSecure(); }
    void ForgetLoadedValue() override {
        ClassTypePersistant::ForgetLoadedValue();
        localValue = T{};
        valueChangedSinceSecuring = false;
        outOfRangeStoredKey_.reset();
        securityString->ForgetLoadedValue();
    }

    // Read without the check.
    float ToFloat();
    float ToFloat(bool& requiredLoading);
    std::string ToString();
    std::string ToString(bool& requiredLoading);
    std::string ToString(std::string_view format);
    std::string ToString(std::string_view format, bool& requiredLoading);

protected:
    void WriteToStore() override { WriteValueToStore(); }
    bool ReadFromStore() override;
    void OnValueChanged() override {
        valueChangedSinceSecuring = true;
        outOfRangeStoredKey_.reset();
    }

    virtual void SetInsecured(T newValue);
    virtual T GetOneValue() const = 0;
    virtual T GetZeroValue() const = 0;
    virtual T GetInvalidValue() const = 0;
    virtual float GetValueAsFloat() const = 0;
    virtual std::string GetValueAsString() const = 0;
    virtual std::string GetValueAsString(std::string_view format) const = 0;
    virtual T GetSummed(T firstValue, T secondValue, bool secondValuePositive) const = 0;
    virtual bool IsEqualTo(T queryValue) const = 0;
    virtual void WriteValueToStore() = 0;
    virtual T ReadValueFromStore() = 0;
    virtual int32_t ToIntKey(T value) const = 0;
    virtual T FromIntKey(int32_t intKey) const = 0;
    // The ranged types clamp; a value outside the range read from the store fails the check.
    virtual T ClampToRange(T value) const { return value; }
    // Whether a number can be kept at all (floats: finite); one that cannot fails the check.
    virtual bool IsSoundValue(T /*value*/) const { return true; }
    // The candidate of smaller absolute value, the second on a tie.
    virtual int32_t ChooseLessExtreme(int32_t first, int32_t second) const {
        return MathUtils::SmallestInt(first, second);
    }

    void ConfigureSecured(std::string_view key, std::string_view variableName, std::string_view ownerName);
    void ConfigureSecured(std::string_view key, std::string_view variableName, std::string_view ownerName,
                          T startingValueIn);
    bool SecureCurrentValue();
    T GetInsecured();
    T GetInsecured(bool& requiredLoading);

    T localValue{};
    PersistantNullable<T> startingValue;
    std::unique_ptr<SecurityString> securityString;
    bool valueChangedSinceSecuring = false;

private:
    int32_t GetAsIntKey() { return ToIntKey(GetInsecured()); }
    int32_t GetExpectedIntKey();
    T GetStartingValue() const { return startingValue.HasValue ? startingValue.Value() : GetInvalidValue(); }
    int32_t GetStartingValueAsIntKey() const { return ToIntKey(GetStartingValue()); }
    void ShiftBy(T ammount, bool ammountIsPositive);
    void Reset() { Set(GetStartingValue()); }
    void Repair(T value);

    std::optional<int32_t> outOfRangeStoredKey_;  // the int key of a stored number the read clamped
};

// Encloses the secured value types.
class PersistantSecured {
public:
    template <class T>
    using Nullable = PersistantNullable<T>;
    class Int;
    class Float;
    class IntRanged;
    class IntPercentage;
    class FloatRanged;
    class Float01;
    class Float11;
};

class PersistantSecured::Int : public ClassTypePersistantSecured<int32_t> {
public:
    explicit Int(std::string_view key) : Int(key, "", "") {}
    Int(std::string_view key, std::string_view variableName) : Int(key, variableName, "") {}
    Int(std::string_view key, std::string_view variableName, std::string_view ownerName) {
        ConfigureSecured(key, variableName, ownerName);
    }
    Int(std::string_view key, int32_t startingValue) : Int(key, "", "", startingValue) {}
    Int(std::string_view key, std::string_view variableName, int32_t startingValue)
        : Int(key, variableName, "", startingValue) {}
    Int(std::string_view key, std::string_view variableName, std::string_view ownerName,
        int32_t startingValue) {
        ConfigureSecured(key, variableName, ownerName, startingValue);
    }

protected:
    Int() = default;  // for the ranged types, which configure themselves

    int32_t GetOneValue() const override { return 1; }
    int32_t GetZeroValue() const override { return 0; }
    int32_t GetInvalidValue() const override { return -1; }
    float GetValueAsFloat() const override { return static_cast<float>(localValue); }
    std::string GetValueAsString() const override;
    std::string GetValueAsString(std::string_view format) const override;
    int32_t GetSummed(int32_t firstValue, int32_t secondValue, bool secondValuePositive) const override;
    bool IsEqualTo(int32_t queryValue) const override { return queryValue == localValue; }
    void WriteValueToStore() override;
    int32_t ReadValueFromStore() override;
    int32_t ToIntKey(int32_t value) const override { return value; }
    int32_t FromIntKey(int32_t intKey) const override { return intKey; }
};

class PersistantSecured::Float : public ClassTypePersistantSecured<float> {
public:
    explicit Float(std::string_view key) : Float(key, "", "") {}
    Float(std::string_view key, std::string_view variableName) : Float(key, variableName, "") {}
    Float(std::string_view key, std::string_view variableName, std::string_view ownerName) {
        ConfigureSecured(key, variableName, ownerName);
    }
    Float(std::string_view key, float startingValue) : Float(key, "", "", startingValue) {}
    Float(std::string_view key, std::string_view variableName, float startingValue)
        : Float(key, variableName, "", startingValue) {}
    Float(std::string_view key, std::string_view variableName, std::string_view ownerName,
          float startingValue) {
        ConfigureSecured(key, variableName, ownerName, startingValue);
    }

    // The int key: the general text's integer digits, fraction digits and the integer part's length
    // in two digits (12.5 -> 12502). Values that form cannot carry back (0.25, 1E-05) use a
    // digits-and-exponent form whose last two digits are 10 to 99.
    static int32_t FloatToIntKey(float value);
    static float FloatFromIntKey(int32_t intKey);

    static constexpr int32_t DecimalIndexDigits = 2;
    static inline const std::string DecimalIndexFormat = std::string("D").append(std::to_string(DecimalIndexDigits));

protected:
    Float() = default;

    float GetOneValue() const override { return 1.0f; }
    float GetZeroValue() const override { return 0.0f; }
    float GetInvalidValue() const override { return -1.0f; }
    float GetValueAsFloat() const override { return localValue; }
    std::string GetValueAsString() const override;
    std::string GetValueAsString(std::string_view format) const override;
    float GetSummed(float firstValue, float secondValue, bool secondValuePositive) const override;
    bool IsEqualTo(float queryValue) const override {
        return Persistant::Float::ApproximatelyEqual(queryValue, localValue);
    }
    void WriteValueToStore() override;
    float ReadValueFromStore() override;
    int32_t ToIntKey(float value) const override { return FloatToIntKey(value); }
    float FromIntKey(int32_t intKey) const override { return FloatFromIntKey(intKey); }
    bool IsSoundValue(float value) const override;
    int32_t ChooseLessExtreme(int32_t first, int32_t second) const override;  // by value, finite first
};

class PersistantSecured::IntRanged : public PersistantSecured::Int {
public:
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum) {
        ConfigureIntRangedSecured(key, minimum, maximum, "", "", {});
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, "", {});
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName,
              std::string_view ownerName) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, ownerName, {});
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, int32_t startingValue) {
        ConfigureIntRangedSecured(key, minimum, maximum, "", "", PersistantNullable<int32_t>(startingValue));
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName,
              int32_t startingValue) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, "",
                                  PersistantNullable<int32_t>(startingValue));
    }
    IntRanged(std::string_view key, int32_t minimum, int32_t maximum, std::string_view variableName,
              std::string_view ownerName, int32_t startingValue) {
        ConfigureIntRangedSecured(key, minimum, maximum, variableName, ownerName,
                                  PersistantNullable<int32_t>(startingValue));
    }

    bool SetToMin() { return Set(range.Min); }
    bool SetToMax() { return Set(range.Max); }
    float GetAsPercent();
    virtual int32_t GetAsPercentageInt();
    bool IsMinimum() { return Get() == range.Min; }
    bool IsMaximum() { return Get() == range.Max; }
    bool IsNotMinimum() { return !IsMinimum(); }
    bool IsNotMaximum() { return !IsMaximum(); }
    bool IsBelowPercent(float percent) { return IsBelowPercent(percent, true); }
    bool IsBelowPercent(float percent, bool exclusive);
    bool IsAbovePercent(float percent) { return IsAbovePercent(percent, true); }
    bool IsAbovePercent(float percent, bool exclusive);
    bool IsBelowPercentageInt(int32_t percentage) { return IsBelowPercentageInt(percentage, true); }
    bool IsBelowPercentageInt(int32_t percentage, bool exclusive);
    bool IsAbovePercentageInt(int32_t percentage) { return IsAbovePercentageInt(percentage, true); }
    bool IsAbovePercentageInt(int32_t percentage, bool exclusive);

    MathUtils::RangeInt range;

protected:
    IntRanged() = default;
    void ConfigureIntRangedSecured(std::string_view key, int32_t minimum, int32_t maximum,
                                   std::string_view variableName, std::string_view ownerName,
                                   PersistantNullable<int32_t> startingValueIn);
    void SetInsecured(int32_t newValue) override;
    int32_t ClampToRange(int32_t value) const override;
};

class PersistantSecured::IntPercentage : public PersistantSecured::IntRanged {
public:
    explicit IntPercentage(std::string_view key) : IntPercentage(key, "", "") {}
    IntPercentage(std::string_view key, std::string_view variableName)
        : IntPercentage(key, variableName, "") {}
    IntPercentage(std::string_view key, std::string_view variableName, std::string_view ownerName) {
        ConfigureIntRangedSecured(key, 0, 100, variableName, ownerName, {});
    }
    IntPercentage(std::string_view key, int32_t startingValue) : IntPercentage(key, "", "", startingValue) {}
    IntPercentage(std::string_view key, std::string_view variableName, int32_t startingValue)
        : IntPercentage(key, variableName, "", startingValue) {}
    IntPercentage(std::string_view key, std::string_view variableName, std::string_view ownerName,
                  int32_t startingValue) {
        ConfigureIntRangedSecured(key, 0, 100, variableName, ownerName,
                                  PersistantNullable<int32_t>(startingValue));
    }

    int32_t GetAsPercentageInt() override { return Get(); }
};

class PersistantSecured::FloatRanged : public PersistantSecured::Float {
public:
    FloatRanged(std::string_view key, float minimum, float maximum) {
        ConfigureFloatRangedSecured(key, minimum, maximum, "", "", {});
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, "", {});
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName,
                std::string_view ownerName) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, ownerName, {});
    }
    FloatRanged(std::string_view key, float minimum, float maximum, float startingValue) {
        ConfigureFloatRangedSecured(key, minimum, maximum, "", "", PersistantNullable<float>(startingValue));
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName,
                float startingValue) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, "",
                                    PersistantNullable<float>(startingValue));
    }
    FloatRanged(std::string_view key, float minimum, float maximum, std::string_view variableName,
                std::string_view ownerName, float startingValue) {
        ConfigureFloatRangedSecured(key, minimum, maximum, variableName, ownerName,
                                    PersistantNullable<float>(startingValue));
    }

    virtual float GetAsPercent();
    int32_t GetAsPercentageInt();
    bool IsMinimum() { return Persistant::Float::ApproximatelyEqual(Get(), range.Min); }
    bool IsMaximum() { return Persistant::Float::ApproximatelyEqual(Get(), range.Max); }
    bool IsBelowPercent(float percent) { return IsBelowPercent(percent, true); }
    bool IsBelowPercent(float percent, bool exclusive);
    bool IsAbovePercent(float percent) { return IsAbovePercent(percent, true); }
    bool IsAbovePercent(float percent, bool exclusive);
    bool IsBelowPercentageInt(int32_t percentage) { return IsBelowPercentageInt(percentage, true); }
    bool IsBelowPercentageInt(int32_t percentage, bool exclusive);
    bool IsAbovePercentageInt(int32_t percentage) { return IsAbovePercentageInt(percentage, true); }
    bool IsAbovePercentageInt(int32_t percentage, bool exclusive);

    MathUtils::Range range{0.0f, 0.0f};

protected:
    FloatRanged() = default;
    void ConfigureFloatRangedSecured(std::string_view key, float minimum, float maximum,
                                     std::string_view variableName, std::string_view ownerName,
                                     PersistantNullable<float> startingValueIn);
    void SetInsecured(float newValue) override;
    float ClampToRange(float value) const override;
};

// A fraction from 0 to 1, stepping by 0.01.
class PersistantSecured::Float01 : public PersistantSecured::FloatRanged {
public:
    explicit Float01(std::string_view key) : Float01(key, "", "") {}
    Float01(std::string_view key, std::string_view variableName) : Float01(key, variableName, "") {}
    Float01(std::string_view key, std::string_view variableName, std::string_view ownerName) {
        ConfigureFloatRangedSecured(key, 0.0f, 1.0f, variableName, ownerName, {});
    }
    Float01(std::string_view key, float startingValue) : Float01(key, "", "", startingValue) {}
    Float01(std::string_view key, std::string_view variableName, float startingValue)
        : Float01(key, variableName, "", startingValue) {}
    Float01(std::string_view key, std::string_view variableName, std::string_view ownerName,
            float startingValue) {
        ConfigureFloatRangedSecured(key, 0.0f, 1.0f, variableName, ownerName,
                                    PersistantNullable<float>(startingValue));
    }
    Float01(std::string_view key, double startingValue) : Float01(key, static_cast<float>(startingValue)) {}
    Float01(std::string_view key, std::string_view variableName, double startingValue)
        : Float01(key, variableName, static_cast<float>(startingValue)) {}
    Float01(std::string_view key, std::string_view variableName, std::string_view ownerName,
            double startingValue)
        : Float01(key, variableName, ownerName, static_cast<float>(startingValue)) {}

    float GetAsPercent() override { return Get(); }

protected:
    float GetOneValue() const override { return 0.01f; }
};

// A value from -1 to 1, stepping by 0.01.
class PersistantSecured::Float11 : public PersistantSecured::FloatRanged {
public:
    explicit Float11(std::string_view key) : Float11(key, "", "") {}
    Float11(std::string_view key, std::string_view variableName) : Float11(key, variableName, "") {}
    Float11(std::string_view key, std::string_view variableName, std::string_view ownerName) {
        ConfigureFloatRangedSecured(key, -1.0f, 1.0f, variableName, ownerName, {});
    }
    Float11(std::string_view key, float startingValue) : Float11(key, "", "", startingValue) {}
    Float11(std::string_view key, std::string_view variableName, float startingValue)
        : Float11(key, variableName, "", startingValue) {}
    Float11(std::string_view key, std::string_view variableName, std::string_view ownerName,
            float startingValue) {
        ConfigureFloatRangedSecured(key, -1.0f, 1.0f, variableName, ownerName,
                                    PersistantNullable<float>(startingValue));
    }
    Float11(std::string_view key, double startingValue) : Float11(key, static_cast<float>(startingValue)) {}
    Float11(std::string_view key, std::string_view variableName, double startingValue)
        : Float11(key, variableName, static_cast<float>(startingValue)) {}
    Float11(std::string_view key, std::string_view variableName, std::string_view ownerName,
            double startingValue)
        : Float11(key, variableName, ownerName, static_cast<float>(startingValue)) {}

protected:
    float GetOneValue() const override { return 0.01f; }
};

}  // namespace game

#include "persistence/PersistantSecured.inl"
