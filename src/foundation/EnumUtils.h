/*
 * Counts, steps through, parses and prints enumerations by way of their engine name table.
 * Counting, stepping and integer parsing all rest on one private lookup that tells whether a
 * number belongs to a member. Text parsing happens in a single full form: the shorter ones drop
 * outputs or fix allowNumber to false, the CannotParseToEnum forms negate the answer, and the
 * ParseToEnum forms return the value in its place. Nothing is stored between calls.
 */
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"

namespace game {

// Generic helpers over enumerations with int values and an engine name table. A value is
// defined when some member has it. In-place forms take std::reference_wrapper (std::ref(v)).
class EnumUtils {
public:
    // Only the unbroken run from 0 counts: members 0, 1 and 5 give 1, and an enum without a member
    // at 0 gives -1.
    template <class T>
    static int32_t MaxEnumAsInt();  // one less than the first undefined value counting from 0
    template <class T>
    static float MaxEnumAsFloat();
    // Sentinel members count too: Direction runs from 0 to 8, so its total is 9 including Null.
    template <class T>
    static int32_t TotalEnums();
    template <class T>
    static float TotalEnumsAsFloat();
    template <class T>
    static T MaxEnum();
    template <class T>
    static int32_t ToInt(T value);

    template <class T>
    static void NextEnum(std::reference_wrapper<T> value);
    template <class T>
    static void NextEnum(std::reference_wrapper<T> value, bool& wrapped);
    // The constraint drops this overload when T would be deduced as a reference_wrapper or an int.
    template <class T>
    requires std::is_enum_v<T>
    static T NextEnum(T value);
    template <class T>
    requires std::is_enum_v<T>
    static T NextEnum(T value, bool& wrapped);
    // T cannot be deduced from an int, so the caller names it: NextEnum<Direction>(7) is Null.
    template <class T>
    static T NextEnum(int32_t value);
    template <class T>
    static T NextEnum(int32_t value, bool& wrapped);
    // wrapped is overwritten on each call, and is true whenever the result was forced to 0, be it
    // by the end of the enum or by a gap.
    template <class T>
    static T NextDefined(int32_t value, bool& wrapped);  // value + 1 when defined, else 0

    template <class T>
    static bool CanParseToEnum(int32_t value);
    template <class T>
    static bool CanParseToEnum(int32_t value, T& result);
    // Names match ignoring case; a decimal number always parses (allowNumber only decides
    // whether parsedAsNumber can be set). A rejected text is written to the engine log.
    template <class T>
    static bool CanParseToEnum(std::string_view text, T& result, bool allowNumber, bool& parsedAsNumber);
    template <class T>
    static bool CanParseToEnum(std::string_view text);
    template <class T>
    static bool CanParseToEnum(std::string_view text, bool allowNumber);
    template <class T>
    static bool CanParseToEnum(std::string_view text, bool allowNumber, bool& parsedAsNumber);
    template <class T>
    static bool CanParseToEnum(std::string_view text, T& result);
    template <class T>
    static bool CanParseToEnum(std::string_view text, T& result, bool allowNumber);

    // The outputs are written just as in the CanParseToEnum forms, so result holds T's default
    // when these return true.
    template <class T>
    static bool CannotParseToEnum(int32_t value);
    template <class T>
    static bool CannotParseToEnum(int32_t value, T& result);
    template <class T>
    static bool CannotParseToEnum(std::string_view text);
    template <class T>
    static bool CannotParseToEnum(std::string_view text, bool allowNumber);
    template <class T>
    static bool CannotParseToEnum(std::string_view text, bool allowNumber, bool& parsedAsNumber);
    template <class T>
    static bool CannotParseToEnum(std::string_view text, T& result);
    template <class T>
    static bool CannotParseToEnum(std::string_view text, T& result, bool allowNumber);
    template <class T>
    static bool CannotParseToEnum(std::string_view text, T& result, bool allowNumber, bool& parsedAsNumber);

    // The default is the value 0, which can be a real member: a failed parse to Direction reads as
    // Top. Use a form with parsed where the two must be told apart.
    template <class T>
    static T ParseToEnum(int32_t value);  // T's default on failure
    template <class T>
    static T ParseToEnum(int32_t value, bool& parsed);
    template <class T>
    static T ParseToEnum(std::string_view text);
    template <class T>
    static T ParseToEnum(std::string_view text, bool& parsed);
    template <class T>
    static T ParseToEnum(std::string_view text, bool& parsed, bool allowNumber);
    template <class T>
    static T ParseToEnum(std::string_view text, bool& parsed, bool allowNumber, bool& parsedAsNumber);
    template <class T>
    static T ParseToEnum(std::string_view text, const bool& allowNumber);  // a bool lvalue here is `parsed`
    // Reached with a literal or const first flag. Given two plain bool variables, overload
    // resolution picks the (parsed, allowNumber) form, which overwrites the first one.
    template <class T>
    static T ParseToEnum(std::string_view text, const bool& allowNumber, bool& parsedAsNumber);

    template <class T>
    requires std::is_enum_v<T>
    static std::string ToString(T value, bool splitWords = true);  // "GroundTileLeft" -> "Ground Tile Left"
    static void AppendWord(std::string& text, std::string_view word);
    template <class T>
    static std::string TypeName();  // the type's own name, without its namespaces

private:
    template <class T>
    static bool IsDefinedInt(int32_t value) {
        // The cast comes before the lookup, so T needs an underlying type that holds any int32_t;
        // in a uint8_t enum 256 would be looked up as 0.
        return engine::IsDefined(static_cast<T>(value));
    }
};

template <class T>
int32_t EnumUtils::MaxEnumAsInt() {
    int32_t value = 0;
    // One lookup per member on each call, with no caching, so keep the result when it is needed in
    // a loop.
    while (IsDefinedInt<T>(value)) {
        ++value;
    }
    return value - 1;
}

template <class T>
float EnumUtils::MaxEnumAsFloat() {
    return static_cast<float>(MaxEnumAsInt<T>());
}

template <class T>
int32_t EnumUtils::TotalEnums() {
    return MaxEnumAsInt<T>() + 1;
}

template <class T>
float EnumUtils::TotalEnumsAsFloat() {
    return MaxEnumAsFloat<T>() + 1.0f;
}

template <class T>
T EnumUtils::MaxEnum() {
    // Going through ParseToEnum turns a number that is not a member, such as -1 for an enum with
    // nothing at 0, into T's default.
    return ParseToEnum<T>(MaxEnumAsInt<T>());
}

template <class T>
int32_t EnumUtils::ToInt(T value) {
    return static_cast<int32_t>(value);
}

template <class T>
void EnumUtils::NextEnum(std::reference_wrapper<T> value) {
    bool wrapped = false;
    NextEnum(value, wrapped);
}

template <class T>
void EnumUtils::NextEnum(std::reference_wrapper<T> value, bool& wrapped) {
    value.get() = NextDefined<T>(ToInt(value.get()), wrapped);
}

template <class T>
requires std::is_enum_v<T> T EnumUtils::NextEnum(T value) {
    bool wrapped = false;
    return NextDefined<T>(ToInt(value), wrapped);
}

template <class T>
requires std::is_enum_v<T> T EnumUtils::NextEnum(T value, bool& wrapped) {
    return NextDefined<T>(ToInt(value), wrapped);
}

template <class T>
T EnumUtils::NextEnum(int32_t value) {
    bool wrapped = false;
    return NextDefined<T>(value, wrapped);
}

template <class T>
T EnumUtils::NextEnum(int32_t value, bool& wrapped) {
    return NextDefined<T>(value, wrapped);
}

template <class T>
T EnumUtils::NextDefined(int32_t value, bool& wrapped) {
    // Adding as unsigned keeps INT32_MAX + 1 defined: it becomes INT32_MIN, where signed addition
    // would be undefined behaviour.
    int32_t next = static_cast<int32_t>(static_cast<uint32_t>(value) + 1u);
    wrapped = !IsDefinedInt<T>(next);
    // A gap ends the walk just as the last member does: with members 0, 1 and 5, the step after 1
    // is 0 and 5 is never reached from below. For Direction, TopLeft (7) goes to Null (8), and
    // Null wraps to Top.
    return static_cast<T>(wrapped ? 0 : next);
}

template <class T>
bool EnumUtils::CanParseToEnum(int32_t value) {
    return IsDefinedInt<T>(value);
}

template <class T>
bool EnumUtils::CanParseToEnum(int32_t value, T& result) {
    if (!IsDefinedInt<T>(value)) {
        // result is written on failure too, so a caller's earlier value does not survive a failed
        // parse.
        result = T{};
        return false;
    }
    result = static_cast<T>(value);
    return true;
}

// The outputs are reset before any test, so each return path leaves them defined. The number path
// is tried first because it alone can set parsedAsNumber; whatever it does not accept goes on to
// the engine's parser.
template <class T>
bool EnumUtils::CanParseToEnum(std::string_view text, T& result, bool allowNumber, bool& parsedAsNumber) {
    parsedAsNumber = false;
    result = T{};
    // Empty text is refused before the engine parser is reached, so it leaves no log entry.
    if (text.empty()) {
        return false;
    }
    int32_t number = 0;
    if (allowNumber && engine::TryParseInt(text, number)) {
        // A number that is no member does not end the parse; it falls through to ParseEnum. For
        // Direction with allowNumber, "2" gives Right and sets parsedAsNumber, while "99" goes on
        // with the flag false, so a true return alone does not prove that result is a member.
        parsedAsNumber = CanParseToEnum<T>(number, result);
        if (parsedAsNumber) {
            return true;
        }
    }
    try {
        // The true argument asks for matching without regard to case.
        result = engine::ParseEnum<T>(text, true);
        return true;
    } catch (const std::exception& error) {
        result = T{};
        // ParseEnum reports a rejected text by throwing; it is logged and turned into false here,
        // so callers need no handler for std::exception. Probing many doubtful texts writes one
        // log line for each rejection.
        engine::Debug::Log(error.what());
        return false;
    }
}

// With allowNumber fixed to false the number path is skipped, but numeric text still reaches
// ParseEnum and can be accepted there.
template <class T>
bool EnumUtils::CanParseToEnum(std::string_view text) {
    T result{};
    bool parsedAsNumber = false;
    return CanParseToEnum<T>(text, result, false, parsedAsNumber);
}

template <class T>
bool EnumUtils::CanParseToEnum(std::string_view text, bool allowNumber) {
    T result{};
    bool parsedAsNumber = false;
    return CanParseToEnum<T>(text, result, allowNumber, parsedAsNumber);
}

template <class T>
bool EnumUtils::CanParseToEnum(std::string_view text, bool allowNumber, bool& parsedAsNumber) {
    T result{};
    return CanParseToEnum<T>(text, result, allowNumber, parsedAsNumber);
}

template <class T>
bool EnumUtils::CanParseToEnum(std::string_view text, T& result) {
    bool parsedAsNumber = false;
    return CanParseToEnum<T>(text, result, false, parsedAsNumber);
}

template <class T>
bool EnumUtils::CanParseToEnum(std::string_view text, T& result, bool allowNumber) {
    bool parsedAsNumber = false;
    return CanParseToEnum<T>(text, result, allowNumber, parsedAsNumber);
}

template <class T>
bool EnumUtils::CannotParseToEnum(int32_t value) {
    return !CanParseToEnum<T>(value);
}
template <class T>
bool EnumUtils::CannotParseToEnum(int32_t value, T& result) {
    return !CanParseToEnum<T>(value, result);
}
template <class T>
bool EnumUtils::CannotParseToEnum(std::string_view text) {
    return !CanParseToEnum<T>(text);
}
template <class T>
bool EnumUtils::CannotParseToEnum(std::string_view text, bool allowNumber) {
    return !CanParseToEnum<T>(text, allowNumber);
}
template <class T>
bool EnumUtils::CannotParseToEnum(std::string_view text, bool allowNumber, bool& parsedAsNumber) {
    return !CanParseToEnum<T>(text, allowNumber, parsedAsNumber);
}
template <class T>
bool EnumUtils::CannotParseToEnum(std::string_view text, T& result) {
    return !CanParseToEnum<T>(text, result);
}
template <class T>
bool EnumUtils::CannotParseToEnum(std::string_view text, T& result, bool allowNumber) {
    return !CanParseToEnum<T>(text, result, allowNumber);
}
template <class T>
bool EnumUtils::CannotParseToEnum(std::string_view text, T& result, bool allowNumber, bool& parsedAsNumber) {
    return !CanParseToEnum<T>(text, result, allowNumber, parsedAsNumber);
}

template <class T>
T EnumUtils::ParseToEnum(int32_t value) {
    T result{};
    // The verdict can be ignored because CanParseToEnum has already put T's default into result on
    // failure.
    CanParseToEnum<T>(value, result);
    return result;
}
template <class T>
T EnumUtils::ParseToEnum(int32_t value, bool& parsed) {
    T result{};
    parsed = CanParseToEnum<T>(value, result);
    return result;
}
template <class T>
T EnumUtils::ParseToEnum(std::string_view text) {
    T result{};
    CanParseToEnum<T>(text, result);
    return result;
}
// Chosen for a non-const bool variable, which then receives the verdict; a literal true or false
// goes to the allowNumber form instead.
template <class T>
T EnumUtils::ParseToEnum(std::string_view text, bool& parsed) {
    T result{};
    parsed = CanParseToEnum<T>(text, result);
    return result;
}
template <class T>
T EnumUtils::ParseToEnum(std::string_view text, bool& parsed, bool allowNumber) {
    T result{};
    parsed = CanParseToEnum<T>(text, result, allowNumber);
    return result;
}
template <class T>
T EnumUtils::ParseToEnum(std::string_view text, bool& parsed, bool allowNumber, bool& parsedAsNumber) {
    T result{};
    parsed = CanParseToEnum<T>(text, result, allowNumber, parsedAsNumber);
    return result;
}
template <class T>
T EnumUtils::ParseToEnum(std::string_view text, const bool& allowNumber) {
    T result{};
    CanParseToEnum<T>(text, result, allowNumber);
    return result;
}
template <class T>
T EnumUtils::ParseToEnum(std::string_view text, const bool& allowNumber, bool& parsedAsNumber) {
    T result{};
    CanParseToEnum<T>(text, result, allowNumber, parsedAsNumber);
    return result;
}

// A new word starts at each character outside a..z, so digits, underscores and every capital of a
// run are split off: "Tile2D" becomes "Tile 2 D" and "HPBar" becomes "H P Bar".
template <class T>
requires std::is_enum_v<T> std::string EnumUtils::ToString(T value, bool splitWords) {
    std::string name = engine::EnumToString(value);
    if (!splitWords) {
        return name;
    }
    std::string result;
    size_t start = 0;
    // Starting at 1 keeps the first letter from closing an empty word in front of itself.
    for (size_t i = 1; i < name.size(); ++i) {
        char c = name[i];
        bool caseless = !(c >= 'a' && c <= 'z');  // equals its own upper-case form
        if (caseless) {
            // The view points into name, which stays unchanged until the return, so no temporary
            // string is made per word.
            AppendWord(result, std::string_view(name).substr(start, i - start));
            start = i;
        }
    }
    // start is still 0 when no boundary was found, as for "Top", and the name needs no rebuilding.
    if (start == 0) {
        return name;
    }
    // The loop closes a word only when the next one begins, so the last word is added here.
    AppendWord(result, std::string_view(name).substr(start));
    return result;
}

// Works without a name table, since the text comes from the compiler. "[with T = game::Direction;
// ...]" gives "Direction".
template <class T>
std::string EnumUtils::TypeName() {
    // The compiler spells the type in this function's signature: "... [with T = ns::Name; ...]".
    std::string_view signature = __PRETTY_FUNCTION__;
    size_t start = signature.find("T = ");
    if (start == std::string_view::npos) {
        return "Enum";
    }
    // Skips the four characters of "T = ".
    start += 4;
    // Both endings are needed: GCC puts a semicolon after T when more aliases follow, while Clang
    // closes the list with a bracket. If neither is found, substr takes the rest of the signature.
    size_t end = signature.find_first_of(";]", start);
    std::string_view name = signature.substr(start, end - start);
    // The last "::" is used, so an enum nested in a class loses the class name as well.
    size_t scope = name.rfind("::");
    if (scope != std::string_view::npos) {
        name.remove_prefix(scope + 2);
    }
    return std::string(name);
}

// inline is required because this is an ordinary function defined in a header that several sources
// may include. word must not point into text, since appending can move text's buffer.
inline void EnumUtils::AppendWord(std::string& text, std::string_view word) {
    // The first word is stored without a leading space.
    if (text.empty()) {
        text = word;
        return;
    }
    text += ' ';
    text += word;
}

}  // namespace game
