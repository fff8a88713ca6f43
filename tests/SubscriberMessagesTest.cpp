// Subscriber messages: what the catalog does not cover: printing of defaults, of empty
// values and of fields that are never printed, a default-constructed message as XML, the
// limits of the numbers and both values of the flag in every archive kind.
#include "support/ArchiveKinds.hpp"
#include "support/MessageTesting.hpp"
#include "support/XmlElements.hpp"

#include <rosipc/messages/SubscriberMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rosipc_test {
namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

TEST(SubscriberMessages, PrintTheirLabelsBackToBackAndNothingOfTheirVectorsOrFlag)
{
    // The same two arrays fill the vectors of the create, subscribe and delete rows, so if
    // printing began to include vector contents, those rows would stop matching.
    const DataArrayVector several{createScalar(1.0), createCharArray("x")};
    struct Case {
        const char* what;
        // Filled by line() while the table is being built, so the loop below only compares
        // finished strings.
        std::string printed;
        std::string expected;
    };
    // No separator stands between a value and the next label: handle 6 and path "p" come out as
    // "node: 6path: ptopic: t". The two filled create rows differ only in their vectors and flag
    // but expect the same text, which shows that neither is printed. An indent of 4 adds to the
    // two leading spaces, so the delete rows start with six.
    const Case cases[] = {
        {"default create", line(CreateSubscriberMessage()), "  node: 0path: topic: class: call: \n"},
        {"create, empty vectors, flag off", line(CreateSubscriberMessage(6, "p", "t", "c", "cb", {}, {}, false)),
         "  node: 6path: ptopic: tclass: ccall: cb\n"},
        {"create, full vectors, flag on",
         line(CreateSubscriberMessage(6, "p", "t", "c", "cb", several, several, true)),
         "  node: 6path: ptopic: tclass: ccall: cb\n"},
        {"subscribe, empty callback", line(SubscribeMessage(2, "", several)), "  Handle: 2Callback: \n"},
        {"start/stop, command -1", line(StartStopSubscribeMessage(7, -1, "q")), "  Handle: 7Command: -1Queue: q\n"},
        {"default start/stop", line(StartStopSubscribeMessage()), "  Handle: 0Command: 0Queue: \n"},
        {"delete at indent 4", line(DeleteSubscriberMessage(9, several), 4), "      handle: 9\n"},
        {"delete, no data, at indent 4", line(DeleteSubscriberMessage(9, {}), 4), "      handle: 9\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.printed, c.expected) << c.what;
}

TEST(SubscriberMessages, ADefaultCreateSubscriberMessageHoldsZeroEmptyValuesAndFalseUnderItsNames)
{
    // Both XML kinds have to meet the same expectations, so the body doesn't branch on the kind.
    for (ArchiveKind kind : {ArchiveKind::Xml, ArchiveKind::PolymorphicXml}) {
        SCOPED_TRACE(std::string(foundation::msg_svc::exchange::archiveKindName(kind)));
        const XmlElement root = parseXml(saveMessage(CreateSubscriberMessage(), kind));
        // Stops the test here if the root is empty, because the next line takes the first child by
        // index.
        ASSERT_EQ(root.children.size(), 1u);
        const XmlElement& object = root.children[0];
        // Order matters as well as spelling. The checks below use positions in this list: 1 is the
        // handle, 2 to 5 are the strings, 6 and 7 the vectors and 8 the flag. A field added or
        // moved in the archive means changing both the list and those indexes.
        const std::vector<std::string> names{"CreateSubscriber", "NodeHandle", "Path",          "Topic",    "ClassName",
                                             "Callback",         "QoS",        "DependentLibs", "IncPubGid"};
        ASSERT_EQ(childNames(object), names);
        EXPECT_EQ(object.children[1].text, "0");
        for (std::size_t i = 2; i <= 5; ++i) EXPECT_EQ(object.children[i].text, "") << names[i];
        // An empty vector is still written, as an element whose single child numel holds 0.
        // Comparing the whole list of child names also rules out stray array elements.
        for (std::size_t i = 6; i <= 7; ++i) {
            ASSERT_EQ(childNames(object.children[i]), std::vector<std::string>{"numel"}) << names[i];
            EXPECT_EQ(object.children[i].children[0].text, "0") << names[i];
        }
        // The flag is written as a digit, so false reads "0", just like a zero handle.
        EXPECT_EQ(object.children[8].text, "0");
    }
}

template <class P>
class SubscriberMessagesInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(SubscriberMessagesInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(SubscriberMessagesInEveryKind, KeepDefaultsEmptyValuesBothFlagsAndTheLimitsOfTheNumbers)
{
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<long>;
    // The second array holds both ends of the 32-bit unsigned range, 0 and 4294967295.
    const DataArrayVector two{createCharArray("best_effort"), createArray<std::uint32_t>({1, 2}, {0u, 4294967295u})};
    const DataArrayVector one{createScalar<std::int64_t>(-5)};

    // The handle 4294967297 is 2^32 + 1, so if it were cut to 32 bits it would come back as 1. The
    // last two rows swap the vectors, which differ in length and content, so QoS restored into the
    // libraries or the reverse would show. The flag is true in one row and false in the others.
    const CreateSubscriberMessage creates[] = {
        CreateSubscriberMessage(),
        CreateSubscriberMessage(4294967297L, "", "", "", "", {}, {}, false),
        CreateSubscriberMessage(Long::min(), "/p", "/t", "C", "cb", two, one, true),
        CreateSubscriberMessage(Long::max(), "/p", "/t", "C", "cb", one, two, false),
    };
    for (const CreateSubscriberMessage& sent : creates) {
        const auto loaded = roundTrip(sent, TypeParam::kind);
        // A null result ends the test for this kind, because the lines below dereference it.
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->nodeHandle(), sent.nodeHandle());
        EXPECT_EQ(loaded->path(), sent.path());
        EXPECT_EQ(loaded->topic(), sent.topic());
        EXPECT_EQ(loaded->className(), sent.className());
        EXPECT_EQ(loaded->callback(), sent.callback());
        EXPECT_EQ(loaded->qos(), sent.qos());
        EXPECT_EQ(loaded->dependentLibs(), sent.dependentLibs());
        EXPECT_EQ(loaded->incPubGid(), sent.incPubGid());
    }

    // 4294967296 is 2^32, whose low 32 bits are zero: a handle cut to 32 bits would return as 0
    // and fail the comparison.
    for (long handle : {Long::min(), -1L, 0L, 4294967296L, Long::max()}) {
        const auto subscribe = roundTrip(SubscribeMessage(handle, "", two), TypeParam::kind);
        ASSERT_NE(subscribe, nullptr);
        EXPECT_EQ(subscribe->handle(), handle);
        EXPECT_EQ(subscribe->callback(), "");
        EXPECT_EQ(subscribe->data(), two);
        // The delete message travels with no data while the subscribe message above carries two
        // arrays, so each handle is tried beside a full and an empty vector.
        const auto remove = roundTrip(DeleteSubscriberMessage(handle, {}), TypeParam::kind);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->handle(), handle);
        EXPECT_TRUE(remove->data().empty());
    }

    for (int command : {Int::min(), -1, 0, Int::max()}) {
        // The handle stays outside the range of a 32-bit int, so it can't be mistaken for any of
        // the commands tried.
        const auto loaded =
            roundTrip(StartStopSubscribeMessage(-4294967296L, command, "queue"), TypeParam::kind);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->handle(), -4294967296L);
        EXPECT_EQ(loaded->command(), command);
        EXPECT_EQ(loaded->queue(), "queue");
    }
}

} // namespace
} // namespace rosipc_test
