/*
 * Checks how a configuration document fills the Constants component, and what is used when it
 * cannot be fetched or accepted. The parsing component starts on the first engine frame, reads the
 * address from Constants, and calls updateConstants when the values are settled, which the fixture
 * counts. A bad answer or an address without https leads to the built-in document, while being
 * offline leaves the values as they are. The address and the reachability must therefore be set
 * before that first frame.
 */
#include "content/XMLParsing.h"

#include <gtest/gtest.h>

#include "content/Constants.h"
#include "content/ContentFixture.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Debug.h"

namespace game {
namespace {

using engine::testing::StepFramesUntil;
using engine::testing::TestHttpsServer;
using testing::ContentFixture;

// An empty last argument leaves its element out altogether, while the others, when empty, still
// give an empty element. The tests need both kinds of gap.
std::string Links(const std::string& rate, const std::string& data, const std::string& adi, const std::string& mgs,
                  const std::string& uri) {
    return "<LINKS><RATE_US>" + rate + "</RATE_US><DATA_URL>" + data + "</DATA_URL><ADI>" + adi + "</ADI><MGS>" + mgs +
           "</MGS>" + (uri.empty() ? "" : "<USE_NEW_URI>" + uri + "</USE_NEW_URI>") + "</LINKS>";
}

class XMLParsingTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        reach = engine::Application::internetReachability();
        engine::GameObject* object = engine::GameObject::Create("config");
        constants = object->AddComponent<Constants>();
        // These values differ from those in the served documents and in the built-in one, so a
        // test can tell where a value came from.
        constants->dataURL = "https://built.in/data/";
        constants->RateGame = "https://built.in/rate";
        parsing = object->AddComponent<XMLParsing>();
        parsing->constants = constants;
        // Set here and not only at the declaration, because one test calls SetUp again on the same
        // fixture.
        applied = 0;
        parsing->updateConstants = [this] { ++applied; };
    }
    void TearDown() override {
        engine::Application::SetInternetReachability(reach);
        ContentFixture::TearDown();
    }
    // Serves the document (or the status) and runs the component's start.
    void StartWith(int status, const std::string& document) {
        // Status and document are captured by value, since the handler runs later and on a server
        // thread.
        server->server().Get("/Game_Config.xml", [status, document](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(document, "text/xml");
        });
        server->Start();
        constants->xmlLink = server->Url("/Game_Config.xml");
        engine::Engine::Step(0.02f);  // Start
        // A failed assertion here leaves only this helper; the calling test goes on and its own
        // checks follow.
        ASSERT_TRUE(StepFramesUntil([&] { return applied > 0; }));
    }

    // Held by pointer so that a test can swap in a fresh server, with no routes, for each of its
    // cases.
    std::unique_ptr<TestHttpsServer> server = std::make_unique<TestHttpsServer>();
    Constants* constants = nullptr;
    XMLParsing* parsing = nullptr;
    int applied = 0;
    engine::NetworkReachability reach{};
};

TEST_F(XMLParsingTest, TheLastLinksElementWinsAndOnlyHttpsLinksAreTaken) {
    // The elements are applied in order, and a refused link leaves the earlier one standing. "
    // TRUE " is accepted despite its spaces and capitals, but is stored unchanged.
    StartWith(200, "<DATA>" + Links("https://a/rate", "https://a/data/", "10", "true", "false") +
                       Links("http://b/rate", "https://b/data/", "45", " TRUE ", "False") + "</DATA>");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(constants->RateGame, "https://a/rate");  // the second link is not https
    EXPECT_EQ(constants->dataURL, "https://b/data/");
    EXPECT_FLOAT_EQ(constants->AdsInterval, 45.0f);
    EXPECT_EQ(constants->MoreGames, " TRUE ");
    EXPECT_EQ(constants->UseNewURI, "False");
}

// An element's text includes the text of elements nested in it.
TEST_F(XMLParsingTest, NestedTextCountsAndAPlainDataAddressIsKept) {
    StartWith(200, "<DATA>" + Links("https://a/rate", "https://a/data/", "10", "true", "false") +
                       Links("https://c/<i>ra<b>t</b></i>e", "http://c/data/", "<x>2</x>5", "false", "true") + "</DATA>");
    EXPECT_EQ(constants->RateGame, "https://c/rate");
    EXPECT_EQ(constants->dataURL, "https://a/data/");  // the later address is not https
    EXPECT_FLOAT_EQ(constants->AdsInterval, 25.0f);
    EXPECT_EQ(constants->UseNewURI, "true");
}

TEST_F(XMLParsingTest, BadAnswersFallBackToTheBuiltInDocument) {
    struct Case {
        int status;
        std::string document;
        const char* log;
    };
    // The first case carries a good document, so the status alone rejects it. In the cases with
    // status 200 and readable XML, a single missing or bad value is enough to drop the whole
    // document, including its valid data address.
    const std::vector<Case> cases = {
        {404, "<DATA>" + Links("https://x/r", "https://x/d/", "1", "true", "true") + "</DATA>", "Something is wrong"},
        {500, "", "Something is wrong"},
        {200, "<DATA>" + Links("https://x/r", "https://x/d/", "1", "true", "") + "</DATA>", "Something is wrong"},
        {200, "<DATA>" + Links("https://x/r", "https://x/d/", "", "true", "true") + "</DATA>", "Something is wrong"},
        {200, "<DATA>" + Links("https://x/r", "https://x/d/", "1", "yes", "true") + "</DATA>", "Something is wrong"},
        {200, "not xml <", "Something is wrong"},
        {200, "<DATA>" + Links("https://x/r", "https://x/d/", "NaN", "true", "true") + "</DATA>", "Something is wrong"},
        {200,
         "<DATA><LINKS><DATA_URL>https://x/d/</DATA_URL><ADI>1</ADI><MGS>true</MGS><USE_NEW_URI>true</USE_NEW_URI>"
         "</LINKS></DATA>",
         "Something is wrong"},  // no RATE_US
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // The framework calls SetUp and TearDown once per test, so each case renews the fixture by
        // hand. TearDown goes first to match the SetUp already done, and the framework's own
        // TearDown matches the last one.
        TearDown();
        SetUp();
        server = std::make_unique<TestHttpsServer>();
        // A capture for each case keeps a message from an earlier case from satisfying the check.
        engine::LogCapture log;
        StartWith(c.status, c.document);
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_FALSE(log.Contains("XML Download Error"));  // every request here finished
        EXPECT_EQ(applied, 1);
        EXPECT_EQ(constants->dataURL, "https://cdn.ulmecgames.com/oskelt/");  // the built-in document's
        EXPECT_EQ(constants->UseNewURI, "false");
    }
}

// Without an https address nothing is asked of the network: the built-in document is read.
TEST_F(XMLParsingTest, WithoutAnHttpsAddressTheBuiltInDocumentIsRead) {
    for (const char* link : {"", "http://plain.example/Game_Config.xml"}) {
        SCOPED_TRACE(link);
        applied = 0;
        constants->xmlLink = link;
        // Put back for each address, so the second pass cannot succeed on the value the first one
        // left.
        constants->dataURL = "https://built.in/data/";
        engine::LogCapture log;
        // Called directly and without a frame step: the built-in document is applied before the
        // call returns.
        parsing->Start();
        EXPECT_EQ(applied, 1);
        EXPECT_TRUE(log.Contains("XML configuration: no https address"));
        EXPECT_EQ(constants->dataURL, "https://cdn.ulmecgames.com/oskelt/");
        EXPECT_EQ(engine::net::HttpClient::ActiveCount(), 0);
    }
}

TEST_F(XMLParsingTest, OfflineTheLauncherGetsTheValuesConstantsHolds) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::LogCapture log;
    // This step runs the component's start, which is why the network is switched off before it.
    // Not even the built-in document is read: the data address stays the fixture's.
    engine::Engine::Step(0.02f);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(constants->dataURL, "https://built.in/data/");
    // The fixture never sets the interval, so 30 is the value Constants starts with.
    EXPECT_FLOAT_EQ(constants->AdsInterval, 30.0f);
}

}  // namespace
}  // namespace game
