/*
 * Pins the exact wording of the error messages, comparing whole strings so that spacing, spelling
 * and punctuation all count. Most builders are pure text functions and are checked through tables
 * of built and expected strings. The button and component builders also read the name of a scene
 * object, so their test sets up an engine first and resets it afterwards. A change to a template
 * has to be made here in the same characters.
 */
#include <gtest/gtest.h>

#include "foundation/ErrorStrings.h"

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {
using game::ErrorStrings;

// The upper bound passed in is exclusive and the message prints the last usable index, so a length
// of 3 appears as "0 to 2".
TEST(ErrorStringsTest, IndexOutOfRangeShowsTheLastValidIndex) {
    EXPECT_EQ("Error OOR - recieved an 'index' index with an invalid value of -1(outside range of 0 to 2)",
              ErrorStrings::IndexOutOfRange(-1, "index", 0, 3));
}

TEST(ErrorStringsTest, ValueNullPicksTheTextByWhatIsMissing) {
    // The two flags say whether each variable is present, so false means null. Together the four
    // rows cover each combination.
    struct Case {
        bool first, second;
        const char* text;
    };
    // Both missing gives the NLS text, one missing gives NUL with the name of the missing one, and
    // none missing gives NNL, which reports that the check itself was called wrongly.
    for (Case c :
         {Case{false, false,
               "Error NLS - recieved two null Transform-type variables named 'oldParent' and 'newParent'"},
          Case{true, false, "Error NUL - recieved null Transform-type variable named 'newParent'"},
          Case{false, true, "Error NUL - recieved null Transform-type variable named 'oldParent'"},
          Case{true, true,
               "Error NNL - the function ValueNull was passed two NOT Null Transform-type variables named "
               "'oldParent' and 'newParent' - double check the error-handling functions that incorrectly "
               "said one of these values was null"}}) {
        EXPECT_EQ(c.text, ErrorStrings::ValueNull(c.first, "oldParent", c.second, "newParent", "Transform"));
    }
    // With a parent name given, the single-null text gains a suffix. Only 'a' is missing here, so
    // 'b' does not appear.
    EXPECT_EQ("Error NUL - recieved null Transform-type variable named 'a' under parent named 'root'",
              ErrorStrings::ValueNull(false, "a", true, "b", "Transform", "root"));
}

TEST(ErrorStringsTest, ValueUnexpectedNamesTheType) {
    // When the value is already text, the caller supplies the type name, and it is printed before
    // the variable name was ever needed to find it.
    EXPECT_EQ(
        "Error EXV - recieved unexpected value for 'alignOnly Vector' of '(1.0, 0.0, 2.0)'  (variable type: "
        "Vector3)",
        ErrorStrings::ValueUnexpected("(1.0, 0.0, 2.0)", "Vector3", "alignOnly Vector"));
    // Given an int, the builder works out the type name itself and prints Int32.
    EXPECT_EQ("Error EXV - recieved unexpected value for 'count' of '7'  (variable type: Int32)",
              ErrorStrings::ValueUnexpected(7, "count"));
}

TEST(ErrorStringsTest, EveryCodedTextFillsItsTemplate) {
    // Shared ending of the messages that report a variable type. Most templates put two spaces
    // before it and the ARL one puts three, so the spaces stay in the expected strings and not
    // here.
    const std::string note = "(variable type: Int32)";
    struct Case {
        // Holds a copy of the message, built while the table is being filled, before the first
        // comparison runs.
        std::string built;
        std::string text;
    };
    // Some rows differ by one argument to show a rule. A type path is cut to the part after its
    // slash, so "System/Int32" prints Int32, while the dotted "Engine.Transform" stays whole. A
    // duplicate's index of -1 is left out, but 0 is printed. ValueOutOfRange prints its maximum as
    // given, 9, whereas IndexOutOfRange turns an end of 10 into 9. An empty index name falls back
    // to the unnamed wording. The type "int32" takes "an" and "Int32" takes "a". The cast on
    // nullptr picks the GameObject overload of UncodedButton.
    const std::vector<Case> cases = {
        {ErrorStrings::ActedAlreadyOn("5", "x", "destroy", "System/Int32"),
         "Error ACT - attempt to destroy already destroyed '5' named 'x'  " + note},
        {ErrorStrings::FunctionAlreadyInitialized("Init"), "Error AIN - attempt to initalize 'Init' more than once"},
        {ErrorStrings::FunctionAlreadyInitialized("Init", "Owner"),
         "Error AIN - attempt to initalize 'Owner.Init' more than once"},
        {ErrorStrings::AttemptToAddDuplicate("3", "id", "ids", "Int32"),
         "Error ARL - attempt to add ANOTHER 'id' with a value of 3 to the list 'ids', which already contained a 3   " +
             note},
        {ErrorStrings::UnexpectedDuplicate("3", "id", "root", "Int32"),
         "Error DUP - a duplicate 'id' value of 3 was found under 'root'  " + note},
        {ErrorStrings::UnexpectedDuplicate("3", "id", "root", "Int32", -1),
         "Error DUP - a duplicate 'id' value of 3 was found under 'root'  " + note},
        {ErrorStrings::UnexpectedDuplicate("3", "id", "root", "Int32", 0),
         "Error DUP - a duplicate 'id' value of 3 was found under 'root' at index 0  " + note},
        {ErrorStrings::Impossible(), "Error IMP - the impossible has happened!  REPENT!!"},
        {ErrorStrings::FunctionNotInitialized("Play", "Anim"),
         "Error NIN - attempt to call function 'Play.Anim' befores it was full initialized"},
        {ErrorStrings::FunctionNotInitialized("Play"),
         "Error NIN - attempt to call function 'Play' befores it was full initialized"},
        {ErrorStrings::FunctionNotOverriden("Play", "Anim"),
         "Error NOR - the function 'Anim.Play' was NOT overriden by a subclass as expected"},
        {ErrorStrings::FunctionNotOverriden("Play"),
         "Error NOR - the function 'Play' was NOT overriden by a subclass as expected"},
        {ErrorStrings::ValueNull("t", "Engine.Transform"), "Error NUL - recieved null Engine.Transform-type variable named 't'"},
        {ErrorStrings::ValueNull("t", "Engine.Transform", "root"),
         "Error NUL - recieved null Engine.Transform-type variable named 't' under parent root"},
        {ErrorStrings::ValueOutOfRange(12, "frame", 9),
         "Error OOR - recieved a 'frame' with a value of 12 out the expected range of 0 to 9  " + note},
        {ErrorStrings::ValueOutOfRange(12, "frame", 2, 9),
         "Error OOR - recieved a 'frame' with a value of 12 out the expected range of 2 to 9  " + note},
        {ErrorStrings::IndexOutOfRange(5, 3), "Error OOR - recieved an index with an invalid value of 5(outside range of 0 to 2)"},
        {ErrorStrings::IndexOutOfRange(1, 2, 10),
         "Error OOR - recieved an index with an invalid value of 1(outside range of 2 to 9)"},
        {ErrorStrings::IndexOutOfRange(5, "", 0, 3),
         "Error OOR - recieved an index with an invalid value of 5(outside range of 0 to 2)"},
        {ErrorStrings::IndexOutOfRange(5, "slot", std::vector<int>{1, 2}),
         "Error OOR - recieved an 'slot' index with an invalid value of 5(outside range of 0 to 1)"},
        {ErrorStrings::ValueUneven(3, "rows"), "Error UEI - recieved uneven integer value of 3 for 'rows'"},
        {ErrorStrings::ValueUneven(2.5f, "rows"), "Error UEV - recieved uneven integer value of 2.5 for 'rows'"},
        {ErrorStrings::ValuesUnequal("1", "a", "2", "b", "Int32"),
         "Error UEQ - the variables 'a' and 'b' were NOT equal as expected(their values were 1 and 2 respectively,  " +
             note},
        {ErrorStrings::NoComponentFound(nullptr, "Engine.Renderer"),
         "Error UFC - unable to find a Engine.Renderer Component under Scenode - because the Scenode was null!"},
        {ErrorStrings::UnableToFind("Engine/Renderer", "body"),
         "Error UFD - unable to find a Renderer using search-name 'body'"},
        {ErrorStrings::UnableToFind("Renderer", "body", "root"),
         "Error UFD - unable to find a Renderer under 'root' using search-name 'body'"},
        {ErrorStrings::UnableToFind("Renderer", "body", 3), "Error UFD - unable to find 3 Renderer/s using search-name 'body'"},
        {ErrorStrings::UnableToFind("Renderer", "body", 3, "root"),
         "Error UFD - unable to find 3 Renderer/s under 'root' using search-name 'body'"},
        {ErrorStrings::UnableToFind("Renderer", "body", 3, 1),
         "Error UFD - found 1 instead of 3 Renderer/s using search-name 'body'"},
        {ErrorStrings::UnableToFind("Renderer", "body", 3, 1, "root"),
         "Error UFD - found 1 instead of 3 Renderer/s under 'root' using search-name 'body'"},
        {ErrorStrings::CaseUnhandled("7", "kind", "Step", "Int32"),
         "Error UHA - a case statement in function named 'Step' does not yet contain code to handle the case of '7' for "
         "the variable named kind  " + note},
        {ErrorStrings::UncodedButton(static_cast<const engine::GameObject*>(nullptr)),
         "Error UHB - attempt to activate a null button"},
        {ErrorStrings::NullButton(), "Error UHB - attempt to activate a null button"},
        {ErrorStrings::UnableToFindInList("7", "id", "ids", "Int32"),
         "Error ULV - unable to find 'id' of value '7' under list named 'ids'  " + note},
        {ErrorStrings::ParseFailed("x", "count", "int32"), "Erorr UPA - unable to parse 'count's value of x into an int32"},
        {ErrorStrings::ParseFailed("x", "count", "Int32"), "Erorr UPA - unable to parse 'count's value of x into a Int32"},
        {ErrorStrings::ParseFailed("x", "size", "1,x", "Single"),
         "Erorr UPA - unable to parse part of 'size's, specifically x into a Single,(size's whole value was '1,x'"},
    };
    // EXPECT_EQ does not stop the loop, so one run lists each template that differs.
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.built);
    }
}

TEST(ErrorStringsTest, ButtonsAndComponentsAreNamedByTheirObject) {
    // The engine is shared by the whole process, so the test begins from a reset one before it
    // creates an object.
    engine::Engine::Reset();
    engine::GameObject* button = engine::GameObject::Create("btn_play");
    const std::string text =
        "Error UHB - attempt to activate button named 'btn_play' when no code has been written to handle what that "
        "button does when activated";
    // The object and its transform must give the same text, since both name the button by its
    // GameObject.
    EXPECT_EQ(text, ErrorStrings::UncodedButton(button));
    EXPECT_EQ(text, ErrorStrings::UncodedButton(button->transform()));
    // With an object present the message ends in its name. The null form in the table above ends
    // in a reason instead.
    EXPECT_EQ("Error UFC - unable to find a Engine.Renderer Component under Scenode named btn_play",
              ErrorStrings::NoComponentFound(button, "Engine.Renderer"));
    // Resets again so that the button is not carried into later tests; the pointer must not be
    // used after this.
    engine::Engine::Reset();
}

}  // namespace
