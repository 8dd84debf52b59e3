/*
 * Checks the colour sets derived from four CSV lists, and the refusals of bad lists. The fixture
 * derives the real sets once and shares them read-only with its tests, which look at ranges,
 * proportions, equal pairs, kept values, a hash of the formatted text and the game's parser
 * reading that text back. The other tests feed bad rows to the readers, or run the whole step over
 * a temp folder, and expect a ContentError.
 */
#include "contentgen/media/ColourSets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <string>

#include "contentgen/ContentError.h"
#include "contentgen/Generator.h"
#include "contentgen/media/MediaStep.h"
#include "render/materials/WorldColorSet.h"
#include "BuildPaths.h"

namespace contentgen::media {
namespace {

std::filesystem::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(GAME_SOURCE_DIR) / "data";
}

ColourInputs RealInputs() {
    const auto dir = DataRoot() / "content/colours";
    ColourInputs inputs;
    ReadGivenSets(*DataFile::Load(dir / "given.csv"), inputs);
    ReadDerivation(*DataFile::Load(dir / "derivation.csv"), inputs);
    ReadCopies(*DataFile::Load(dir / "copies.csv"), inputs);
    ReadTails(*DataFile::Load(dir / "tails.csv"), inputs);
    return inputs;
}

class ColourSetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sets_ = new std::vector<ColourValues>(DeriveColourSets(RealInputs())); }
    static void TearDownTestSuite() {
        delete sets_;
        sets_ = nullptr;
    }
    static const std::vector<ColourValues>& Sets() { return *sets_; }

private:
    static inline std::vector<ColourValues>* sets_ = nullptr;
};

// Positions count from 0. The 30 values before the overlay alpha at 30 and the 48 from 31 to 78
// are colour channels, three to a colour; 79 is specular, 80 gloss, 81 and 82 the fog's start and
// end.
bool IsColourPosition(size_t at) {
    return at < 30 || (at >= 31 && at < 79);
}

TEST_F(ColourSetsTest, EverySetKeepsTheRangesOfTheTable) {
    ASSERT_EQ(Sets().size(), 75u);
    for (size_t i = 0; i < Sets().size(); ++i) {
        const ColourValues& set = Sets()[i];
        for (size_t at = 0; at < set.size(); ++at) {
            if (IsColourPosition(at)) {
                // The cast drops any fraction, so 127.5 becomes 127 and fails the equality. The
                // range is tested first, so the cast to int sees a value that fits. The message
                // counts positions from 1, one more than the index.
                EXPECT_TRUE(set[at] >= 0.0 && set[at] <= 255.0 && set[at] == static_cast<int>(set[at]))
                    << "set " << i << " value " << at + 1 << " = " << set[at];
            }
        }
        EXPECT_EQ(set[46], 255.0) << "set " << i << ": the first pickup particle colour is white";
        EXPECT_EQ(set[47], 255.0) << i;
        EXPECT_EQ(set[48], 255.0) << i;
        EXPECT_GE(set[30], 0.25) << i;
        EXPECT_LE(set[30], 0.65) << i;
        EXPECT_GE(set[80], 0.1) << i;
        EXPECT_LE(set[80], 2.0) << i;
        EXPECT_LT(set[81], set[82]) << i;
    }
}

TEST_F(ColourSetsTest, FogSpecularAndGlossComeInTheProportionsOfTheTable) {
    // Start and end together are the key. The expected counts add up to 75, one for each set, and
    // comparing whole maps also catches a range that is not expected at all.
    std::map<std::pair<double, double>, int> fog;
    int specularOne = 0;
    int glossTwo = 0;
    for (const ColourValues& set : Sets()) {
        ++fog[{set[81], set[82]}];
        // A true comparison adds 1, so 67 leaves eight sets with another specular value, and 60
        // below leaves fifteen with another gloss.
        specularOne += set[79] == 1.0;
        glossTwo += set[80] == 2.0;
    }
    const std::map<std::pair<double, double>, int> expected = {
        {{5, 45}, 47}, {{10, 25}, 17}, {{5, 25}, 3}, {{15, 25}, 2}, {{10, 30}, 2}, {{20, 25}, 2}, {{5, 40}, 2}};
    EXPECT_EQ(fog, expected);
    EXPECT_EQ(specularOne, 67);
    EXPECT_EQ(glossTwo, 60);
}

TEST_F(ColourSetsTest, PairedSetsAreIdenticalAndOthersDiffer) {
    for (const auto& [a, b] : {std::pair{4, 20}, {5, 10}, {12, 13}, {18, 19}}) {
        EXPECT_EQ(Sets()[a], Sets()[b]) << a << " and " << b;
    }
    int identical = 0;
    for (size_t i = 0; i < Sets().size(); ++i) {
        // Starting j after i compares each pair once. Three equal sets would count as three pairs,
        // so a total of 4 together with the four pairs above means no other sets are equal.
        for (size_t j = i + 1; j < Sets().size(); ++j) {
            identical += Sets()[i] == Sets()[j];
        }
    }
    EXPECT_EQ(identical, 4);
}

TEST_F(ColourSetsTest, GivenSetsAreKeptAsTheDesignersMadeThem) {
    // The game's own first set, and a few telling values of sets 1 and 74.
    const game::WorldColorSet::Values& first = game::WorldColorSets::FallbackValues();
    for (size_t at = 0; at < first.size(); ++at) {
        EXPECT_FLOAT_EQ(static_cast<float>(Sets()[0][at]), first[at]) << at + 1;
    }
    EXPECT_EQ(Sets()[1][30], 0.65);
    EXPECT_EQ(Sets()[1][79], 1.0);
    EXPECT_EQ((std::array{Sets()[74][73], Sets()[74][74], Sets()[74][75]}), (std::array{64.0, 66.0, 70.0}));
    EXPECT_EQ((std::array{Sets()[74][79], Sets()[74][80], Sets()[74][81], Sets()[74][82]}),
              (std::array{1.0, 2.0, 5.0, 40.0}));
}

// The derivation is deterministic and has not drifted from the table first made with it.
TEST_F(ColourSetsTest, TheDerivedTableIsStable) {
    const std::string text = FormatColourSets(Sets());
    uint64_t hash = 1469598103934665603ull;
    // The text is hashed from the line of set 0 on, so the lines above it may change freely. The
    // product wraps at 64 bits, and the cast to uint8_t keeps the result the same whether char is
    // signed or not. A deliberate change of a set value or of the number format needs a new
    // expected hash.
    for (const char c : text.substr(text.find("\n0 "))) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
    EXPECT_EQ(hash, 4179281174064905862ull) << "the set lines changed";
    EXPECT_NE(text.find("\n2 182 164 173 164 127 252 151 65 152 "), std::string::npos);
    EXPECT_EQ(FormatColourSets(DeriveColourSets(RealInputs())), text);
}

TEST_F(ColourSetsTest, TheGameReadsEverySetBack) {
    const std::string text = FormatColourSets(Sets());
    const std::vector<game::WorldColorSet> read = game::WorldColorSets::Parse(text);
    ASSERT_EQ(read.size(), 75u);
    EXPECT_EQ(read[74].FogEnd, 40);
    EXPECT_EQ(read[1].GuiOverlayAlpha, 0.65f);
    // Exact float equality: the text has to carry enough digits of a derived alpha for the parser
    // to land on the same float.
    EXPECT_EQ(read[2].GuiOverlayAlpha, static_cast<float>(Sets()[2][30]));
    EXPECT_EQ(read[33].PrimaryColor->color, game::Color255(static_cast<int32_t>(Sets()[33][0]),
                                                           static_cast<int32_t>(Sets()[33][1]),
                                                           static_cast<int32_t>(Sets()[33][2]))
                                                .color);
}

// One bad text and the error it must raise. The reader is a function pointer, so one test body
// serves all four readers.
struct Malformed {
    const char* what;
    void (*read)(const DataFile&, ColourInputs&);
    const char* text;
    int32_t line;
    const char* reason;
};

class MalformedColourRowTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedColourRowTest, IsRefusedWithFileLineAndReason) {
    const Malformed& c = GetParam();
    ColourInputs inputs;
    try {
        c.read(*DataFile::Parse(c.text, "colours.csv"), inputs);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "colours.csv");
        EXPECT_EQ(error.line(), c.line);
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MalformedColourRowTest,
    ::testing::Values(
        Malformed{"ColourAbove255", &ReadGivenSets, "set,part,values\n0,PrimaryColor,256 0 0\n", 2, "0 to 255"},
        Malformed{"FractionalColour", &ReadGivenSets, "set,part,values\n0,FogColor,1.5 0 0\n", 2, "whole number"},
        Malformed{"TwoValuesForAColour", &ReadGivenSets, "set,part,values\n# a note\n0,FogColor,1 2\n", 3,
                  "takes 3 values"},
        Malformed{"NotANumber", &ReadGivenSets, "set,part,values\n0,Gloss,x\n", 2, "\"x\" is not a number"},
        Malformed{"UnknownPart", &ReadGivenSets, "set,part,values\n0,FogColour,1 2 3\n", 2, "not a part"},
        Malformed{"PartTwice", &ReadGivenSets, "set,part,values\n0,Gloss,1\n0,Gloss,2\n", 3, "twice"},
        Malformed{"SetOutOfRange", &ReadGivenSets, "set,part,values\n75,Gloss,1\n", 2, "theme index"},
        Malformed{"SetMissingParts", &ReadGivenSets, "set,part,values\n3,Gloss,1\n", 2, "1 of the 31 parts"},
        Malformed{"UnknownSetting", &ReadDerivation, "setting,value\nsead,1\n", 2, "not a derivation setting"},
        Malformed{"MixAboveOne", &ReadDerivation, "setting,value\nmixSpan,1.5\n", 2, "0 to 1"},
        Malformed{"SetInTwoPairs", &ReadCopies,
                  "copy,original,specular,gloss,fogStart,fogEnd\n20,4,1,2,5,45\n21,4,1,2,5,45\n", 3, "two pairs"},
        Malformed{"FillNotLast", &ReadTails, "quantity,values,times\nfog,5/45,*\nfog,10/25,2\n", 3, "last"},
        Malformed{"FogWithoutEnd", &ReadTails, "quantity,values,times\nfog,10,2\n", 2, "fog range"},
        Malformed{"UnknownQuantity", &ReadTails, "quantity,values,times\nfogg,1,2\n", 2, "not fog"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ColourDealTest, AListThatDoesNotFitTheFreeSetsIsRefused) {
    ColourInputs inputs = RealInputs();
    // Without the fill, the gloss values listed with a count no longer cover the sets that are
    // waiting for one, and the derivation must throw.
    inputs.glossFill.reset();
    EXPECT_THROW(DeriveColourSets(inputs), ContentError);
}

// Through the step as the build runs it: the error names the source file under data/.
TEST(ColourStepTest, AMalformedGivenRowStopsTheStepAtItsFileAndLine) {
    const auto root = std::filesystem::temp_directory_path() / ("media-colours-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "data/content/colours");
    for (const char* name : {"derivation.csv", "copies.csv", "tails.csv"}) {
        std::filesystem::copy_file(DataRoot() / "content/colours" / name, root / "data/content/colours" / name);
    }
    std::ofstream(root / "data/content/colours/given.csv") << "# sets\nset,part,values\n0,PrimaryColor,1 2 300\n";
    Context context(root / "data", root / "out");
    try {
        WriteColourSets(context);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::filesystem::path(error.file()), root / "data/content/colours/given.csv");
        EXPECT_EQ(error.line(), 3);
        EXPECT_NE(error.reason().find("0 to 255"), std::string::npos) << error.reason();
    }
    // A refused input must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists(root / "out/Colours/WorldColorSets.txt"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace contentgen::media
