// Lengths that claim more than the archive holds: the length of every string field of
// every class in the binary and text kinds, and the length of a data-array encoding in the
// text and XML kinds, loaded through the transport. A load ends in an archive_exception
// (input_stream_error) that names what was claimed, having taken memory for the bytes the
// archive holds, not for the claim. Where memory is the point, the load runs in a child
// process under an address-space limit and reports its peak resident memory.
#include "catalog/Catalog.hpp"
#include "support/ArchiveErrors.hpp"
#include "support/ChildUnderLimit.hpp"
#include "support/InPlace.hpp"
#include "support/XmlElements.hpp"

#include <rosipc/core/ServerReplyMessage.hpp>
#include <rosipc/messages/NodeMessages.hpp>

#include <foundation/varlokdata/Array.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace rosipc_test {
namespace {

using boost::archive::archive_exception;
using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::Array;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createScalar;
using ros::interprocess::util::CreateNodeMessage;
using ros::interprocess::util::NodeInfoMessage;

constexpr std::uint64_t k4GiB = std::uint64_t{1} << 32;
constexpr std::uint64_t k2To63 = std::uint64_t{1} << 63;
constexpr std::uint64_t kMaxClaim = std::numeric_limits<std::uint64_t>::max();

constexpr ArchiveKind kCountedKinds[] = {ArchiveKind::Binary, ArchiveKind::Text, ArchiveKind::PolymorphicBinary,
                                         ArchiveKind::PolymorphicText};
constexpr ArchiveKind kTextualKinds[] = {ArchiveKind::Text, ArchiveKind::Xml, ArchiveKind::PolymorphicText,
                                         ArchiveKind::PolymorphicXml};

class UnderMemoryLimit : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef ROSIPC_UNDER_ASAN
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    }
};

// What a hostile archive of a few hundred bytes may cost while it fails: the code and
// pages the load touches for the first time, nothing of the claim.
constexpr long kGrowthBoundKiB = 8 * 1024;

void expectCutShort(const Report& r, const std::string& names, std::uint64_t claim)
{
    EXPECT_EQ(r.end, End::ArchiveError) << r.what;
    EXPECT_EQ(r.code, archive_exception::input_stream_error) << r.what;
    EXPECT_NE(std::string(r.what).find(names), std::string::npos) << r.what;
    EXPECT_NE(std::string(r.what).find(std::to_string(claim)), std::string::npos) << r.what;
}

// --- Strings ----------------------------------------------------------------------------

// The fields of an object, the pairs one level inside it after its base part.
std::vector<PairSpan> fieldSpans(const SpannedArchive& archive)
{
    std::vector<PairSpan> pairs;
    for (const PairSpan& s : archive.spans) {
        if (s.depth == 1) pairs.push_back(s);
    }
    if (!pairs.empty()) pairs.erase(pairs.begin());
    return pairs;
}

PairSpan spanNamed(const SpannedArchive& archive, const std::string& name)
{
    for (const PairSpan& s : fieldSpans(archive)) {
        if (s.name == name) return s;
    }
    throw std::logic_error("no field " + name);
}

// `archive` with the length of the string at `span` replaced by `claim`: in binary
// archives the 8 bytes the span begins with, in text archives the first number in it.
std::string withStringLength(const std::string& archive, const PairSpan& span, ArchiveKind kind,
                             std::uint64_t claim)
{
    if (!isBinary(kind)) return withNumber(archive, span, kind, claim);
    std::string out = archive;
    std::memcpy(&out[span.begin], &claim, sizeof claim);
    return out;
}

Subject subjectOf(const CatalogRow& row)
{
    const std::string xml = row.saveSample(ArchiveKind::Xml);
    const Base base = parseXml(xml).children.at(0).name == "Reply" ? Base::Reply : Base::Message;
    return Subject::load(xml, ArchiveKind::Xml, base);
}

// The string fields of a row, by their place among its fields: in a binary archive a
// string is its 8-byte length, which is the length of the text, and then its characters.
std::vector<std::size_t> stringFields(const CatalogRow& row, const Subject& sample)
{
    const SpannedArchive binary = sample.saveSpanned(ArchiveKind::Binary, Placement::ThroughBase);
    const std::vector<PairSpan> spans = fieldSpans(binary);
    const XmlElement object = parseXml(sample.xml()).children.at(0);
    std::vector<std::size_t> strings;
    for (std::size_t i = 0; i < row.fields.size() && i < spans.size(); ++i) {
        const std::string& text = object.children.at(i + 1).text;
        if (row.fields[i].arrays || spans[i].end - spans[i].begin != 8 + text.size()) continue;
        std::uint64_t length = 0;
        std::memcpy(&length, &binary.bytes[spans[i].begin], sizeof length);
        if (length == text.size()) strings.push_back(i);
    }
    return strings;
}

// Every string field of every class, in every kind that writes a string's length: a length
// beyond the end of the archive, and lengths far beyond any archive, are an input stream
// error that names the field and the length. (This program caps single allocations, so a
// reader that sized a string to its claim would end in bad_alloc here.)
TEST(HostileStringLengths, EveryStringFieldOfEveryClassThatClaimsMoreThanTheArchiveIsAnInputStreamError)
{
    std::size_t swept = 0;
    bool replySwept = false;
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        const Subject sample = subjectOf(row);
        const std::vector<std::size_t> strings = stringFields(row, sample);
        for (std::size_t i : strings) {
            replySwept = replySwept || (sample.base() == Base::Reply && row.fields[i].name == "ErrorInfo");
        }
        for (ArchiveKind kind : kCountedKinds) {
            SCOPED_TRACE(kindName(kind));
            const SpannedArchive full = sample.saveSpanned(kind, Placement::ThroughBase);
            ASSERT_EQ(full.bytes, row.saveSample(kind));
            const std::vector<PairSpan> spans = fieldSpans(full);
            ASSERT_EQ(spans.size(), row.fields.size());
            for (std::size_t i : strings) {
                const std::string& name = row.fields[i].name;
                // The whole archive's size is more than the bytes after any length in it.
                for (std::uint64_t claim : {std::uint64_t{full.bytes.size()}, k4GiB, k2To63, kMaxClaim}) {
                    SCOPED_TRACE(name + " claims " + std::to_string(claim));
                    const std::string hostile = withStringLength(full.bytes, spans[i], kind, claim);
                    Report r;
                    attempt(r, [&] { Subject::load(hostile, kind, sample.base()); });
                    expectCutShort(r, name, claim);
                    ++swept;
                }
            }
        }
    }
    // The catalog's messages hold strings, and the reply its error text.
    EXPECT_GT(swept, 0u);
    EXPECT_TRUE(replySwept);
}

// A text archive whose last string claims 1,000,000 bytes but holds two: Boost's text
// reader kept the rest of the claim as NUL characters and the load succeeded.
TEST(HostileStringLengths, ALastStringThatHoldsLessThanItClaimsIsAnInputStreamError)
{
    const CreateNodeMessage sent("talker", "/demo", 1, 2, "ab");
    const std::string xml = saveMessage(sent, ArchiveKind::Xml);
    const Subject sample = Subject::load(xml, ArchiveKind::Xml, Base::Message);
    for (ArchiveKind kind : kCountedKinds) {
        SCOPED_TRACE(kindName(kind));
        const SpannedArchive full = sample.saveSpanned(kind, Placement::ThroughBase);
        const PairSpan logPath = spanNamed(full, "LogPath");
        ASSERT_EQ(logPath.end, full.bytes.size() - (isBinary(kind) ? 0 : 1)) << "LogPath is the last field";
        Report r;
        attempt(r, [&] { loadMessage(withStringLength(full.bytes, logPath, kind, 1000000), kind); });
        expectCutShort(r, "LogPath", 1000000);
    }
}

// A few hundred bytes whose first string claims 4 GiB, 2^63 or 2^64 - 1 bytes: Boost's
// readers sized the string first, reaching 4 GB resident or failing to allocate.
TEST_F(UnderMemoryLimit, AFirstStringClaimingFarMoreThanTheArchiveFailsWithMemoryForTheBytesPresent)
{
    const CreateNodeMessage sent("talker", "/demo", -3, 2, "/tmp/ros log");
    const Subject sample = Subject::load(saveMessage(sent, ArchiveKind::Xml), ArchiveKind::Xml, Base::Message);
    for (ArchiveKind kind : kCountedKinds) {
        const SpannedArchive full = sample.saveSpanned(kind, Placement::ThroughBase);
        const PairSpan name = spanNamed(full, "Name");
        for (std::uint64_t claim : {k4GiB, k2To63, kMaxClaim}) {
            SCOPED_TRACE(kindName(kind) + ", Name claims " + std::to_string(claim));
            const std::string hostile = withStringLength(full.bytes, name, kind, claim);
            const Report r = inChildUnderLimit(rlim_t{1} << 30, [&] { loadMessage(hostile, kind); });
            expectCutShort(r, "Name", claim);
            EXPECT_LT(r.peakKiB - r.rssBeforeKiB, kGrowthBoundKiB)
                << "peak " << r.peakKiB << " KiB, " << r.rssBeforeKiB << " KiB before; archive of "
                << hostile.size() << " bytes";
        }
    }
}

// Strings longer than one piece of the reader come back whole in every kind.
TEST(HostileStringLengths, LongStringsLoadWhole)
{
    std::string longName(300000, 'n');
    for (std::size_t i = 0; i < longName.size(); i += 7) longName[i] = static_cast<char>('a' + i % 26);
    const CreateNodeMessage sent(longName, std::string(65536, 's'), 1, 2, std::string(65537, 'p'));
    for (ArchiveKind kind : {ArchiveKind::Binary, ArchiveKind::Text, ArchiveKind::Xml, ArchiveKind::PolymorphicBinary,
                             ArchiveKind::PolymorphicText, ArchiveKind::PolymorphicXml}) {
        SCOPED_TRACE(kindName(kind));
        const std::unique_ptr<foundation::msg_svc::exchange::Message> loaded =
            loadMessage(saveMessage(sent, kind), kind);
        const auto* back = dynamic_cast<const CreateNodeMessage*>(loaded.get());
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->name() == sent.name());
        EXPECT_TRUE(back->nameSpace() == sent.nameSpace());
        EXPECT_TRUE(back->logPath() == sent.logPath());
    }
}

// --- Data-array encodings in text and XML ----------------------------------------------

// `archive` with its first "PayLoadLength" replaced by `claim`.
std::string withEncodingLength(const NodeInfoMessage& message, ArchiveKind kind, std::uint64_t claim)
{
    const Subject sample = Subject::load(saveMessage(message, ArchiveKind::Xml), ArchiveKind::Xml, Base::Message);
    const SpannedArchive full = sample.saveSpanned(kind, Placement::ThroughBase);
    for (const PairSpan& s : full.spans) {
        if (s.name == "PayLoadLength") return withNumber(full.bytes, s, kind, claim);
    }
    throw std::logic_error("no PayLoadLength");
}

// A few bytes of base64 whose length claims the most one encoding can be, 2^31 - 1 bytes:
// the text and XML readers allocated the claim before decoding a byte.
TEST_F(UnderMemoryLimit, AnEncodingClaimingTheLargestLengthOverAFewBytesFailsWithMemoryForTheBytesPresent)
{
    const NodeInfoMessage sent(7, {createScalar(1.5)});
    const std::uint64_t claim = ros::interprocess::util::kMaxEncodedArrayLength;
    for (ArchiveKind kind : kTextualKinds) {
        SCOPED_TRACE(kindName(kind));
        const std::string hostile = withEncodingLength(sent, kind, claim);
        const Report r = inChildUnderLimit(rlim_t{512} << 20, [&] { loadMessage(hostile, kind); });
        expectCutShort(r, "data array 1 of 1", claim);
        EXPECT_LT(r.peakKiB - r.rssBeforeKiB, kGrowthBoundKiB)
            << "peak " << r.peakKiB << " KiB, " << r.rssBeforeKiB << " KiB before; archive of " << hostile.size()
            << " bytes";
    }
}

// An encoding decoded in many pieces comes back as it was saved; a character that has no
// place in base64, deep inside it, is still Boost's own dataflow_exception.
TEST(HostileEncodingLengths, ALargeEncodingLoadsWholeAndABadCharacterInItIsBoostsDataflowError)
{
    std::vector<double> values(100000);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i) * 0.5 - 7.25;
    const NodeInfoMessage sent(7, {createScalar(1.5), createArray<double>({values.size(), 1}, values)});
    for (ArchiveKind kind : kTextualKinds) {
        SCOPED_TRACE(kindName(kind));
        const std::string archive = saveMessage(sent, kind);
        const std::unique_ptr<foundation::msg_svc::exchange::Message> loaded = loadMessage(archive, kind);
        const auto* back = dynamic_cast<const NodeInfoMessage*>(loaded.get());
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->data() == sent.data());

        // Three quarters into the archive lies the second encoding's run.
        std::size_t at = archive.size() * 3 / 4;
        while (!std::isalnum(static_cast<unsigned char>(archive[at]))) ++at;
        std::string corrupt = archive;
        corrupt[at] = '!';
        EXPECT_THROW(loadMessage(corrupt, kind), boost::archive::iterators::dataflow_exception);
    }
}

} // namespace
} // namespace rosipc_test
