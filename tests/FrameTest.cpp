// The serialization frame: registration, the version gate, the base part and field order,
// and the indentation of diagnostic lines.
#include "support/ArchiveKinds.hpp"
#include "support/ProbeMessages.hpp"
#include "support/XmlElements.hpp"

#include <foundation/msg_svc/exchange/Transport.hpp>
#include <foundation/varlokdata/Array.hpp>

#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/type_info_implementation.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace rosipc_test {
namespace {

using foundation::msg_svc::exchange::ArchiveKind;
using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::Reply;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

template <class T>
std::string typeKey()
{
    const char* key = boost::serialization::type_info_implementation<T>::type::get_const_instance().get_key();
    return key == nullptr ? std::string("(none)") : std::string(key);
}

TEST(Frame, TypeKeysAreTheQualifiedNames)
{
    EXPECT_EQ(typeKey<ProbeMessage>(), "rosipc_test::ProbeMessage");
    EXPECT_EQ(typeKey<Message>(), "foundation::msg_svc::exchange::Message");
    EXPECT_EQ(typeKey<Reply>(), "foundation::msg_svc::exchange::Reply");
    EXPECT_EQ(typeKey<ros::interprocess::util::VarlokDataWrapper>(), "(none)");
}

template <class P>
class FrameRoundTrip : public ::testing::Test {};
TYPED_TEST_SUITE(FrameRoundTrip, AllArchivePairs, ArchivePairNames);

TYPED_TEST(FrameRoundTrip, LoadsTheSameClassWithEqualFieldsThroughItsBase)
{
    const ProbeMessage sent(-5, "probe <&> name", {createScalar(2.5), createCharArray("abc")},
                            {createArray<std::int16_t>({1, 2}, {-1, 7})});
    const std::unique_ptr<Message> loaded =
        loadMessage(saveMessage(sent, TypeParam::kind), TypeParam::kind);
    const auto* probe = dynamic_cast<const ProbeMessage*>(loaded.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->handle, sent.handle);
    EXPECT_EQ(probe->name, sent.name);
    EXPECT_EQ(probe->data, sent.data);
    EXPECT_EQ(probe->extra, sent.extra);
}

TYPED_TEST(FrameRoundTrip, TheExportKeyDecidesTheClass)
{
    const OtherProbeMessage sent;
    const std::unique_ptr<Message> loaded =
        loadMessage(saveMessage(sent, TypeParam::kind), TypeParam::kind);
    EXPECT_NE(dynamic_cast<const OtherProbeMessage*>(loaded.get()), nullptr);
}

// Text archives, written by hand: the pointer's class id 0, the export key with its
// length, tracking level 1, the class version, object id 0; then the Message part's
// tracking level 0 and version 1, "Handle", "Name", the "Data" wrapper's tracking level 0
// and version 0 with "numel" 0, and "Extra" with "numel" 0.
const char* const kProbeAtVersion1 =
    "22 serialization::archive 17 0 25 rosipc_test::ProbeMessage 1 1 0\n"
    "0 1 77 4 name 0 0 0 0\n";
const char* const kProbeAtVersion2 =
    "22 serialization::archive 18 0 25 rosipc_test::ProbeMessage 1 2 0\n"
    "0 1 77 4 name 0 0 0 0\n";

TEST(Frame, AnotherClassVersionReadsNothingAndLeavesTheDefaultState)
{
    const std::unique_ptr<Message> loaded = loadMessage(std::string(kProbeAtVersion2), ArchiveKind::Text);
    const auto* probe = dynamic_cast<const ProbeMessage*>(loaded.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->handle, 0);
    EXPECT_EQ(probe->name, "");
}

TEST(Frame, LoadsAnArchiveOfAnOlderLibraryVersion)
{
    const std::unique_ptr<Message> loaded = loadMessage(std::string(kProbeAtVersion1), ArchiveKind::Text);
    const auto* probe = dynamic_cast<const ProbeMessage*>(loaded.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->handle, 77);
    EXPECT_EQ(probe->name, "name");
    EXPECT_TRUE(probe->data.empty());
}

template <class P>
class FrameXml : public ::testing::Test {};
using XmlPairs = ::testing::Types<XmlPair, PolyXmlPair>;
TYPED_TEST_SUITE(FrameXml, XmlPairs, ArchivePairNames);

TYPED_TEST(FrameXml, WritesTheBasePartThenTheFieldsInOrder)
{
    const ProbeMessage sent(3, "n", {createScalar(1.0)});
    const XmlElement root = parseXml(saveMessage(sent, TypeParam::kind));
    ASSERT_EQ(root.children.size(), 1u);
    const XmlElement& message = root.children[0];
    EXPECT_EQ(message.attributes.at("class_name"), "rosipc_test::ProbeMessage");
    EXPECT_EQ(message.attributes.at("version"), "1");
    EXPECT_EQ(childNames(message),
              (std::vector<std::string>{"ProbeMessage", "Handle", "Name", "Data", "Extra"}));
    EXPECT_EQ(message.children[0].attributes.at("version"), "1");
    EXPECT_EQ(message.children[1].text, "3");
    EXPECT_EQ(message.children[2].text, "n");
    EXPECT_EQ(childNames(message.children[3]),
              (std::vector<std::string>{"numel", "PayLoadLength"}));
}

struct IndentCase {
    int count;
    char fill;
    const char* expected;
};

TEST(Frame, WriteIndentPadsOneBlankToTheCount)
{
    const IndentCase cases[] = {
        {3, ' ', "   |"}, {1, ' ', " |"}, {0, ' ', " |"}, {-1, ' ', " |"}, {-2, ' ', " |"},
        {3, '*', "** |"},
    };
    for (const IndentCase& c : cases) {
        std::ostringstream os;
        os.fill(c.fill);
        ros::interprocess::util::writeIndent(os, c.count) << "|";
        EXPECT_EQ(os.str(), c.expected) << "count " << c.count << " fill '" << c.fill << "'";
        EXPECT_EQ(os.width(), 0);
    }
}

TEST(Frame, DiagnosticLineIndentsByTwoMoreAndEndsFlushed)
{
    const ProbeMessage probe(8, "p", {});
    std::ostringstream at0, at3;
    probe.toString(at0, 0);
    probe.toString(at3, 3);
    EXPECT_EQ(at0.str(), "  handle: 8name: p\n");
    EXPECT_EQ(at3.str(), "     handle: 8name: p\n");
}

} // namespace
} // namespace rosipc_test
