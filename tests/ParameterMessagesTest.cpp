// Parameter messages: what the catalog does not cover: the default state in every archive
// kind, and printing that ignores the value.
#include "support/ArchiveKinds.hpp"
#include "support/MessageTesting.hpp"

#include <rosipc/messages/ParameterMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace rosipc_test {
namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::ArchiveKind;
using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

// Sends default-constructed parameter messages through a save and a load in the kind of each
// archive pair and checks that class, printed line and content survive. A table of base pointers
// lets one loop handle the different classes, with typeid telling them apart. Content is compared
// through a second save as XML, so no getters are needed. A separate plain test compares the
// printed lines of the set and get messages.
template <class P>
class ParameterMessagesInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(ParameterMessagesInEveryKind, AllArchivePairs, ArchivePairNames);

// Holding the message by its base type lets different classes share one table; the expected line
// stands beside it.
struct DefaultCase {
    std::shared_ptr<const Message> message;
    std::string line;
};

TYPED_TEST(ParameterMessagesInEveryKind, ADefaultConstructedMessageTravelsUnchangedAndPrintsZeroAndEmpty)
{
    const DefaultCase cases[] = {
        {std::make_shared<GetParamMessage>(), "  node: 0param: \n"},
        {std::make_shared<SetParamMessage>(), "  node: 0param: \n"},
        {std::make_shared<GetParamNamesMessage>(), "  node: 0\n"},
        {std::make_shared<HasParamMessage>(), "  node: 0param: \n"},
        {std::make_shared<SearchParamMessage>(), "  node: 0partial name: \n"},
        {std::make_shared<DeleteParamMessage>(), "  node: 0param: \n"},
    };
    for (const DefaultCase& c : cases) {
        // Bound to a reference first, so that typeid names the object's own class and not Message.
        const Message& original = *c.message;
        SCOPED_TRACE(typeid(original).name());
        const std::unique_ptr<Message> loaded =
            loadMessage(saveMessage(original, TypeParam::kind), TypeParam::kind);
        ASSERT_NE(loaded, nullptr);
        const Message& m = *loaded;
        // The load returns a base pointer, so the class has to be compared at run time; two
        // classes with the same printed line, such as get and delete, would otherwise pass for
        // each other.
        EXPECT_EQ(typeid(m), typeid(original));
        EXPECT_EQ(line(m), c.line);
        // Every field, the empty value vector of SetParamMessage included.
        EXPECT_EQ(saveMessage(m, ArchiveKind::Xml), saveMessage(original, ArchiveKind::Xml));
    }
}

TEST(ParameterMessages, SetParamPrintsTheLineOfGetParamWhateverItsValueHolds)
{
    const GetParamMessage get(-5, "rate");
    // The expected text comes from the get message and is not spelled out, so both lines must
    // change together. An empty value and one with two arrays give the same line.
    EXPECT_EQ(line(SetParamMessage(-5, "rate", {})), line(get));
    EXPECT_EQ(line(SetParamMessage(-5, "rate", {createScalar(30.0), createCharArray("hz")})), line(get));
    EXPECT_EQ(line(get, 1), "   node: -5param: rate\n");
}

} // namespace
} // namespace rosipc_test
