/*
 * Runs one set of checks against MemoryStore and SqliteStore through the KeyValueStore interface,
 * so a difference between the two shows up as a failure under one backend's name. Each test gets a
 * store of its own from the Backend parameter's make function, and no value carries over from one
 * test to the next. The list of backends stands at the end; a further one needs only an entry
 * there.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

// Behaviour every backend shares, run against each of them.
struct SqliteInFolder {
    // Declared before the store, the folder is built first and destroyed last, so the database is
    // closed before its folder's destructor runs.
    engine::testing::TempFolder folder;
    SqliteStore store{folder / "prefs.db"};
};

struct Backend {
    std::string name;
    std::function<std::shared_ptr<KeyValueStore>()> make;
};

class KeyValueStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    // GoogleTest builds a new fixture object for each test and parameter, so this initialiser
    // makes a new, empty store every time.
    std::shared_ptr<KeyValueStore> store_ = GetParam().make();
};

TEST_P(KeyValueStoreTest, AbsentKeysAnswerTheDefault) {
    EXPECT_EQ(store_->GetInt("missing", 7), 7);
    EXPECT_EQ(store_->GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store_->GetString("missing", "none"), "none");
    EXPECT_FALSE(store_->HasKey("missing"));
}

TEST_P(KeyValueStoreTest, ValuesReadBackWithTheirType) {
    // The smallest int is written as a difference because 2147483648 does not fit an int and so
    // cannot simply be negated as one.
    EXPECT_TRUE(store_->SetInt("int", -2147483647 - 1));
    EXPECT_TRUE(store_->SetFloat("float", 0.1f));
    // The length is passed because the text holds a zero byte: three letters, two bytes for the
    // accented one, the zero and the x make 7. Built from the pointer alone, the string would end
    // after 5.
    EXPECT_TRUE(store_->SetString("text", std::string("caf\xC3\xA9\0x", 7)));
    EXPECT_TRUE(store_->SetString("empty", ""));
    EXPECT_EQ(store_->GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store_->GetFloat("float"), 0.1f);
    EXPECT_EQ(store_->GetString("text"), std::string("caf\xC3\xA9\0x", 7));
    // An empty text is a stored value, so the default must not take its place.
    EXPECT_EQ(store_->GetString("empty", "default"), "");
    EXPECT_TRUE(store_->HasKey("empty"));
}

TEST_P(KeyValueStoreTest, FloatsKeepTheirSpecialValues) {
    const float cases[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           -0.0f,
                           1.401298e-45f,
                           std::numeric_limits<float>::max()};
    for (const float value : cases) {
        store_->SetFloat("f", value);
        // The default 7 is none of the cases, so a value that was dropped cannot pass for one that
        // was read back.
        const float back = store_->GetFloat("f", 7.0f);
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(back));
        } else {
            // NaN differs even from itself, hence its own branch above. Here -0.0f equals 0.0f, so
            // only the sign bit shows whether the minus was kept.
            EXPECT_EQ(back, value);
            EXPECT_EQ(std::signbit(back), std::signbit(value)) << value;
        }
    }
}

TEST_P(KeyValueStoreTest, AReadWithAnotherTypeAnswersTheDefault) {
    store_->SetInt("int", 5);
    store_->SetFloat("float", 2.5f);
    // The text looks like a number on purpose: a backend that converts would answer 12 where the
    // default -1 is expected.
    store_->SetString("text", "12");
    EXPECT_EQ(store_->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("int", "d"), "d");
    EXPECT_EQ(store_->GetInt("float", -1), -1);
    EXPECT_EQ(store_->GetString("float", "d"), "d");
    EXPECT_EQ(store_->GetInt("text", -1), -1);
    EXPECT_EQ(store_->GetFloat("text", -1.0f), -1.0f);
}

TEST_P(KeyValueStoreTest, ASetReplacesTheValueAndItsType) {
    store_->SetInt("k", 1);
    store_->SetString("k", "now text");
    EXPECT_EQ(store_->GetInt("k", -1), -1);
    EXPECT_EQ(store_->GetString("k"), "now text");
}

// A read into a kept text answers what GetString answers, whatever the text held before; a text
// written over a longer or a shorter one reads back whole.
TEST_P(KeyValueStoreTest, ReadStringAnswersAsGetStringDoes) {
    store_->SetString("text", "2026-12-31 04:00:00");
    store_->SetString("text", "short");
    store_->SetString("grown", "a");
    store_->SetString("grown", "a much longer text than the first one");
    store_->SetInt("int", 5);
    store_->SetString("empty", "");
    for (const char* key : {"text", "grown", "int", "empty", "missing"}) {
        // Old content in the output shows whether a read replaces it fully, also when the answer
        // is an empty text or the default.
        std::string out = "left over from before";
        store_->ReadString(key, "default", out);
        EXPECT_EQ(out, store_->GetString(key, "default")) << key;
    }
    std::string out;
    store_->ReadString("text", "", out);
    EXPECT_EQ(out, "short");
    // A text with room enough is filled in place: a read in play makes no block.
    out.reserve(64);
    // The text read next has 37 characters and fits the 64 reserved, so an unchanged data pointer
    // proves that the string was not reallocated.
    const char* const storage = out.data();
    store_->ReadString("grown", "", out);
    EXPECT_EQ(out, "a much longer text than the first one");
    EXPECT_EQ(out.data(), storage);
}

TEST_P(KeyValueStoreTest, DeleteKeyAndDeleteAllRemoveValues) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->SetString("c", "3");
    store_->DeleteKey("a");
    store_->DeleteKey("never set");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_TRUE(store_->HasKey("b"));
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("b"));
    EXPECT_FALSE(store_->HasKey("c"));
    store_->SetInt("a", 9);
    EXPECT_EQ(store_->GetInt("a"), 9);
}

TEST_P(KeyValueStoreTest, KeysAreDataNotCode) {
    // Pasted into a statement, the quote would end the text literal early. The whole string has to
    // come back as one key, and its first letter alone must not be found.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    store_->SetString(hostile, "v");
    store_->SetInt("%", 1);
    EXPECT_EQ(store_->GetString(hostile), "v");
    EXPECT_FALSE(store_->HasKey("x"));
    EXPECT_FALSE(store_->HasKey("_"));  // no pattern matching on keys
    EXPECT_EQ(store_->GetInt("%"), 1);
}

TEST_P(KeyValueStoreTest, WritesInsideATransactionReadBackInsideAndAfterTheCommit) {
    store_->SetInt("kept", 1);
    {
        StoreTransaction outer(*store_);
        store_->SetInt("int", 4);
        store_->SetFloat("float", 0.25f);
        {
            // No Commit is called on the inner transaction; it ends with its scope, and the outer
            // one goes on taking writes afterwards.
            StoreTransaction inner(*store_);
            store_->SetString("text", "inner");
            store_->DeleteKey("kept");
        }
        EXPECT_EQ(store_->GetString("text"), "inner") << "after the inner commit";
        EXPECT_FALSE(store_->HasKey("kept"));
        store_->SetInt("int", 5);
        EXPECT_EQ(store_->GetInt("int"), 5);
        EXPECT_EQ(store_->GetFloat("float"), 0.25f);
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(store_->GetInt("int"), 5);
    EXPECT_EQ(store_->GetFloat("float"), 0.25f);
    EXPECT_EQ(store_->GetString("text"), "inner");
    EXPECT_FALSE(store_->HasKey("kept"));
    store_->SetInt("after", 6);
    EXPECT_EQ(store_->GetInt("after"), 6);
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreTest,
                         ::testing::Values(Backend{"Memory", [] { return std::make_shared<MemoryStore>(); }},
                                           Backend{"Sqlite",
                                                   [] {
                                                       auto owner = std::make_shared<SqliteInFolder>();
                                                       // This shared_ptr points at the store but shares
                                                       // ownership of the whole SqliteInFolder, so the
                                                       // temporary folder lives as long as the test holds
                                                       // its store.
                                                       return std::shared_ptr<KeyValueStore>(owner,
                                                                                             &owner->store);
                                                   }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
