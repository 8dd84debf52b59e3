#include <gtest/gtest.h>

#include "foundation/ErrorStrings.h"

namespace {
using game::ErrorStrings;

TEST(ErrorStringsTest, IndexOutOfRangeShowsTheLastValidIndex) {
    EXPECT_EQ("Error OOR - recieved an 'index' index with an invalid value of -1(outside range of 0 to 2)",
              ErrorStrings::IndexOutOfRange(-1, "index", 0, 3));
}

TEST(ErrorStringsTest, ValueNullPicksTheTextByWhatIsMissing) {
    struct Case {
        bool first, second;
        const char* text;
    };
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
    EXPECT_EQ("Error NUL - recieved null Transform-type variable named 'a' under parent named 'root'",
              ErrorStrings::ValueNull(false, "a", true, "b", "Transform", "root"));
}

TEST(ErrorStringsTest, ValueUnexpectedNamesTheType) {
    EXPECT_EQ(
        "Error EXV - recieved unexpected value for 'alignOnly Vector' of '(1.0, 0.0, 2.0)'  (variable type: "
        "Vector3)",
        ErrorStrings::ValueUnexpected("(1.0, 0.0, 2.0)", "Vector3", "alignOnly Vector"));
    EXPECT_EQ("Error EXV - recieved unexpected value for 'count' of '7'  (variable type: Int32)",
              ErrorStrings::ValueUnexpected(7, "count"));
}

}  // namespace
