/*
 * Checks how content text becomes records, which paths may be read, and how loaded assets are
 * cached. The record tests need no files: they pass text and a path that serves only to name the
 * source in errors. The path and cache tests share a fixture that fills a scratch folder with
 * ordinary, oversized and linked files and puts one more folder beside it. The asset cache and the
 * load counter outlive a single test, so the fixture resets them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/ContentFixture.h"

namespace ng {
namespace {

struct Order {
    std::string dish;
    Doneness doneness = Doneness::Raw;
    int count = 1;
    // Ties each JSON key to a member. The keys are plain strings, so renaming a member leaves the
    // file format as it is.
    static void Describe(RecordFields<Order>& f) {
        f("dish", &Order::dish)("doneness", &Order::doneness)("count", &Order::count);
    }
};

// Covers one field of each kind: number, vector, color, nested record and list of records.
struct Day {
    int index = 0;
    glm::vec3 start{0.0f};
    Color sky{0.0f};
    HeatSettings heat;
    std::vector<Order> orders;
    static void Describe(RecordFields<Day>& f) {
        f("index", &Day::index)("start", &Day::start)("sky", &Day::sky)("heat", &Day::heat)("orders",
                                                                                            &Day::orders);
    }
};

TEST(ContentRecordTest, FillsNestedRecordsByFieldName) {
    // The line with slashes lies inside the raw string, so it is parsed too and shows that content
    // files may hold comments.
    const char* text = R"({
        // Fields may come in any order and be left out.
        "orders": [{"dish": "hotdog", "doneness": "Done"}, {"count": 2, "dish": "burger"}],
        "index": 2, "start": [1, 0, -4], "sky": "#000000FF", "heat": {"slots": 3}
    })";
    Day day;
    std::vector<std::string> errors;
    ASSERT_TRUE(Resources::ReadRecordText(text, "days/2.json", day, errors))
        << ::testing::PrintToString(errors);
    EXPECT_EQ(day.index, 2);
    EXPECT_EQ(day.start, glm::vec3(1, 0, -4));
    // The last pair of digits is alpha: FF becomes 1.
    EXPECT_EQ(day.sky, Color(0, 0, 0, 1));
    EXPECT_EQ(day.heat.slots, 3);
    ASSERT_EQ(day.orders.size(), 2u);
    EXPECT_EQ(day.orders[0].dish, "hotdog");
    EXPECT_EQ(day.orders[0].doneness, Doneness::Done);
    EXPECT_EQ(day.orders[1].count, 2);
    EXPECT_EQ(day.orders[1].doneness, Doneness::Raw) << "a field left out keeps its default";
}

TEST(ContentRecordTest, ReportsEveryProblemWithLineAndField) {
    Day day;
    std::vector<std::string> errors;
    EXPECT_FALSE(Resources::ReadRecordText(
        "{\"index\": \"two\",\n \"orders\": [{\"dish\": \"a\"}, {\"count\": 2.5}],\n"
        " \"weather\": 1, \"heat\": [1]}",
        "days/x.json", day, errors));
    // Reading goes on after a problem, so one pass reports all four, in the order of the text.
    // List positions count from 0, and the fields left out of orders[0] are no error.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "days/x.json:1: index: expected a whole number, found a string",
                          "days/x.json:2: orders[1].count: expected a whole number, found 2.5",
                          "days/x.json:3: weather: unknown field",
                          "days/x.json:3: heat: expected an object, found a list",
                      }));
    errors.clear();
    EXPECT_FALSE(Resources::ReadRecordText("{\n\"index\": 1\n\"start\": []}", "days/y.json", day, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("days/y.json:3: syntax error", 0), 0u) << errors[0];
}

struct ContentResourcesTest : ::testing::Test {
    ScratchContent content;
    // A sibling whose name begins with the content folder's own name, as "x-outside" does beside
    // "x". Comparing paths as bare strings would take it for a part of the folder.
    std::filesystem::path outside =
        content.root().parent_path() / (content.root().filename().string() + "-outside");

    ContentResourcesTest() {
        content.Write("notes/inside.txt", "ok");
        ::mkfifo((content.root() / "notes/pipe").c_str(), 0600);  // opening it would wait for a writer
        content.Write("notes/huge.txt", "");
        // One byte over the limit, the smallest size that must be refused. resize_file needs an
        // existing file, hence the empty write before it.
        std::filesystem::resize_file(content.root() / "notes/huge.txt", bounds::kContentFileBytes + 1);
        std::filesystem::create_directories(outside);
        std::ofstream(outside / "secret.txt") << "secret";
        // This link leads out of the folder and the one below stays within it, so the cases can
        // show that a link is judged by where it leads.
        std::filesystem::create_directory_symlink(outside, content.root() / "escape");
        std::filesystem::create_symlink(content.root() / "notes/inside.txt",
                                        content.root() / "notes/alias.txt");
        Note::loads = 0;
        Resources::ClearCache();
    }
    ~ContentResourcesTest() override {
        // It lies beside the content root, not under it, so it needs its own removal.
        std::filesystem::remove_all(outside);
        Resources::ClearCache();
    }
};

TEST_F(ContentResourcesTest, PathsCannotLeaveTheContentFolder) {
    // Names a file that does exist, so the refusal can't be put down to a missing file.
    const std::string secret = "../" + outside.filename().string() + "/secret.txt";
    const struct {
        std::string path;
        const char* problem;  // empty: readable
    } cases[] = {
        {"notes/inside.txt", ""},
        {"notes/alias.txt", ""},
        {"notes/./inside.txt", ""},
        {"", "empty content path"},
        {(outside / "secret.txt").string(), "relative to the content folder"},
        {secret, "may not use \"..\""},
        {"notes/../../x.txt", "may not use \"..\""},
        {"escape/secret.txt", "leads outside the content folder"},
        {"notes/none.txt", "no such file in the content folder"},
        {"notes", "not a regular file"},
        {"notes/pipe", "not a regular file"},
        {"notes/huge.txt", "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text, error;
        const bool read = Resources::ReadText(c.path, text, error);
        // An empty problem text marks a path that must be readable. For the others the error only
        // has to contain the text.
        EXPECT_EQ(read, *c.problem == '\0');
        if (read)
            EXPECT_EQ(text, "ok");
        else
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST_F(ContentResourcesTest, AssetsLoadOncePerPathUntilTheCacheIsCleared) {
    std::string error;
    auto first = Resources::Load<Note>("notes/inside.txt");
    auto again = Resources::Load<Note>("notes/inside.txt");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->text, "ok");
    EXPECT_EQ(Resources::Load<Note>("notes/none.txt", &error), nullptr);
    EXPECT_EQ(Resources::Load<Note>("notes/none.txt", &error), nullptr);
    EXPECT_EQ(error, "notes/none.txt: no such file in the content folder") << "a failure keeps its message";
    // One load for inside.txt and one for none.txt: the counter also goes up for a load that
    // fails.
    EXPECT_EQ(Note::loads, 2) << "neither a success nor a failure is read twice";

    Resources::ClearCache();
    EXPECT_NE(Resources::Load<Note>("notes/inside.txt"), first);
    // Only inside.txt is asked for after the clearing, so the count rises from 2 to 3.
    EXPECT_EQ(Note::loads, 3);
}

}  // namespace
}  // namespace ng
