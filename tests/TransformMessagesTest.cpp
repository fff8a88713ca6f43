// Transform-tree messages: what the catalog does not cover: the limits of handles and
// times and awkward frame names in every archive kind, the buffer time's seconds and
// nanoseconds under one archive name, the lookup and the can-transform request differing
// only in their class, and the default state.
#include "support/ArchiveKinds.hpp"
#include "support/MessageTesting.hpp"
#include "support/XmlElements.hpp"

#include <rosipc/messages/TransformMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <limits>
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

using UInt = std::numeric_limits<unsigned int>;
using Long = std::numeric_limits<long>;

template <class P>
class TransformMessagesInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(TransformMessagesInEveryKind, AllArchivePairs, ArchivePairNames);

// Lookup and can-transform requests share every field, so one body checks both.
template <class T>
void expectFramesAndTimesSurvive(ArchiveKind kind)
{
    // The fields stand in the order of the constructor arguments used below, which makes a row
    // read like the call it produces.
    struct Case {
        long handle;
        std::string target;
        std::string source;
        unsigned int timeSec, timeNsec, timeoutSec, timeoutNsec;
    };
    // Within each row the four times are all different, so a value restored into the wrong field
    // fails. 1000000000 nanoseconds is a whole second and must come back as it is, not carried
    // into the seconds. The names cover empty strings, leading and trailing spaces, a tab and XML
    // markup. The text "&amp;" is five characters of the name and must not return as a single
    // ampersand.
    const Case cases[] = {
        {Long::min(), "", "", UInt::max(), 0u, UInt::max() - 1u, 1u},
        {-1, "  base link ", "odom\tframe", 0u, UInt::max(), 1u, UInt::max() - 1u},
        {Long::max(), "<map attr=\"x\">&amp;</map>", "it's ]]> <!-- -->", 7u, 1000000000u, UInt::max(), 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto loaded = roundTrip(T(c.handle, c.target, c.source, c.timeSec, c.timeNsec, c.timeoutSec,
                                        c.timeoutNsec, {createCharArray("frame")}),
                                      kind);
        // In a helper this assertion leaves only the helper, so the remaining rows are skipped but
        // the caller carries on.
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->handle(), c.handle);
        EXPECT_EQ(loaded->targetFrame(), c.target);
        EXPECT_EQ(loaded->sourceFrame(), c.source);
        EXPECT_EQ(loaded->targetTimeSec(), c.timeSec);
        EXPECT_EQ(loaded->targetTimeNsec(), c.timeNsec);
        EXPECT_EQ(loaded->timeoutSec(), c.timeoutSec);
        EXPECT_EQ(loaded->timeoutNsec(), c.timeoutNsec);
        EXPECT_EQ(loaded->data(), DataArrayVector{createCharArray("frame")});
    }
}

TYPED_TEST(TransformMessagesInEveryKind, LookupAndCanTransformKeepLimitsAndAwkwardFrameNames)
{
    // Two separate calls: a fatal failure in the lookup check returns here and the can-transform
    // check still runs.
    expectFramesAndTimesSurvive<LookupTransformMessage>(TypeParam::kind);
    expectFramesAndTimesSurvive<CanTransformMessage>(TypeParam::kind);
}

TYPED_TEST(TransformMessagesInEveryKind, SetBufferTimeRestoresSecondsAndNanosecondsIntoTheirOwnFields)
{
    // Seconds and nanoseconds unequal, so a value restored into the other field shows.
    struct Case {
        long handle;
        unsigned int sec, nsec;
    };
    // The first two rows mirror each other, with the maximum in the seconds and then in the
    // nanoseconds. If one value were copied into both fields, at least one of these rows would
    // fail.
    const Case cases[] = {{Long::min(), UInt::max(), 0u}, {-1, 0u, UInt::max()}, {Long::max(), 10u, 999999999u}};
    for (const Case& c : cases) {
        const auto loaded =
            roundTrip(SetBufferTimeMessage(c.handle, c.sec, c.nsec, {createScalar(1)}), TypeParam::kind);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->handle(), c.handle);
        EXPECT_EQ(loaded->cacheTimeSec(), c.sec);
        EXPECT_EQ(loaded->cacheTimeNsec(), c.nsec);
        EXPECT_EQ(loaded->data(), DataArrayVector{createScalar(1)});
    }
}

TEST(TransformMessages, LookupAndCanTransformArchivesDifferOnlyInTheirClass)
{
    const DataArrayVector data{createScalar(2.0), createCharArray("d")};
    // Both messages get identical arguments, so any difference in their archives comes from the
    // class. The angle brackets in the source frame make escaping part of the comparison.
    const LookupTransformMessage lookup(-6, "map", "base <link>", UInt::max(), 5u, 6u, 7u, data);
    const CanTransformMessage can(-6, "map", "base <link>", UInt::max(), 5u, 6u, 7u, data);

    const std::string lookupXml = saveMessage(lookup, ArchiveKind::Xml);
    std::string canXml = saveMessage(can, ArchiveKind::Xml);
    const XmlElement lookupObject = parseXml(lookupXml).children.at(0);
    // Parsed before canXml is edited below, so the checks that follow still see the can-transform
    // class name.
    const XmlElement canObject = parseXml(canXml).children.at(0);
    EXPECT_EQ(lookupObject.attributes.at("class_name"), "ros::interprocess::util::LookupTransformMessage");
    EXPECT_EQ(canObject.attributes.at("class_name"), "ros::interprocess::util::CanTransformMessage");
    EXPECT_EQ(lookupObject.children.at(0).name, "LookupTransformMessage");
    EXPECT_EQ(canObject.children.at(0).name, "CanTransformMessage");

    // With the class's name put back, nothing else differs.
    const std::string from = "CanTransformMessage";
    // The replacement is 22 characters long against 19 for the name found, so the position moves
    // on by 22 to continue behind the inserted text. Replacing each occurrence covers the
    // qualified class_name attribute and the element name alike, and the loop ends when find
    // returns npos.
    for (std::size_t at = canXml.find(from); at != std::string::npos; at = canXml.find(from, at)) {
        canXml.replace(at, from.size(), "LookupTransformMessage");
        at += std::string("LookupTransformMessage").size();
    }
    EXPECT_EQ(canXml, lookupXml);
    // The printed text needs no such replacement, because the two classes print the same line and
    // no class name.
    EXPECT_EQ(line(can), line(lookup));
}

// Holds the message through its base class, so that different message classes can share one table.
struct DefaultCase {
    std::shared_ptr<const Message> message;
    std::string line;
};

TYPED_TEST(TransformMessagesInEveryKind, ADefaultConstructedMessageTravelsUnchangedAndPrintsZeroAndEmpty)
{
    // Used by both the lookup and the can-transform rows, which print alike.
    const std::string lookupLine = "  Handle: 0Target Frame: Source Frame:  TargetTime sec: 0TargetTime nsec: 0"
                                   "TimeOut sec: 0TimeOut nsec: 0\n";
    // The expected lines are compared byte for byte, including the differing labels, capitals and
    // spacing around "Handle". Changing a message's printed wording means changing its row here.
    const DefaultCase cases[] = {
        {std::make_shared<CreateTfTreeMessage>(), "  handle: 0\n"},
        {std::make_shared<DeleteTfTreeMessage>(), "  handle: 0\n"},
        {std::make_shared<LookupTransformMessage>(), lookupLine},
        {std::make_shared<SendTransformMessage>(), "  handle: 0\n"},
        {std::make_shared<GetFramesMessage>(), "  Availabel Frames are given as output, Handle :0\n"},
        {std::make_shared<GetBufferTimeMessage>(), "  Gives buffer cache time as output, Handle: 0\n"},
        {std::make_shared<SetBufferTimeMessage>(),
         "  Gives buffer cache time as output, Handle: 0 TimeSec: 0 TimeNsec: 0\n"},
        {std::make_shared<CanTransformMessage>(), lookupLine},
        {std::make_shared<LastUpdateMessage>(), "  Gives the latest update time of the tfTree, Handle: 0\n"},
    };
    for (const DefaultCase& c : cases) {
        // Applied to a reference to a polymorphic class, typeid yields the class of the object
        // itself, so the trace names the concrete message.
        const Message& original = *c.message;
        SCOPED_TRACE(typeid(original).name());
        const std::unique_ptr<Message> loaded =
            loadMessage(saveMessage(original, TypeParam::kind), TypeParam::kind);
        ASSERT_NE(loaded, nullptr);
        const Message& m = *loaded;
        // The loader returns a base pointer, so this is the check that the same concrete class was
        // created and not merely some message.
        EXPECT_EQ(typeid(m), typeid(original));
        EXPECT_EQ(line(m), c.line);
        // Comparing XML archives checks the archived fields of any class without its accessors.
        // XML is used whichever kind carried the message, so the result of each kind is judged by
        // the same measure.
        EXPECT_EQ(saveMessage(m, ArchiveKind::Xml), saveMessage(original, ArchiveKind::Xml));
    }
}

} // namespace
} // namespace rosipc_test
