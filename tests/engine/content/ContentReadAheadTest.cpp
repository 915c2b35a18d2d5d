/*
 * Tests the read-ahead twice: on its own with a scripted reader, then through Resources with real
 * files. Start gets two functions, one that makes the list of paths and one that reads a path, and
 * a worker goes down the list while Take asks for single files. Promises hold the worker at chosen
 * points, so the tests can ask for a file before, during and after its read. The last test swaps
 * in files on disk and checks outcome, error text and freshness.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "engine/content/ContentReadAhead.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// A reader that makes a document {"n": <count so far>} for each path, counts its calls per path
// and holds on "slow.json" until it is let go.
struct CountingReader {
    std::mutex mutex;
    std::map<std::string, int> calls;
    // Declared before slowMayGo because member initializers run in declaration order, and the
    // future must come from a promise that already exists. The same holds for the pair below.
    std::promise<void> letSlowGo;
    std::shared_future<void> slowMayGo = letSlowGo.get_future().share();
    std::promise<void> slowStartedPromise;
    std::future<void> slowStarted = slowStartedPromise.get_future();

    FileRead operator()(const std::string& path, ContentValue& out, std::string& error) {
        if (path == "slow.json") {
            // A promise can be set once, so a second read of "slow.json" would throw
            // std::future_error here.
            slowStartedPromise.set_value();
            slowMayGo.wait();
        }
        // Taken after the wait, not before: while the worker is held on "slow.json", Take must
        // still be able to run this reader for "after.json" on the test's thread.
        std::lock_guard lock(mutex);
        // The first read of a path yields {"n": 1}, a second would yield {"n": 2}, so the number
        // in a document tells which read it came from.
        const int n = ++calls[path];
        std::string parseError;
        if (!ParseContent("{\"n\": " + std::to_string(n) + "}", out, parseError)) error = parseError;
        return FileRead::Parsed;
    }
};

// Gives -1 when the field is absent, which can't be mistaken for a count, as those start at 1.
double Number(const ContentValue& document) {
    const ContentValue* n = document.Find("n");
    return n ? n->number : -1.0;
}

TEST(ContentReadAheadTest, EachFileIsReadOnceAndHandedOutOnceWhoeverComesFirst) {
    CountingReader reader;
    // Declared after the reader and so destroyed before it, since the function handed to Start
    // keeps a reference to the reader.
    ContentReadAhead ahead;
    ahead.Start(
        [] {
            return std::vector<std::string>{"first.json", "slow.json", "after.json", "first.json"};
        },
        [&reader](const std::string& path, ContentValue& out, std::string& error) {
            return reader(path, out, error);
        });
    reader.slowStarted.wait();  // the worker is held on the second file

    ContentValue document;
    std::string error;
    ASSERT_EQ(ahead.Take("first.json", document, error), FileRead::Parsed) << "done before the worker held";
    EXPECT_EQ(Number(document), 1);
    // nullopt means the read-ahead has nothing to give, which differs from a FileRead that reports
    // a failed read.
    EXPECT_EQ(ahead.Take("first.json", document, error), std::nullopt) << "handed out once";
    // The worker has not come to it: the reader reads it here rather than wait.
    ASSERT_EQ(ahead.Take("after.json", document, error), FileRead::Parsed);
    EXPECT_EQ(Number(document), 1);
    EXPECT_EQ(ahead.Take("elsewhere.json", document, error), std::nullopt) << "never on the list";

    // The file in the worker's hands: the reader waits for it.
    auto slow = std::async(std::launch::async, [&ahead] {
        ContentValue d;
        std::string e;
        const std::optional<FileRead> read = ahead.Take("slow.json", d, e);
        return std::make_pair(read, Number(d));
    });
    // Take may run before or after this line. Either way it must end with the worker's one read,
    // so the test doesn't depend on timing.
    reader.letSlowGo.set_value();
    const auto [slowRead, slowNumber] = slow.get();
    EXPECT_EQ(slowRead, FileRead::Parsed);
    EXPECT_EQ(slowNumber, 1);

    ahead.Stop();
    // Comparing the whole map also shows that "first.json", listed twice, was read once, that the
    // worker skipped "after.json" once Take had read it, and that asking for "elsewhere.json"
    // called no reader.
    EXPECT_EQ(reader.calls,
              (std::map<std::string, int>{{"first.json", 1}, {"slow.json", 1}, {"after.json", 1}}));
}

TEST(ContentReadAheadTest, StoppingWaitsForTheFileInHandAndDropsEverything) {
    CountingReader reader;
    ContentReadAhead ahead;
    ahead.Start(
        [] {
            return std::vector<std::string>{"slow.json", "never.json"};
        },
        [&reader](const std::string& path, ContentValue& out, std::string& error) {
            return reader(path, out, error);
        });
    reader.slowStarted.wait();
    auto stopping = std::async(std::launch::async, [&ahead] { ahead.Stop(); });
    // The worker may be let go before Stop has begun and then reach "never.json", so the checks
    // below say nothing about whether that file was read, only that it isn't handed out.
    reader.letSlowGo.set_value();
    stopping.get();
    ContentValue document;
    std::string error;
    for (const char* path : {"slow.json", "never.json"})
        EXPECT_EQ(ahead.Take(path, document, error), std::nullopt) << path << ": dropped, nobody took it";
    EXPECT_EQ(reader.calls["slow.json"], 1) << "read to its end";
}

TEST(ContentReadAheadTest, AReaderThatComesBeforeTheListIsMadeWaitsForIt) {
    std::promise<void> letTheListGo;
    CountingReader reader;
    ContentReadAhead ahead;
    ahead.Start(
        [listMayGo = letTheListGo.get_future().share()] {
            // Holds the making of the list itself. The future is shared so that the lambda holding
            // it can be copied.
            listMayGo.wait();
            return std::vector<std::string>{"listed.json"};
        },
        [&reader](const std::string& path, ContentValue& out, std::string& error) {
            return reader(path, out, error);
        });
    auto taken = std::async(std::launch::async, [&ahead] {
        ContentValue document;
        std::string error;
        return ahead.Take("listed.json", document, error);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most often the reader asks first
    // If Take only comes after this, the result is the same, so a slow thread can't fail the test;
    // the sleep just makes the waiting case likely.
    letTheListGo.set_value();
    EXPECT_EQ(taken.get(), FileRead::Parsed) << "not taken for a file off the list";
    ahead.Stop();
    EXPECT_EQ(reader.calls["listed.json"], 1);
}

// Through the content folder: the outcomes a reader would get from the disk, and nothing stale.
TEST(ContentReadAheadTest, ContentReadAheadGivesWhatTheDiskGivesAndNothingStale) {
    ScratchContent content;
    content.Write("notes/good.json", R"({"n": 1})");
    content.Write("notes/bad.json", "{\n\"n\": 1,,\n}");
    Resources::ReadAhead([] {
        return std::vector<std::string>{"notes/good.json", "notes/bad.json", "notes/none.json"};
    });
    const struct {
        const char* path;
        FileRead expected;
        const char* error;  // how the message starts
    } cases[] = {
        {"notes/good.json", FileRead::Parsed, ""},
        {"notes/bad.json", FileRead::Malformed, "notes/bad.json:2: "},
        {"notes/none.json", FileRead::Unreadable, "notes/none.json: no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ContentValue document;
        std::string error;
        EXPECT_EQ(Resources::ReadContent(c.path, document, error), c.expected);
        // rfind with position 0 asks whether the error starts with the text. The stray comma of
        // bad.json is on its second line, hence the ":2: ".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        if (c.expected == FileRead::Parsed) {
            EXPECT_EQ(Number(document), 1);
        }
    }

    // Read ahead, then changed on disk: once the read-ahead stops, the disk is read again.
    Resources::ReadAhead([] { return std::vector<std::string>{"notes/good.json"}; });
    // The worker may have read the file before or after this write. A document kept from before it
    // would show 1.
    content.Write("notes/good.json", R"({"n": 2})");
    Resources::StopReadingAhead();
    ContentValue document;
    std::string error;
    ASSERT_EQ(Resources::ReadContent("notes/good.json", document, error), FileRead::Parsed);
    EXPECT_EQ(Number(document), 2);

    // Read ahead in one folder, asked for in another: the other folder's file.
    content.Write("moved/notes/good.json", R"({"n": 3})");
    Resources::ReadAhead([] { return std::vector<std::string>{"notes/good.json"}; });
    // The first folder's file still says 2, so a 3 can only come from the new root.
    Resources::SetContentRoot(content.root() / "moved");
    ASSERT_EQ(Resources::ReadContent("notes/good.json", document, error), FileRead::Parsed);
    EXPECT_EQ(Number(document), 3);
}

}  // namespace
}  // namespace ng
