/*
 * Declares a set of static functions that turn the details of a failure into a message string.
 * Within a family, the overload is picked by the number and types of the arguments, and shorter
 * forms supply defaults before handing over to a fuller one. Text arguments are views that are
 * read only during the call, and the returned string owns its characters, so callers may pass
 * temporaries. The template members are defined here because their bodies must be visible wherever
 * they are used with a new type.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
// Only pointers to these engine types appear below, so declaring their names is enough. Code that
// reads a member through such a pointer needs the full headers.
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Coded error texts. Each operation only builds the text; the caller logs it and carries on
// with a safe default. Values come in as their text form; typeName is the full name of the
// value's type (a name with "/" shows only its last piece where the texts say so).
class ErrorStrings {
public:
    // The value text comes before the name here. All four parameters have the same type, so
    // swapped arguments compile and merely produce a misleading message.
    static std::string ActedAlreadyOn(std::string_view valueText, std::string_view name, std::string_view action,
                                      std::string_view typeName);
    static std::string FunctionAlreadyInitialized(std::string_view function);
    static std::string FunctionAlreadyInitialized(std::string_view function, std::string_view owner);
    static std::string AttemptToAddDuplicate(std::string_view valueText, std::string_view name, std::string_view list,
                                             std::string_view typeName);
    // The default of -1 stands for "no index" and drops the index from the text; 0 is a real index
    // and is printed.
    static std::string UnexpectedDuplicate(std::string_view valueText, std::string_view name, std::string_view parent,
                                           std::string_view typeName, int32_t index = -1);
    // The type name comes second and the variable name last, unlike the neighbouring operations
    // that end with the type name.
    static std::string ValueUnexpected(std::string_view valueText, std::string_view typeName, std::string_view name);
    static std::string ValueUnexpected(int32_t value, std::string_view name);
    static std::string Impossible();
    static std::string FunctionNotInitialized(std::string_view function);
    static std::string FunctionNotInitialized(std::string_view function, std::string_view owner);
    static std::string FunctionNotOverriden(std::string_view function);
    static std::string FunctionNotOverriden(std::string_view function, std::string_view owner);

    // "Error NUL - ..." for one missing value; the parent is printed without quotes.
    static std::string ValueNull(std::string_view name, std::string_view typeName, std::string_view parentName = {});
    // For two values of one type of which at least one is missing; typeName names that type.
    static std::string ValueNull(bool firstPresent, std::string_view firstName, bool secondPresent,
                                 std::string_view secondName, std::string_view typeName,
                                 std::string_view parentName = {});
    // Accepts two values of one type T that can be converted to bool, such as pointers or
    // std::optional. The test is that conversion, not a comparison of contents: an optional
    // holding 0 counts as present, while a plain integer 0 counts as missing.
    template <class T>
    static std::string ValueNull(const T& firstValue, std::string_view firstName, const T& secondValue,
                                 std::string_view secondName, std::string_view typeName,
                                 std::string_view parentName = {});

    static std::string ValueOutOfRange(std::string_view valueText, std::string_view name, std::string_view minText,
                                       std::string_view maxText, std::string_view typeName);
    static std::string ValueOutOfRange(int32_t value, std::string_view name, int32_t max);  // min 0
    static std::string ValueOutOfRange(int32_t value, std::string_view name, int32_t min, int32_t max);

    // "Error OOR - ..." for an index outside minimum .. count - 1; an empty name: the nameless text.
    static std::string IndexOutOfRange(int32_t index, std::string_view name, int32_t minimum, int32_t count);
    // The empty braces become an empty name, which selects the wording without a name.
    static std::string IndexOutOfRange(int32_t index, int32_t count) { return IndexOutOfRange(index, {}, 0, count); }
    static std::string IndexOutOfRange(int32_t index, int32_t minimum, int32_t count) {
        return IndexOutOfRange(index, {}, minimum, count);
    }
    static std::string IndexOutOfRange(int32_t index, std::string_view name, int32_t count) {
        return IndexOutOfRange(index, name, 0, count);
    }
    // The element type is deduced and the elements are never read; only the length matters. Index
    // 4 on a vector of four elements is reported as outside "0 to 3". The length is narrowed to
    // int32_t to match count.
    template <class E>
    static std::string IndexOutOfRange(int32_t index, const std::vector<E>& array) {
        return IndexOutOfRange(index, {}, 0, static_cast<int32_t>(array.size()));
    }
    // The minimum is passed through for lists whose first usable index is not 0, while the upper
    // end still comes from the vector's length.
    template <class E>
    static std::string IndexOutOfRange(int32_t index, int32_t minimum, const std::vector<E>& array) {
        return IndexOutOfRange(index, {}, minimum, static_cast<int32_t>(array.size()));
    }
    template <class E>
    static std::string IndexOutOfRange(int32_t index, std::string_view name, const std::vector<E>& array) {
        return IndexOutOfRange(index, name, 0, static_cast<int32_t>(array.size()));
    }

    static std::string ValueUneven(int32_t value, std::string_view name);
    // An argument of type double is ambiguous between this overload and the integer one, so
    // callers have to pass a real float, such as 1.5f.
    static std::string ValueUneven(float value, std::string_view name);
    static std::string ValuesUnequal(std::string_view firstText, std::string_view firstName,
                                     std::string_view secondText, std::string_view secondName,
                                     std::string_view typeName);
    // componentTypeName: the full name of the component kind sought.
    static std::string NoComponentFound(const engine::GameObject* object, std::string_view componentTypeName);

    static std::string UnableToFind(std::string_view typeName, std::string_view search);
    static std::string UnableToFind(std::string_view typeName, std::string_view search, std::string_view parent);
    // A number in third place is the count sought, while a text in that place is the parent. The
    // two overloads differ only in that type.
    static std::string UnableToFind(std::string_view typeName, std::string_view search, int32_t sought);
    static std::string UnableToFind(std::string_view typeName, std::string_view search, int32_t sought,
                                    std::string_view parent);
    // Sought comes before found. Both are plain integers, so swapping them compiles and reverses
    // the meaning of the message.
    static std::string UnableToFind(std::string_view typeName, std::string_view search, int32_t sought,
                                    int32_t found);
    static std::string UnableToFind(std::string_view typeName, std::string_view search, int32_t sought,
                                    int32_t found, std::string_view parent);

    static std::string CaseUnhandled(std::string_view valueText, std::string_view variable, std::string_view function,
                                     std::string_view typeName);
    // A bare nullptr fits all three pointer overloads equally and does not compile. Callers
    // without a typed pointer can use NullButton directly.
    static std::string UncodedButton(const engine::GameObject* button);
    static std::string UncodedButton(const engine::Transform* button);
    static std::string UncodedButton(const engine::Component* button);
    static std::string NullButton();
    static std::string UnableToFindInList(std::string_view valueText, std::string_view name, std::string_view list,
                                          std::string_view typeName);
    // targetTypeName: the full name of the type the text was to become.
    static std::string ParseFailed(std::string_view text, std::string_view name, std::string_view targetTypeName);
    // The failed piece comes first and the complete text third. With only three arguments the
    // other overload is chosen, and its third argument is the target type.
    static std::string ParseFailed(std::string_view part, std::string_view name, std::string_view whole,
                                   std::string_view targetTypeName);

    static std::string TypeNameOf(std::string_view fullName);  // the piece after the last "/"
    static std::string VariableTypeNote(std::string_view fullName);  // "(variable type: ...)"
    static std::string WithArticle(std::string_view word);
};

template <class T>
std::string ErrorStrings::ValueNull(const T& firstValue, std::string_view firstName, const T& secondValue,
                                    std::string_view secondName, std::string_view typeName,
                                    std::string_view parentName) {
    // With bool arguments the plain overload and this template match equally well, and C++ then
    // prefers the non-template function. That is what makes this call reach the bool version
    // instead of calling itself without end. The explicit casts are also needed for types whose
    // conversion to bool is marked explicit, such as smart pointers.
    return ValueNull(static_cast<bool>(firstValue), firstName, static_cast<bool>(secondValue), secondName,
                     typeName, parentName);
}

}  // namespace game
