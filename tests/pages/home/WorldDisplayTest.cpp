/*
 * Builds a card by hand from renderers, text meshes and a title picture, runs Configure on it and
 * reads the result back from the parts. The fixture wires each part into the component's fields,
 * so no template is loaded. Tests configure the same card several times, because a card must also
 * undo what an earlier state left on it. Preferences live in memory and the picture in a temporary
 * folder, both set up anew for each test.
 */
#include "pages/home/WorldDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/PngFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

// A 3D card as a template would carry it: a renderer for each drawn part, text meshes for
// the numbers, and one title picture ("WorldTitleA") among the resources.
class WorldDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests within one process reuse the path, which TearDown removes again.
        folder = std::filesystem::temp_directory_path() / ("world_display_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::PngImage image;
        image.width = 2;
        image.height = 2;
        // Four bytes for each of the 2 x 2 pixels make 16. The title test later recognises the
        // picture by its width of 2.
        image.rgba.assign(16, 255);
        ASSERT_TRUE(engine::PngFile::Write((folder / "WorldTitleA.png").string(), image));
        engine::Resources::ResetForTests();
        engine::Resources::AddRoot(folder);

        engine::GameObject* card = Drawn("card");
        display = card->AddComponent<WorldDisplay>();
        display->padlock = Drawn("padlock", card)->GetComponent<engine::Renderer>();
        display->infinity = Drawn("infinity", card)->GetComponent<engine::Renderer>();
        display->worldPercent = Text("percent", card);
        display->worldPercentOutline = Text("percentOutline", card);
        engine::GameObject* group = engine::GameObject::Create("gems");
        group->transform()->SetParent(card->transform(), false);
        display->worldGemsGroup = group->transform();
        display->worldGems = Text("gems", group);
        display->worldGemsOutline = Text("gemsOutline", group);
        display->worldGemsTotal = Text("total", group);
        display->worldGemsIcon = Drawn("icon", group)->GetComponent<engine::Renderer>();
        display->worldTitleQuad = Drawn("title", card)->transform();
        display->worldNewQuad = Drawn("new", card)->transform();
    }
    // Also runs when the ASSERT in SetUp stops it early, so the folder and the global engine state
    // are cleared either way.
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
        std::filesystem::remove_all(folder);
    }
    static engine::GameObject* Drawn(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent != nullptr) {
            go->transform()->SetParent(parent->transform(), false);
        }
        // Each part gets a material of its own, so a colour or texture set on one part cannot show
        // up on another.
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
        return go;
    }
    static engine::TextMesh* Text(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<engine::TextMesh>();
    }
    // A hidden part is moved far to the left, so the check is on local x. The limit is far from
    // real layout offsets such as -1.242.
    static bool Hidden(engine::Component* c) { return c->transform()->localPosition().x < -50000.0f; }
    static bool Hidden(engine::Transform* t) { return t->localPosition().x < -50000.0f; }
    float Overlay() const { return display->GetComponent<engine::Renderer>()->material()->GetFloat("_Ammount"); }
    // Percent and gems get colours of their own while the other three are white, so a mixed-up
    // argument shows in the colour checks.
    void Configure(const std::string& name, int32_t percent, int32_t gems, bool locked, bool infinite) {
        display->Configure(name, engine::Color::white(), kPercent, engine::Color::white(), kGems, engine::Color::white(),
                           percent, gems, 0, locked, infinite);
    }

    static constexpr engine::Color kPercent{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kGems{0.0f, 1.0f, 0.0f, 1.0f};
    std::filesystem::path folder;
    WorldDisplay* display = nullptr;
};

TEST_F(WorldDisplayTest, CardShowsLockPercentAndGemsPerState) {
    // Covers all four combinations. The padlock and the 0.5 overlay follow locked alone, the
    // infinity sign and the gem group follow infinite alone, and the percent text needs a card
    // that is neither.
    struct Case {
        bool locked, infinite;
        int32_t percent, gems;
        bool padlock;
        float overlay;
        const char* percentText;
        bool infinity, gemGroup;
    };
    const Case cases[] = {
        {false, false, 75, 4, false, 0.0f, "75%", false, true},
        {true, false, 75, 4, true, 0.5f, "", false, true},  // the gems are still filled in
        {false, true, 75, 4, false, 0.0f, "", true, false},
        {true, true, 75, 4, true, 0.5f, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.locked) + std::to_string(c.infinite));
        // Row 3 hides the group, so without this step row 4 would find it hidden already and prove
        // nothing.
        display->worldGemsGroup->SetLocalPosition({0.0f, 0.0f, 0.0f});  // only a finite card never shows it again
        Configure("3", c.percent, c.gems, c.locked, c.infinite);
        EXPECT_EQ(!Hidden(display->padlock.Get()), c.padlock);
        EXPECT_FLOAT_EQ(Overlay(), c.overlay);
        EXPECT_EQ(display->worldPercent->text, c.percentText);
        EXPECT_EQ(display->worldPercentOutline->text, c.percentText);
        EXPECT_EQ(display->worldPercent->color, kPercent);
        EXPECT_EQ(!Hidden(display->infinity.Get()), c.infinity);
        EXPECT_EQ(!Hidden(display->worldGemsGroup.Get()), c.gemGroup);
        // The infinity sign takes the percent colour through a shader property. Gem texts are
        // checked only on finite cards, where the group is in view.
        if (c.infinite) {
            EXPECT_EQ(display->infinity->material()->GetColor("_ColorR"), kPercent);
        } else {
            EXPECT_EQ(display->worldGems->text, "4");
            EXPECT_EQ(display->worldGemsOutline->text, "4");
            EXPECT_EQ(display->worldGems->color, kGems);
            EXPECT_EQ(display->worldGemsTotal->color, kGems);
            EXPECT_EQ(display->worldGemsIcon->material()->color(), kGems);
        }
    }
}

TEST_F(WorldDisplayTest, GemLayoutMakesRoomForTwoDigits) {
    // The step lies between 9 and 10: with a second digit the total moves right by 0.324 and the
    // icon left by 0.312, which widens the gap for the count.
    const std::tuple<int32_t, float, float> cases[] = {{0, 0.34f, -0.93f}, {9, 0.34f, -0.93f}, {10, 0.664f, -1.242f}, {99, 0.664f, -1.242f}};
    for (const auto& [gems, total, icon] : cases) {
        Configure("3", 10, gems, false, false);
        EXPECT_FLOAT_EQ(display->worldGemsTotal->transform()->localPosition().x, total) << gems;
        EXPECT_FLOAT_EQ(display->worldGemsIcon->transform()->localPosition().x, icon) << gems;
    }
}

TEST_F(WorldDisplayTest, TitleComesFromTheUpperCaseNameAndAMissingOneClearsIt) {
    auto* title = display->worldTitleQuad->gameObject()->GetComponent<engine::Renderer>();
    Configure("a", 0, 0, false, false);
    ASSERT_NE(title->material()->mainTexture(), nullptr);
    EXPECT_EQ(title->material()->mainTexture()->width(), 2);
    // No WorldTitleB exists under the resource root. This call must follow the one for "a", so
    // that there is a picture to clear.
    Configure("b", 0, 0, false, false);
    EXPECT_EQ(title->material()->mainTexture(), nullptr);
}

TEST_F(WorldDisplayTest, NewMarkerOnWorldEightUntilItWasEntered) {
    engine::Transform* marker = display->worldNewQuad.Get();
    Configure("8", 0, 0, false, false);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_FALSE(Hidden(marker));
    // The name is matched as text, not as a number: "08" gets no marker. It is then both switched
    // off and moved away, and the next "8" has to bring it back.
    Configure("08", 0, 0, false, false);
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_TRUE(Hidden(marker));
    Configure("8", 0, 0, false, false);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    engine::PlayerPrefs::SetInt("HAS_ENTER_8", 1);
    Configure("8", 0, 0, false, false);
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    Configure("7", 0, 0, false, false);
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
