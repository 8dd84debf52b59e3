/*
 * Builds coded error messages by putting the caller's texts into numbered templates. Fill does the
 * substitution for the parameterized messages, while Impossible and NullButton return fixed texts.
 * Numeric and pointer overloads turn their arguments into text or reach the owning object, then
 * forward to a fuller overload, so the wording of such a family stays in one place. Type names
 * pass through TypeNameOf where the short form is wanted, and VariableTypeNote wraps that short
 * form as a closing remark. Nothing is stored between calls, so the methods can be called in any
 * order.
 */
#include "foundation/ErrorStrings.h"

#include "engine/runtime/Format.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

// Fills "{0}", "{1}"... of a template with the texts in order; a placeholder may stand twice.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    // An initializer_list has no index operator, so the views are copied into a vector. Only the
    // views are copied: the characters they point to must stay alive until Fill returns its own
    // string.
    const std::vector<std::string_view> values(args);
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The length check comes before the reads at i + 1 and i + 2, so a lone "{" near the end
        // is copied as plain text. Only one digit is recognised: "{10}" is not a placeholder and
        // comes out unchanged.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const auto index = static_cast<size_t>(pattern[i + 1] - '0');
            // A placeholder without a matching value vanishes from the result. With two values,
            // "{2}" adds nothing and the text goes on after it.
            if (index < values.size()) {
                // The inserted value goes straight to the output and is not scanned again, so a
                // name that itself contains "{1}" is shown literally.
                text += values[index];
            }
            // A placeholder is three characters long: two are skipped here and the loop's ++i
            // skips the third.
            i += 2;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

// Returns a temporary string. Used inside an argument list for Fill, it lives until that whole
// expression ends, which is long enough for the view made from it.
std::string Int(int32_t value) {
    return std::to_string(value);
}

}  // namespace

// Searches from the end, so "a/b/Door" gives "Door". A name without a slash comes back whole, and
// one that ends in a slash gives an empty string, since slash + 1 then equals the length, which
// substr accepts.
std::string ErrorStrings::TypeNameOf(std::string_view fullName) {
    const size_t slash = fullName.rfind('/');
    return std::string(slash == std::string_view::npos ? fullName : fullName.substr(slash + 1));
}

std::string ErrorStrings::VariableTypeNote(std::string_view fullName) {
    return "(variable type: " + TypeNameOf(fullName) + ")";
}

// The first character alone decides, compared with the lowercase vowels: "item" becomes "an item"
// and "float" becomes "a float". The empty check must come first because word[0] may not be read
// on an empty view; an empty word yields just "a ".
std::string ErrorStrings::WithArticle(std::string_view word) {
    const bool vowel = !word.empty() && std::string_view("aeiou").find(word[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(word);
}

std::string ErrorStrings::ActedAlreadyOn(std::string_view valueText, std::string_view name, std::string_view action,
                                         std::string_view typeName) {
    // The action is used twice, the second time with "ed" attached, so it has to be a verb that
    // takes a plain "ed". With action "add", value "5" and name "slot" the text reads "attempt to
    // add already added '5' named 'slot'".
    return Fill("Error ACT - attempt to {0} already {0}ed '{1}' named '{2}'  {3}",
                {action, valueText, name, VariableTypeNote(typeName)});
}

std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view function) {
    return Fill("Error AIN - attempt to initalize '{0}' more than once", {function});
}

// The owner is the second parameter but is printed first: function "Load" with owner "Menu" gives
// 'Menu.Load'.
std::string ErrorStrings::FunctionAlreadyInitialized(std::string_view function, std::string_view owner) {
    return Fill("Error AIN - attempt to initalize '{0}.{1}' more than once", {owner, function});
}

std::string ErrorStrings::AttemptToAddDuplicate(std::string_view valueText, std::string_view name,
                                                std::string_view list, std::string_view typeName) {
    // The value stands in the text twice through {1}, so it is passed once. The order in the
    // braces follows the placeholder numbers, not the parameter order.
    return Fill(
        "Error ARL - attempt to add ANOTHER '{0}' with a value of {1} to the list '{2}', which already contained a "
        "{1}   {3}",
        {name, valueText, list, VariableTypeNote(typeName)});
}

std::string ErrorStrings::UnexpectedDuplicate(std::string_view valueText, std::string_view name,
                                              std::string_view parent, std::string_view typeName, int32_t index) {
    const std::string note = VariableTypeNote(typeName);
    // Only -1 means that no index is known. Any other number, including other negative ones, is
    // printed as the index.
    if (index == -1) {
        return Fill("Error DUP - a duplicate '{0}' value of {1} was found under '{2}'  {3}",
                    {name, valueText, parent, note});
    }
    return Fill("Error DUP - a duplicate '{0}' value of {1} was found under '{2}' at index {3}  {4}",
                {name, valueText, parent, Int(index), note});
}

std::string ErrorStrings::ValueUnexpected(std::string_view valueText, std::string_view typeName,
                                          std::string_view name) {
    return Fill("Error EXV - recieved unexpected value for '{0}' of '{1}'  {2}",
                {name, valueText, VariableTypeNote(typeName)});
}

std::string ErrorStrings::ValueUnexpected(int32_t value, std::string_view name) {
    // The converted number is text, so this call picks the three-text overload and not this one
    // again.
    return ValueUnexpected(Int(value), "Int32", name);
}

std::string ErrorStrings::Impossible() {
    return "Error IMP - the impossible has happened!  REPENT!!";
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view function) {
    return Fill("Error NIN - attempt to call function '{0}' befores it was full initialized", {function});
}

std::string ErrorStrings::FunctionNotInitialized(std::string_view function, std::string_view owner) {
    return Fill("Error NIN - attempt to call function '{0}.{1}' befores it was full initialized", {function, owner});
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view function) {
    return Fill("Error NOR - the function '{0}' was NOT overriden by a subclass as expected", {function});
}

std::string ErrorStrings::FunctionNotOverriden(std::string_view function, std::string_view owner) {
    return Fill("Error NOR - the function '{0}.{1}' was NOT overriden by a subclass as expected", {owner, function});
}

std::string ErrorStrings::ValueNull(std::string_view name, std::string_view typeName, std::string_view parentName) {
    // The type name is printed as given here, without being cut at a slash. An empty parent name
    // selects the text that leaves the parent out.
    if (parentName.empty()) {
        return Fill("Error NUL - recieved null {0}-type variable named '{1}'", {typeName, name});
    }
    return Fill("Error NUL - recieved null {0}-type variable named '{1}' under parent {2}", {typeName, name, parentName});
}

std::string ErrorStrings::ValueNull(bool firstPresent, std::string_view firstName, bool secondPresent,
                                    std::string_view secondName, std::string_view typeName,
                                    std::string_view parentName) {
    std::string text;
    // The three branches cover the four combinations of the two flags: both missing, both present,
    // and exactly one missing. Both present means the caller reported a null that was not there,
    // so that text names the reporting mistake instead.
    if (!firstPresent && !secondPresent) {
        text = Fill("Error NLS - recieved two null {0}-type variables named '{1}' and '{2}'",
                    {TypeNameOf(typeName), firstName, secondName});
    } else if (firstPresent && secondPresent) {
        text = Fill(
            "Error NNL - the function ValueNull was passed two NOT Null {0}-type variables named '{1}' and '{2}' - "
            "double check the error-handling functions that incorrectly said one of these values was null",
            {TypeNameOf(typeName), firstName, secondName});
    } else {
        // Names the value that is missing: with the first present, it is the second name. The
        // parent is deliberately not passed on, because it is appended below for all three
        // branches and would otherwise appear twice.
        text = ValueNull(firstPresent ? secondName : firstName, typeName);
    }
    if (!parentName.empty()) {
        text += " under parent named '" + std::string(parentName) + "'";
    }
    return text;
}

std::string ErrorStrings::ValueOutOfRange(std::string_view valueText, std::string_view name, std::string_view minText,
                                          std::string_view maxText, std::string_view typeName) {
    return Fill("Error OOR - recieved a '{0}' with a value of {1} out the expected range of {2} to {3}  {4}",
                {name, valueText, minText, maxText, VariableTypeNote(typeName)});
}

std::string ErrorStrings::ValueOutOfRange(int32_t value, std::string_view name, int32_t max) {
    // The four-argument overload takes the minimum before the maximum, so 0 goes third. A value of
    // 12 with max 9 is reported as outside "0 to 9".
    return ValueOutOfRange(value, name, 0, max);
}

std::string ErrorStrings::ValueOutOfRange(int32_t value, std::string_view name, int32_t min, int32_t max) {
    return ValueOutOfRange(Int(value), name, Int(min), Int(max), "Int32");
}

std::string ErrorStrings::IndexOutOfRange(int32_t index, std::string_view name, int32_t minimum, int32_t count) {
    // The count is a length, while the text shows the last index that is allowed: a count of 5
    // prints 4. A count of 0 gives a range of "0 to -1", which is how an empty list shows up in
    // the message.
    const std::string last = Int(engine::WrapSub(count, 1));
    if (name.empty()) {
        // This template has no {0}. The first list entry only fills that slot, so the index,
        // minimum and last index keep the numbers they have in the named template.
        return Fill("Error OOR - recieved an index with an invalid value of {1}(outside range of {2} to {3})",
                    {"", Int(index), Int(minimum), last});
    }
    return Fill("Error OOR - recieved an '{0}' index with an invalid value of {1}(outside range of {2} to {3})",
                {name, Int(index), Int(minimum), last});
}

std::string ErrorStrings::ValueUneven(int32_t value, std::string_view name) {
    return Fill("Error UEI - recieved uneven integer value of {0} for '{1}'", {Int(value), name});
}

std::string ErrorStrings::ValueUneven(float value, std::string_view name) {
    // The float goes through the engine's own formatting rather than std::to_string, and the code
    // UEV sets this message apart from UEI for integers.
    return Fill("Error UEV - recieved uneven integer value of {0} for '{1}'", {engine::ToString(value), name});
}

std::string ErrorStrings::ValuesUnequal(std::string_view firstText, std::string_view firstName,
                                        std::string_view secondText, std::string_view secondName,
                                        std::string_view typeName) {
    return Fill(
        "Error UEQ - the variables '{0}' and '{1}' were NOT equal as expected(their values were {2} and {3} "
        "respectively,  {4}",
        {firstName, secondName, firstText, secondText, VariableTypeNote(typeName)});
}

std::string ErrorStrings::NoComponentFound(const engine::GameObject* object, std::string_view componentTypeName) {
    // The object's name is read only after this check, so a failed lookup can be reported even
    // when there was no object to search.
    if (object == nullptr) {
        return Fill("Error UFC - unable to find a {0} Component under Scenode - because the Scenode was null!",
                    {componentTypeName});
    }
    return Fill("Error UFC - unable to find a {0} Component under Scenode named {1}", {componentTypeName, object->name});
}

std::string ErrorStrings::UnableToFind(std::string_view typeName, std::string_view search) {
    return Fill("Error UFD - unable to find a {0} using search-name '{1}'", {TypeNameOf(typeName), search});
}

std::string ErrorStrings::UnableToFind(std::string_view typeName, std::string_view search, std::string_view parent) {
    return Fill("Error UFD - unable to find a {0} under '{1}' using search-name '{2}'",
                {TypeNameOf(typeName), parent, search});
}

std::string ErrorStrings::UnableToFind(std::string_view typeName, std::string_view search, int32_t sought) {
    return Fill("Error UFD - unable to find {0} {1}/s using search-name '{2}'", {Int(sought), TypeNameOf(typeName), search});
}

std::string ErrorStrings::UnableToFind(std::string_view typeName, std::string_view search, int32_t sought,
                                       std::string_view parent) {
    return Fill("Error UFD - unable to find {0} {1}/s under '{2}' using search-name '{3}'",
                {Int(sought), TypeNameOf(typeName), parent, search});
}

std::string ErrorStrings::UnableToFind(std::string_view typeName, std::string_view search, int32_t sought,
                                       int32_t found) {
    // The found count is printed before the sought count, the reverse of the parameter order.
    // Sought 3 and found 1 reads "found 1 instead of 3".
    return Fill("Error UFD - found {0} instead of {1} {2}/s using search-name '{3}'",
                {Int(found), Int(sought), TypeNameOf(typeName), search});
}

std::string ErrorStrings::UnableToFind(std::string_view typeName, std::string_view search, int32_t sought,
                                       int32_t found, std::string_view parent) {
    return Fill("Error UFD - found {0} instead of {1} {2}/s under '{3}' using search-name '{4}'",
                {Int(found), Int(sought), TypeNameOf(typeName), parent, search});
}

std::string ErrorStrings::CaseUnhandled(std::string_view valueText, std::string_view variable,
                                        std::string_view function, std::string_view typeName) {
    return Fill(
        "Error UHA - a case statement in function named '{0}' does not yet contain code to handle the case of '{1}' "
        "for the variable named {2}  {3}",
        {function, valueText, variable, VariableTypeNote(typeName)});
}

std::string ErrorStrings::UncodedButton(const engine::GameObject* button) {
    if (button == nullptr) {
        return NullButton();
    }
    // The button's name is read here and copied into the result, so the message does not depend on
    // the object afterwards.
    return Fill(
        "Error UHB - attempt to activate button named '{0}' when no code has been written to handle what that button "
        "does when activated",
        {button->name});
}

std::string ErrorStrings::UncodedButton(const engine::Transform* button) {
    // Both a null transform and a null result from gameObject() end in the NullButton text,
    // because the game object overload makes the final check.
    return UncodedButton(button != nullptr ? button->gameObject() : nullptr);
}

std::string ErrorStrings::UncodedButton(const engine::Component* button) {
    // Follows the same route as the transform overload; the null test must come before
    // gameObject() is called on the pointer.
    return UncodedButton(button != nullptr ? button->gameObject() : nullptr);
}

std::string ErrorStrings::NullButton() {
    return "Error UHB - attempt to activate a null button";
}

std::string ErrorStrings::UnableToFindInList(std::string_view valueText, std::string_view name, std::string_view list,
                                             std::string_view typeName) {
    return Fill("Error ULV - unable to find '{0}' of value '{1}' under list named '{2}'  {3}",
                {name, valueText, list, VariableTypeNote(typeName)});
}

std::string ErrorStrings::ParseFailed(std::string_view text, std::string_view name, std::string_view targetTypeName) {
    // The target type is passed to WithArticle uncut, so the article depends on the first
    // character of the full name. Text "abc" for "speed" into "float" reads "'speed's value of abc
    // into a float".
    return Fill("Erorr UPA - unable to parse '{0}'s value of {1} into {2}", {name, text, WithArticle(targetTypeName)});
}

std::string ErrorStrings::ParseFailed(std::string_view part, std::string_view name, std::string_view whole,
                                      std::string_view targetTypeName) {
    // The name is used twice through {0}: once for the part that failed and once to introduce the
    // whole text it was taken from.
    return Fill("Erorr UPA - unable to parse part of '{0}'s, specifically {1} into {2},({0}'s whole value was '{3}'",
                {name, part, WithArticle(targetTypeName), whole});
}

}  // namespace game
