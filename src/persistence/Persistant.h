#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// What a Nullable names and prints when read without a value; one specialisation per value type.
template <class T>
struct NullableTraits;

// An optional starting value. Reading it without a value logs and answers T's default.
template <class T>
struct PersistantNullable {
    PersistantNullable() = default;
    explicit PersistantNullable(T value) : localValue(std::move(value)), HasValue(true) {}

    T Value() const;
    std::string ToString() const;  // "Null" without a value

    T localValue{};
    bool HasValue = false;
};

// Base of every persisted value and collection: store key, display name, lazy read, write-through.
class ClassTypePersistant {
public:
    ClassTypePersistant() = default;
    ClassTypePersistant(const ClassTypePersistant&) = delete;
    ClassTypePersistant& operator=(const ClassTypePersistant&) = delete;
    virtual ~ClassTypePersistant() = default;

    const std::string& Name() const { return name_; }
    bool HasValue();  // a stored value existed at the first read, or a write happened since
    // Back to the state the value was configured in: the next use reads the store again. A
    // value kept between uses calls it before each, so it never answers what the store held
    // earlier.
    virtual void ForgetLoadedValue() {
        hasValue = false;
        hasNoLocalValue = true;
    }

protected:
    virtual void WriteToStore() = 0;
    virtual bool ReadFromStore() = 0;  // answers whether a stored value was found
    virtual void OnValueChanged() {}

    void ConfigurePersistant(std::string_view key, std::string_view variableName, std::string_view ownerName);
    bool TryLoadValue();  // true when already loaded; else reads now and answers false
    void SaveValue();
    const std::string& storeKey() const { return storeKey_; }
    // Debug texts about one write or read of the value, given as text.
    std::string GetDebugWritingString(std::string_view valueText) const;
    std::string GetDebugReadingString(std::string_view valueText) const;

    bool hasValue = false;
    bool hasNoLocalValue = true;

private:
    std::string name_;
    std::string storeKey_;
};

template <class T>
class ClassTypePersistantBasic : public ClassTypePersistant {
public:
    T Get();
    T Get(bool& requiredLoading);  // requiredLoading: true when no read was needed
    void Set(const T& newValue);   // writes only when the value changes
    void Clear() { Reset(); }      // back to the starting value, always written
    void ForgetLoadedValue() override {
        ClassTypePersistant::ForgetLoadedValue();
        localValue = startingValue.HasValue ? startingValue.localValue : GetInvalidValue();
    }

protected:
    bool ReadFromStore() override;
    virtual T GetInvalidValue() const = 0;
    virtual bool IsEqualTo(const T& queryValue) const = 0;
    virtual void ReadValueFromStore() = 0;  // called only when the key exists

    void ConfigurePersistantBasic(std::string_view key, std::string_view variableName,
                                  std::string_view ownerName);
    void ConfigurePersistantBasic(std::string_view key, std::string_view variableName,
                                  std::string_view ownerName, T startingValue);
    void Reset();

    T localValue{};
    PersistantNullable<T> startingValue;
};

template <class T>
class ClassTypePersistantNumeric : public ClassTypePersistantBasic<T> {
public:
    T Append() { return Append(GetOneValue()); }
    T Append(T by);
    T Desend() { return Descend(GetOneValue()); }
    T Descend(T by);

protected:
    virtual T GetOneValue() const = 0;
    virtual T GetSummedWith(T valueToAdd, bool additionOrSubtraction) const = 0;
};

// Encloses the persisted value types and keeps the registry of every configured key.
class Persistant {
public:
    template <class T>
    using Nullable = PersistantNullable<T>;
    class Bool;
    class Int;
    class Float;
    class String;
    class DateTime;

    static void RegisterKey(std::string_view key, std::string_view displayName);  // first name wins
    static bool IsKeyRegistered(std::string_view key);

    // Save points of a scene object carrying this class; every change is already stored.
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();
    static void OnLevelLoad();

    static constexpr bool autoSave = true;
};

class Persistant::Bool : public ClassTypePersistantBasic<bool> {
public:
    explicit Bool(std::string_view key) : Bool(key, "", "") {}
    Bool(std::string_view key, std::string_view variableName) : Bool(key, variableName, "") {}
    Bool(std::string_view key, std::string_view variableName, std::string_view ownerName);
    Bool(std::string_view key, std::same_as<bool> auto startingValue) : Bool(key, "", "", startingValue) {}
    Bool(std::string_view key, std::string_view variableName, std::same_as<bool> auto startingValue)
        : Bool(key, variableName, "", startingValue) {}
    Bool(std::string_view key, std::string_view variableName, std::string_view ownerName,
         std::same_as<bool> auto startingValue) {
        ConfigurePersistantBasic(key, variableName, ownerName, startingValue);
    }

    float ToInt() { return Get() ? 1.0f : 0.0f; }
    float ToIntSign() { return Get() ? 1.0f : -1.0f; }
    float ToFloat() { return Get() ? 1.0f : 0.0f; }
    float ToFloatSign() { return Get() ? 1.0f : -1.0f; }
    std::string ToString() { return Get() ? "True" : "False"; }

protected:
    void WriteToStore() override;
    void ReadValueFromStore() override;
    bool GetInvalidValue() const override { return false; }
    bool IsEqualTo(const bool& queryValue) const override { return queryValue == localValue; }
};

class Persistant::Int : public ClassTypePersistantNumeric<int32_t> {
public:
    explicit Int(std::string_view key) : Int(key, "", "") {}
    Int(std::string_view key, std::string_view variableName) : Int(key, variableName, "") {}
    Int(std::string_view key, std::string_view variableName, std::string_view ownerName);
    Int(std::string_view key, int32_t startingValue) : Int(key, "", "", startingValue) {}
    Int(std::string_view key, std::string_view variableName, int32_t startingValue)
        : Int(key, variableName, "", startingValue) {}
    Int(std::string_view key, std::string_view variableName, std::string_view ownerName,
        int32_t startingValue);

    float ToFloat() { return static_cast<float>(Get()); }
    float ToFloat(bool& requiredLoading) { return static_cast<float>(Get(requiredLoading)); }
    std::string ToString();
    std::string ToString(bool& requiredLoading);
    std::string ToString(std::string_view format);  // a standard numeric format ("D2", "F2", ...)
    std::string ToString(std::string_view format, bool& requiredLoading);

protected:
    void WriteToStore() override;
    void ReadValueFromStore() override;
    int32_t GetInvalidValue() const override { return -1; }
    bool IsEqualTo(const int32_t& queryValue) const override { return queryValue == localValue; }
    int32_t GetOneValue() const override { return 1; }
    int32_t GetSummedWith(int32_t valueToAdd, bool additionOrSubtraction) const override;
};

class Persistant::Float : public ClassTypePersistantNumeric<float> {
public:
    explicit Float(std::string_view key) : Float(key, "", "") {}
    Float(std::string_view key, std::string_view variableName) : Float(key, variableName, "") {}
    Float(std::string_view key, std::string_view variableName, std::string_view ownerName);
    Float(std::string_view key, float startingValue) : Float(key, "", "", startingValue) {}
    Float(std::string_view key, std::string_view variableName, float startingValue)
        : Float(key, variableName, "", startingValue) {}
    Float(std::string_view key, std::string_view variableName, std::string_view ownerName,
          float startingValue);

    int32_t GetAsInt();  // truncated toward zero
    int32_t GetAsInt(bool& requiredLoading);
    std::string GetAsString();
    std::string GetAsString(bool& requiredLoading);
    std::string GetAsString(std::string_view format);
    std::string GetAsString(std::string_view format, bool& requiredLoading);

    static bool ApproximatelyEqual(float a, float b);

protected:
    void WriteToStore() override;
    void ReadValueFromStore() override;
    float GetInvalidValue() const override { return -1.0f; }
    bool IsEqualTo(const float& queryValue) const override {
        return ApproximatelyEqual(queryValue, localValue);
    }
    float GetOneValue() const override { return 1.0f; }
    float GetSummedWith(float valueToAdd, bool additionOrSubtraction) const override;
};

// No text and the empty text are one value here: the store keeps both as the empty text.
class Persistant::String : public ClassTypePersistantBasic<std::string> {
public:
    explicit String(std::string_view key) : String(key, "", "") {}
    String(std::string_view key, std::string_view variableName) : String(key, variableName, "") {}
    String(std::string_view key, std::string_view variableName, std::string_view ownerName);

protected:
    void WriteToStore() override;
    void ReadValueFromStore() override;
    std::string GetInvalidValue() const override { return std::string(); }
    bool IsEqualTo(const std::string& queryValue) const override { return queryValue == localValue; }
};

}  // namespace game

#include "persistence/Persistant.inl"
