// Archives from a hostile or broken peer. A load raises one of the errors that loading
// can raise, or yields a message made of what the archive holds.
#include "support/ArchiveKinds.hpp"
#include "support/CountedProbe.hpp"
#include "support/InPlace.hpp"

#include <rosipc/core/VarlokDataWrapper.hpp>

#include <foundation/varlokdata/Array.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <set>
#include <stdexcept>

namespace rosipc_test {
namespace {

// How a load ended.
enum class End { Loaded, ArchiveError, BlobError, DataflowError, ArrayError, OutOfMemory, TooLong };

const char* endName(End e)
{
    switch (e) {
    case End::Loaded: return "loaded";
    case End::ArchiveError: return "archive_exception";
    case End::BlobError: return "DataArrayBlobError";
    case End::DataflowError: return "dataflow_exception";
    case End::ArrayError: return "ArrayError";
    case End::OutOfMemory: return "bad_alloc";
    case End::TooLong: return "length_error";
    }
    return "?";
}

struct Outcome {
    End end;
    std::string what;
};

// Runs a load and tells how it ended: with one of the errors that reading an archive can
// raise, or with none. Anything else propagates and fails the test.
template <class Load>
Outcome attempt(Load&& load)
{
    try {
        load();
        return {End::Loaded, ""};
    } catch (const ros::interprocess::util::DataArrayBlobError& e) {
        return {End::BlobError, e.what()};
    } catch (const boost::archive::archive_exception& e) {
        return {End::ArchiveError, e.what()};
    } catch (const boost::archive::iterators::dataflow_exception& e) {
        return {End::DataflowError, e.what()};
    } catch (const foundation::varlokdata::ArrayError& e) {
        return {End::ArrayError, e.what()};
    } catch (const std::bad_alloc& e) {
        return {End::OutOfMemory, e.what()};
    } catch (const std::length_error& e) {
        return {End::TooLong, e.what()};
    }
}

// The transport's own defences: Boost alone crashed, terminated, leaked or handed back
// nothing on these archives.

using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::loadReply;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

// How a load through the transport ended, with the archive error's code.
template <class Load>
boost::archive::archive_exception::exception_code archiveErrorOf(Load&& load)
{
    try {
        load();
    } catch (const boost::archive::archive_exception& e) {
        return e.code;
    }
    ADD_FAILURE() << "the load ended without an archive error";
    return boost::archive::archive_exception::no_exception;
}

template <class P>
class HostileTransport : public ::testing::Test {};
TYPED_TEST_SUITE(HostileTransport, AllArchivePairs, ArchivePairNames);

TYPED_TEST(HostileTransport, AMessageWhoseFieldsFailToLoadIsFreed)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage sent("probe", {createScalar(1.5), createCharArray("ab")});
    const int alive = CountedProbeMessage::live;
    const std::string archive = saveMessage(sent, kind);
    std::size_t failed = 0;
    for (std::size_t cut = 0; cut < archive.size(); ++cut) {
        const Outcome outcome = attempt([&] { loadMessage(archive.substr(0, cut), kind); });
        if (outcome.end != End::Loaded) ++failed;
        EXPECT_EQ(CountedProbeMessage::live, alive)
            << "cut at " << cut << ", " << endName(outcome.end) << ": " << outcome.what;
    }
    EXPECT_GT(failed, archive.size() / 2);
}

TYPED_TEST(HostileTransport, AMessageLoadedAsAReplyIsRefusedAndFreed)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage sent("probe", {createScalar(2.5)});
    const int alive = CountedProbeMessage::live;
    EXPECT_EQ(archiveErrorOf([&] { loadReply(saveMessage(sent, kind), kind); }),
              boost::archive::archive_exception::unregistered_class);
    EXPECT_EQ(CountedProbeMessage::live, alive);
}

// `archive` with the class id of the object it holds replaced by `id`: in binary archives
// the 16-bit number ahead of the export key's length, in text archives the number ahead
// of the key's length, in XML archives the object's class_id attribute.
std::string withClassId(const std::string& archive, ArchiveKind kind, const std::string& key, int id)
{
    std::string out = archive;
    if (isBinary(kind)) {
        const std::size_t at = archive.find(key) - 8 - 2;
        const auto value = static_cast<std::int16_t>(id);
        std::memcpy(&out[at], &value, sizeof value);
    } else if (isText(kind)) {
        const std::size_t length = archive.find(" " + std::to_string(key.size()) + " " + key);
        const std::size_t at = archive.rfind(' ', length - 1) + 1;
        out.replace(at, length - at, std::to_string(id));
    } else {
        const std::string attribute = "class_id=\"0\"";
        out.replace(archive.find(attribute), attribute.size(), "class_id=\"" + std::to_string(id) + "\"");
    }
    return out;
}

TYPED_TEST(HostileTransport, AClassIdOfNoClassInTheArchiveIsRefused)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage sent("probe", {});
    const std::string archive = saveMessage(sent, kind);
    ASSERT_EQ(withClassId(archive, kind, "rosipc_test::CountedProbeMessage", 0), archive);
    for (int id : {1, 2, 255, 32767, -2, -32768}) {
        SCOPED_TRACE("class id " + std::to_string(id));
        const std::string hostile = withClassId(archive, kind, "rosipc_test::CountedProbeMessage", id);
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(hostile, kind); }),
                  boost::archive::archive_exception::unregistered_class);
    }
}

TYPED_TEST(HostileTransport, AnArchiveHoldingANullPointerIsRefused)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage sent("probe", {});
    std::string hostile = withClassId(saveMessage(sent, kind), kind, "rosipc_test::CountedProbeMessage", -1);
    if (isXml(kind)) {
        // A null pointer is an empty element.
        const std::size_t begin = hostile.find("<Message ");
        const std::size_t end = hostile.find("</Message>");
        hostile.replace(begin, end - begin, "<Message class_id=\"-1\">");
    }
    try {
        loadMessage(hostile, kind);
        ADD_FAILURE() << "a null message was handed back";
    } catch (const boost::archive::archive_exception& e) {
        EXPECT_EQ(e.code, boost::archive::archive_exception::unregistered_class);
        EXPECT_NE(std::string(e.what()).find("null pointer"), std::string::npos) << e.what();
    }
}

template <class P>
class HostileXmlTransport : public ::testing::Test {};
using XmlPairs = ::testing::Types<XmlPair, PolyXmlPair>;
TYPED_TEST_SUITE(HostileXmlTransport, XmlPairs, ArchivePairNames);

TYPED_TEST(HostileXmlTransport, AnArchiveCutInItsClosingTagIsAnInputStreamError)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage sent("probe", {createScalar(3.5)});
    const std::string archive = saveMessage(sent, kind);
    const std::string closing = "</boost_serialization>";
    const std::size_t tag = archive.rfind(closing);
    ASSERT_NE(tag, std::string::npos);
    for (std::size_t cut = tag - 1; cut < tag + closing.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(archive.substr(0, cut), kind); }),
                  boost::archive::archive_exception::input_stream_error);
    }
    EXPECT_NO_THROW(loadMessage(archive.substr(0, tag + closing.size()), kind));
}

TYPED_TEST(HostileXmlTransport, ArchivesBackToBackInOneStreamLoadOneAfterTheOther)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage first("first", {}), second("second", {createCharArray("x")});
    std::istringstream is(saveMessage(first, kind) + saveMessage(second, kind));
    const auto one = loadMessage(is, kind);
    const auto two = loadMessage(is, kind);
    ASSERT_NE(dynamic_cast<const CountedProbeMessage*>(one.get()), nullptr);
    ASSERT_NE(dynamic_cast<const CountedProbeMessage*>(two.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const CountedProbeMessage&>(*one).name, "first");
    EXPECT_EQ(dynamic_cast<const CountedProbeMessage&>(*two).name, "second");
    EXPECT_TRUE(is.good());
}

} // namespace
} // namespace rosipc_test
