// Publisher messages: what the catalog does not cover: printing of defaults and of
// whatever the vectors hold, and the limits of the handles in every archive kind.
#include "support/ArchiveKinds.hpp"
#include "support/MessageTesting.hpp"

#include <rosipc/messages/PublisherMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rosipc_test {
namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::Message;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

// Pins the printed lines of the publisher messages, then sends the messages through a save and a
// load in the kind of each archive pair. The printing test gathers its lines in a table and
// compares them in one loop. The typed test reads the fields back through getters and compares
// them with what was sent, which needs equality on the array vectors. Its values are chosen so
// that limits, empty strings and empty vectors all occur.
TEST(PublisherMessages, PrintTheirLabelsBackToBackAndNoneOfTheirVectors)
{
    // Three arrays of different content, used where a message must print the same line however
    // full its vectors are.
    const DataArrayVector several{createScalar(1.0), createCharArray("x"), createScalar(true)};
    struct Case {
        const char* what;
        // Filled while the table is built, so the loop only compares finished strings and the rows
        // can use unrelated message classes.
        std::string printed;
        std::string expected;
    };
    const Case cases[] = {
        {"default create", line(CreatePublisherMessage()), "  node: 0path: topic: class: \n"},
        {"create, vectors full",
         line(CreatePublisherMessage(-1, "p", "t", "c", several, several)), "  node: -1path: ptopic: tclass: c\n"},
        {"publish at indent 3", line(PublishMessage(5, several), 3), "     handle: 5\n"},
        {"publish, no data, at indent 3", line(PublishMessage(5, {}), 3), "     handle: 5\n"},
        {"delete, negative", line(DeletePublisherMessage(-7, several)), "  handle: -7\n"},
        {"default delete", line(DeletePublisherMessage()), "  handle: 0\n"},
    };
    // A non-fatal check, so one wrong line does not hide the others; the label tells which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(c.printed, c.expected) << c.what;
}

template <class P>
class PublisherMessagesInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(PublisherMessagesInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(PublisherMessagesInEveryKind, KeepDefaultsEmptyValuesAndTheLimitsOfTheHandles)
{
    using Long = std::numeric_limits<long>;
    // The int64 array has dimensions 1 by 2 for its two values, the lowest and the highest long.
    // The three arrays differ in element type, so the comparison after loading covers text,
    // integers and a floating-point number.
    const DataArrayVector three{createCharArray("a"), createArray<std::int64_t>({1, 2}, {Long::min(), Long::max()}),
                                createScalar(0.5)};
    // One row leaves the first vector empty and fills the second, the next does the reverse. If
    // loading exchanged the two vectors, both rows would fail, while two equal vectors would hide
    // it.
    const CreatePublisherMessage creates[] = {
        CreatePublisherMessage(),
        CreatePublisherMessage(Long::min(), "", "", "", {}, three),
        CreatePublisherMessage(Long::max(), "/p", "/t", "C", three, {}),
    };
    for (const CreatePublisherMessage& sent : creates) {
        const auto loaded = roundTrip(sent, TypeParam::kind);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->nodeHandle(), sent.nodeHandle());
        EXPECT_EQ(loaded->path(), sent.path());
        EXPECT_EQ(loaded->topic(), sent.topic());
        EXPECT_EQ(loaded->className(), sent.className());
        EXPECT_EQ(loaded->qos(), sent.qos());
        EXPECT_EQ(loaded->dependentLibs(), sent.dependentLibs());
    }
    // The limits and -1 show that a handle keeps its sign and full width; 0 is also what a default
    // message holds.
    for (long handle : {Long::min(), -1L, 0L, Long::max()}) {
        const auto publish = roundTrip(PublishMessage(handle, three), TypeParam::kind);
        ASSERT_NE(publish, nullptr);
        EXPECT_EQ(publish->handle(), handle);
        EXPECT_EQ(publish->data(), three);
        // The delete message travels with an empty vector while the publish message above carries
        // three arrays, so both a filled and an empty data field are loaded at each handle.
        const auto remove = roundTrip(DeletePublisherMessage(handle, {}), TypeParam::kind);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->handle(), handle);
        EXPECT_TRUE(remove->data().empty());
    }
}

// Each class of the family, loaded through Message, reaches the RosServiceAPI operation
// of its own class once, with the loaded object itself, and hands back its result.
} // namespace
} // namespace rosipc_test
