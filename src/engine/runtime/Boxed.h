#pragma once
#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/runtime/Exceptions.h"

// A boxed payload: a value of any type, or null. Reading it as another type than the one
// stored throws InvalidCastException (exact type, as unboxing was: an int is not a long);
// reading a null box throws NullReferenceException. Texts are stored as std::string whatever
// form they were given in.
namespace engine {

class Boxed {
public:
    Boxed() = default;  // null

    template <class T>
    static Boxed Of(T&& value);
    // A text its owner keeps, unchanged, for as long as the box is read: boxed without a copy,
    // and read as the std::string it is.
    static Boxed OfKept(const std::string& text) {
        Boxed box;
        box.value_ = KeptText{&text};
        return box;
    }

    bool HasValue() const { return value_.has_value(); }
    template <class T>
    bool Is() const;
    template <class T>
    const T& As() const;
    template <class T>
    T& As();
    template <class T>
    const T* TryAs() const;                                       // nullptr for null or another type
    const std::type_info& Type() const {  // typeid(void) for null
        return value_.type() == typeid(KeptText) ? typeid(std::string) : value_.type();
    }
    void Reset() { value_.reset(); }

private:
    struct KeptText {
        const std::string* text;
    };

    void ThrowBadRead(const std::type_info& wanted) const;

    std::any value_;
};

template <class T>
Boxed Boxed::Of(T&& value) {
    Boxed box;
    if constexpr (std::is_same_v<std::decay_t<T>, Boxed>) {
        box = std::forward<T>(value);
    } else if constexpr (std::is_array_v<std::remove_reference_t<T>> &&
                         std::is_convertible_v<std::decay_t<T>, std::string_view>) {
        box.value_ = std::string(value);  // a literal is never null
    } else if constexpr (std::is_pointer_v<std::decay_t<T>> &&
                         std::is_convertible_v<std::decay_t<T>, std::string_view>) {
        if (value != nullptr) {
            box.value_ = std::string(value);
        }
    } else if constexpr (std::is_convertible_v<T, std::string_view> &&
                         !std::is_same_v<std::decay_t<T>, std::string>) {
        box.value_ = std::string(std::string_view(value));
    } else {
        box.value_ = std::decay_t<T>(std::forward<T>(value));
    }
    return box;
}

template <class T>
bool Boxed::Is() const {
    return Type() == typeid(T);
}

template <class T>
const T& Boxed::As() const {
    const T* value = TryAs<T>();
    if (value == nullptr) {
        ThrowBadRead(typeid(T));
    }
    return *value;
}

template <class T>
T& Boxed::As() {
    if constexpr (std::is_same_v<T, std::string>) {
        if (const KeptText* kept = std::any_cast<KeptText>(&value_)) {
            value_ = std::string(*kept->text);  // a text to change is the box's own
        }
    }
    T* value = std::any_cast<T>(&value_);
    if (value == nullptr) {
        ThrowBadRead(typeid(T));
    }
    return *value;
}

template <class T>
const T* Boxed::TryAs() const {
    if constexpr (std::is_same_v<T, std::string>) {
        if (const KeptText* kept = std::any_cast<KeptText>(&value_)) {
            return kept->text;
        }
    }
    return std::any_cast<T>(&value_);
}

inline void Boxed::ThrowBadRead(const std::type_info& wanted) const {
    if (!value_.has_value()) {
        throw NullReferenceException();
    }
    throw InvalidCastException(std::string("Specified cast is not valid: the box holds ") +
                               Type().name() + ", not " + wanted.name() + ".");
}

}  // namespace engine
