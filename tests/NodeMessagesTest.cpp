// Node messages: what the catalog does not cover: defaults, number limits and printing.
#include "support/ArchiveKinds.hpp"
#include "support/MessageTesting.hpp"

#include <rosipc/messages/NodeMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <boost/archive/archive_exception.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace rosipc_test {
namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::Message;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

// Checks node messages from two sides: the exact text they print and what is left of them after a
// save and a load. The printing tests compare whole lines, so label order, missing separators and
// leading spaces all count. The typed tests run once per archive pair in their type list and pass
// the pair's kind to the save and load helpers. The last test edits a saved binary archive in
// place and relies on the flag being its final byte.
TEST(NodeMessages, ADefaultCreateNodeMessageStartsAtLogLevelMinusOne)
{
    // Mode defaults to 0 but the log level to -1. With the strings empty, the labels follow one
    // another directly, as in "name: namespace: ".
    const CreateNodeMessage m;
    EXPECT_EQ(line(m), "  name: namespace: mode: 0log: -1logpath: \n");
}

TEST(NodeMessages, GetCurrentTimePrintsItsFlagAsTheStreamWritesABool)
{
    const GetCurrentTimeMessage m(4, true);
    EXPECT_EQ(line(m), "  handle: 4wallClockTime: 1\n");
    // The same message prints 1 on one stream and true on a stream set to boolalpha, so toString
    // must leave the bool to the caller's stream flags and not pick a text itself.
    std::ostringstream os;
    os << std::boolalpha;
    m.toString(os, 0);
    EXPECT_EQ(os.str(), "  handle: 4wallClockTime: true\n");
}

TEST(NodeMessages, InfoAndIntrospectionPrintTheHandleOnlyWhateverTheirData)
{
    const NodeInfoMessage info(12, {createScalar(1.0), createCharArray("x")});
    const NodeIntrospectionMessage introspection(12, {});
    // The line starts with two spaces more than the indent argument: indent 1 gives three spaces
    // here, where the default calls above give two.
    EXPECT_EQ(line(info, 1), "   handle: 12\n");
    EXPECT_EQ(line(introspection, 1), "   handle: 12\n");
}

template <class P>
class NodeMessagesInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(NodeMessagesInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(NodeMessagesInEveryKind, KeepDefaultsEmptyStringsAndTheLimitsOfTheirNumbers)
{
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<long>;
    // The two int arguments sit at opposite limits and the third row exchanges them. Both fields
    // thus meet both extremes, and a load that narrowed or mixed them up would fail.
    const CreateNodeMessage nodes[] = {
        CreateNodeMessage(),
        CreateNodeMessage("", "", Int::min(), Int::max(), ""),
        CreateNodeMessage("a", "b", Int::max(), Int::min(), "c"),
    };
    for (const CreateNodeMessage& sent : nodes) {
        const auto loaded = roundTrip(sent, TypeParam::kind);
        // A fatal check, because the lines below dereference the pointer; a null result ends the
        // test here and does not crash it.
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->name(), sent.name());
        EXPECT_EQ(loaded->nameSpace(), sent.nameSpace());
        EXPECT_EQ(loaded->mode(), sent.mode());
        EXPECT_EQ(loaded->logLevel(), sent.logLevel());
        EXPECT_EQ(loaded->logPath(), sent.logPath());
    }
    for (long handle : {Long::min(), -1L, 0L, Long::max()}) {
        const auto loaded = roundTrip(GetCurrentTimeMessage(handle, false), TypeParam::kind);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->handle(), handle);
        EXPECT_FALSE(loaded->wallClockTime());
    }
    const auto empty = roundTrip(NodeInfoMessage(3, {}), TypeParam::kind);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->data().empty());
}

// A binary archive holds a flag as one byte, and the flag is the time request's last
// field: any byte but 0 and 1 there is refused, not turned into a bool.
template <class P>
class FlagsInBinaryArchives : public ::testing::Test {};
using BinaryPairs = ::testing::Types<BinaryPair, PolyBinaryPair>;
TYPED_TEST_SUITE(FlagsInBinaryArchives, BinaryPairs, ArchivePairNames);

TYPED_TEST(FlagsInBinaryArchives, AFlagByteOtherThanZeroOrOneIsRefused)
{
    std::string archive = foundation::msg_svc::exchange::saveMessage(GetCurrentTimeMessage(4, true), TypeParam::kind);
    // The loop below overwrites the last byte, so this first proves that it is the saved true.
    // Were another field ever written last, the test would stop here and not corrupt the wrong
    // value.
    ASSERT_EQ(archive.back(), '\1');
    for (char byte : {'\2', '\x7f', '\xff'}) {
        archive.back() = byte;
        try {
            (void)foundation::msg_svc::exchange::loadMessage(archive, TypeParam::kind);
            ADD_FAILURE() << "flag byte " << int(static_cast<unsigned char>(byte)) << " was accepted";
        } catch (const boost::archive::archive_exception& e) {
            // Both the code and the field name are checked, so an archive refused for some other
            // reason does not pass as a refused flag.
            EXPECT_EQ(e.code, boost::archive::archive_exception::input_stream_error);
            EXPECT_NE(std::string(e.what()).find("WallClockTime"), std::string::npos) << e.what();
        }
    }
    // The control case: the same patched archive loads once the byte is 0. It was saved with true
    // and now yields false with handle 4 intact, so the refusals came from the byte's value and
    // not from the patching.
    archive.back() = '\0';
    const std::unique_ptr<Message> loaded = foundation::msg_svc::exchange::loadMessage(archive, TypeParam::kind);
    const auto* time = dynamic_cast<const GetCurrentTimeMessage*>(loaded.get());
    ASSERT_NE(time, nullptr);
    EXPECT_FALSE(time->wallClockTime());
    EXPECT_EQ(time->handle(), 4);
}

} // namespace
} // namespace rosipc_test
