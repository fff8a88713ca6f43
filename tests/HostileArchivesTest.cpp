// Archives from a hostile or broken peer, for every class of the catalog in every archive
// kind: each prefix of a valid archive, each single-byte corruption of a binary archive,
// and extreme counts and lengths in every data-array vector. A load raises one of the
// errors that loading can raise, or yields a message made of what the archive holds; a
// load that fails part-way leaves the fields read before the failure with their new values
// and the others untouched.
#include "catalog/Catalog.hpp"
#include "support/ArchiveErrors.hpp"
#include "support/ArchiveKinds.hpp"
#include "support/CountedProbe.hpp"
#include "support/InPlace.hpp"
#include "support/XmlElements.hpp"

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

Base baseOf(const CatalogRow& row)
{
    const XmlElement root = parseXml(row.saveSample(ArchiveKind::Xml));
    return root.children.at(0).name == "Reply" ? Base::Reply : Base::Message;
}

// The sample of a row as an object, and a default-constructed object of its class.
Subject sampleOf(const CatalogRow& row)
{
    return Subject::load(row.saveSample(ArchiveKind::Xml), ArchiveKind::Xml, baseOf(row));
}
Subject defaultOf(const CatalogRow& row)
{
    return Subject::load(row.defaultXml(), ArchiveKind::Xml, baseOf(row));
}

// The fields of an object as XML shows them: the children of the object after its base part.
std::vector<XmlElement> fieldsOf(const std::string& xml)
{
    const XmlElement root = parseXml(xml);
    const XmlElement& object = root.children.at(0);
    return {object.children.begin() + 1, object.children.end()};
}

bool sameElement(const XmlElement& a, const XmlElement& b)
{
    if (a.name != b.name || a.text != b.text || a.attributes != b.attributes) return false;
    if (a.children.size() != b.children.size()) return false;
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        if (!sameElement(a.children[i], b.children[i])) return false;
    }
    return true;
}

// The spans of the fields of the object, in archive order: the pairs one level inside the
// object, after its base part.
std::vector<PairSpan> fieldSpans(const SpannedArchive& archive, const CatalogRow& row)
{
    std::vector<PairSpan> pairs;
    for (const PairSpan& s : archive.spans) {
        if (s.depth == 1) pairs.push_back(s);
    }
    EXPECT_EQ(pairs.size(), row.fields.size() + 1) << "base part and fields";
    if (pairs.empty()) return pairs;
    EXPECT_EQ(pairs.front().name, row.basePair);
    pairs.erase(pairs.begin());
    for (std::size_t i = 0; i < pairs.size() && i < row.fields.size(); ++i) {
        EXPECT_EQ(pairs[i].name, row.fields[i].name);
    }
    return pairs;
}

// Where to cut an archive: every position of a small archive; in a large one an even
// spread plus both sides of every pair's edges, so each field is cut before, inside and
// after it. The sweeps so stay at a few hundred loads per archive.
std::vector<std::size_t> cutPositions(const SpannedArchive& archive)
{
    const std::size_t size = archive.bytes.size();
    const std::size_t stride = std::max<std::size_t>(1, size / 384);
    std::set<std::size_t> at;
    for (std::size_t p = 0; p < size; p += stride) at.insert(p);
    for (const PairSpan& s : archive.spans) {
        for (std::size_t q : {s.begin, s.begin + 1, s.begin + 2, s.end - 2, s.end - 1, s.end, s.end + 1}) {
            if (q < size) at.insert(q);
        }
    }
    for (std::size_t q = size > 8 ? size - 8 : 0; q < size; ++q) at.insert(q);
    return {at.begin(), at.end()};
}

// Checks an object loaded from the first `cut` bytes of an archive whose fields lie at
// `spans`: a field that the prefix holds whole has the sample's value, a field that it
// does not reach has the value the object had before, and the one it cuts may hold part
// of its value. A load that ended without error must have reached every field, and may
// have read a cut field only in a text archive, where Boost reads a number or a string cut
// at the very end as far as it goes.
void expectFieldsRead(const std::string& loadedXml, const std::vector<XmlElement>& sample,
                      const std::vector<XmlElement>& before, const std::vector<PairSpan>& spans,
                      std::size_t cut, ArchiveKind kind, bool loaded)
{
    const std::vector<XmlElement> fields = fieldsOf(loadedXml);
    ASSERT_EQ(fields.size(), spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const PairSpan& s = spans[i];
        if (s.end <= cut) {
            EXPECT_TRUE(sameElement(fields[i], sample[i])) << s.name << " is held whole by the prefix";
        } else if (s.begin >= cut) {
            EXPECT_FALSE(loaded) << s.name << " lies beyond the prefix, yet the load ended without error";
            EXPECT_TRUE(sameElement(fields[i], before[i])) << s.name << " lies beyond the prefix";
        } else if (loaded) {
            EXPECT_TRUE(isText(kind)) << s.name << " is cut, yet the load ended without error";
        }
    }
}

template <class P>
class HostileArchives : public ::testing::Test {};
TYPED_TEST_SUITE(HostileArchives, AllArchivePairs, ArchivePairNames);

TYPED_TEST(HostileArchives, EveryPrefixThroughTheBaseRaisesOrYieldsTheFieldsItHolds)
{
    const ArchiveKind kind = TypeParam::kind;
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        const Subject sample = sampleOf(row);
        const SpannedArchive full = sample.saveSpanned(kind, Placement::ThroughBase);
        ASSERT_EQ(full.bytes, row.saveSample(kind));
        const std::vector<PairSpan> spans = fieldSpans(full, row);
        const std::vector<XmlElement> sampleFields = fieldsOf(sample.xml());
        const std::vector<XmlElement> defaultFields = fieldsOf(row.defaultXml());

        for (std::size_t cut : cutPositions(full)) {
            SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(full.bytes.size()));
            std::string xml;
            const Outcome outcome = attempt([&] {
                const Subject loaded = Subject::load(full.bytes.substr(0, cut), kind, sample.base());
                EXPECT_EQ(loaded.exportKey(), row.exportKey);
                loaded.line();
                xml = loaded.xml();
            });
            if (outcome.end == End::Loaded) {
                expectFieldsRead(xml, sampleFields, defaultFields, spans, cut, kind, true);
            } else {
                // Cut archives end in Boost's or the wrapper's errors, never in an
                // allocation failure: nothing claims more than the archive held.
                EXPECT_NE(outcome.end, End::OutOfMemory) << outcome.what;
                EXPECT_NE(outcome.end, End::TooLong) << outcome.what;
            }
        }
    }
}

TYPED_TEST(HostileArchives, ALoadInPlaceCutShortKeepsTheFieldsReadBeforeTheCut)
{
    const ArchiveKind kind = TypeParam::kind;
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        const Subject sample = sampleOf(row);
        const SpannedArchive full = sample.saveSpanned(kind, Placement::InPlace);
        ASSERT_EQ(full.bytes, sample.saveInPlace(kind));
        const std::vector<PairSpan> spans = fieldSpans(full, row);
        const std::vector<XmlElement> sampleFields = fieldsOf(sample.xml());
        const std::vector<XmlElement> defaultFields = fieldsOf(row.defaultXml());

        for (std::size_t cut : cutPositions(full)) {
            SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(full.bytes.size()));
            Subject target = defaultOf(row);
            const Outcome outcome = attempt([&] { target.loadInPlace(full.bytes.substr(0, cut), kind); });
            EXPECT_NE(outcome.end, End::OutOfMemory) << outcome.what;
            EXPECT_NE(outcome.end, End::TooLong) << outcome.what;
            expectFieldsRead(target.xml(), sampleFields, defaultFields, spans, cut, kind,
                             outcome.end == End::Loaded);
        }
    }
}

template <class P>
class HostileBinaryArchives : public ::testing::Test {};
using BinaryPairs = ::testing::Types<BinaryPair, PolyBinaryPair>;
TYPED_TEST_SUITE(HostileBinaryArchives, BinaryPairs, ArchivePairNames);

// Changing any one byte gives an error or a message of a registered class that saves and
// loads back as itself; a string's length among them.
TYPED_TEST(HostileBinaryArchives, ACorruptByteRaisesOrYieldsAMessageThatTravelsAgain)
{
    const ArchiveKind kind = TypeParam::kind;
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        const Subject sample = sampleOf(row);
        const SpannedArchive full = sample.saveSpanned(kind, Placement::ThroughBase);

        std::size_t loaded = 0, failed = 0;
        for (std::size_t at : cutPositions(full)) {
            const auto original = static_cast<unsigned char>(full.bytes[at]);
            for (unsigned char value : {static_cast<unsigned char>(original ^ 0x01u),
                                        static_cast<unsigned char>(original ^ 0x80u),
                                        static_cast<unsigned char>(0x00u), static_cast<unsigned char>(0xffu)}) {
                if (value == original) continue;
                std::string corrupt = full.bytes;
                corrupt[at] = static_cast<char>(value);
                SCOPED_TRACE("byte " + std::to_string(at) + " set to " + std::to_string(value));
                const Outcome outcome = attempt([&] {
                    const Subject once = Subject::load(corrupt, kind, sample.base());
                    const std::string again = once.saveSpanned(kind, Placement::ThroughBase).bytes;
                    const Subject twice = Subject::load(again, kind, sample.base());
                    EXPECT_EQ(twice.exportKey(), once.exportKey());
                    EXPECT_EQ(twice.xml(), once.xml());
                    EXPECT_EQ(twice.line(), once.line());
                });
                (outcome.end == End::Loaded ? loaded : failed) += 1;
            }
        }
        // Both ends occur: a corrupt value byte still loads, a corrupt frame does not.
        EXPECT_GT(loaded, 0u);
        EXPECT_GT(failed, 0u);
    }
}

// The counts and lengths of a data-array vector set to values at the edges of their range.
constexpr std::uint64_t kEdgeValues[] = {0,
                                         1,
                                         (std::uint64_t{1} << 31) - 1,
                                         std::uint64_t{1} << 31,
                                         std::uint64_t{1} << 63,
                                         std::numeric_limits<std::uint64_t>::max()};

TYPED_TEST(HostileArchives, EdgeCountsAndLengthsRaiseOrYieldWhatTheArchiveHolds)
{
    const ArchiveKind kind = TypeParam::kind;
    std::size_t swept = 0;
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        const Subject sample = sampleOf(row);
        const std::vector<XmlElement> sampleFields = fieldsOf(sample.xml());
        for (Placement placement : {Placement::ThroughBase, Placement::InPlace}) {
            const SpannedArchive full = sample.saveSpanned(kind, placement);
            const std::vector<PairSpan> fields = fieldSpans(full, row);
            for (const PairSpan& number : full.spans) {
                if (number.name != "numel" && number.name != "PayLoadLength") continue;
                for (std::uint64_t value : kEdgeValues) {
                    SCOPED_TRACE(number.name + " at " + std::to_string(number.begin) + " set to " +
                                 std::to_string(value));
                    const std::string hostile = withNumber(full.bytes, number, kind, value);
                    ++swept;
                    Subject target = defaultOf(row);
                    const Outcome outcome = attempt([&] {
                        if (placement == Placement::InPlace) {
                            target.loadInPlace(hostile, kind);
                        } else {
                            target = Subject::load(hostile, kind, sample.base());
                        }
                        target.line();
                    });
                    if (number.name == "PayLoadLength" && value > ros::interprocess::util::kMaxEncodedArrayLength) {
                        EXPECT_EQ(outcome.end, End::BlobError) << endName(outcome.end) << ": " << outcome.what;
                        EXPECT_NE(outcome.what.find(std::to_string(value)), std::string::npos) << outcome.what;
                    } else if (value >= ros::interprocess::util::kMaxEncodedArrayLength) {
                        // More arrays or bytes than any archive here holds.
                        EXPECT_NE(outcome.end, End::Loaded);
                    }
                    EXPECT_NE(outcome.end, End::TooLong) << outcome.what;
                    // The fields ahead of the changed number are read as they stand.
                    if (placement == Placement::InPlace) {
                        const std::vector<XmlElement> now = fieldsOf(target.xml());
                        for (std::size_t i = 0; i < fields.size() && fields[i].end <= number.begin; ++i) {
                            EXPECT_TRUE(sameElement(now[i], sampleFields[i])) << fields[i].name;
                        }
                    }
                }
            }
        }
    }
    // The catalog holds classes with data arrays, so the sweep ran.
    EXPECT_GT(swept, 0u);
}

// The transport's own defences, each found by the sweeps above: Boost alone crashed,
// terminated, leaked or handed back nothing on these archives.

using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::loadReply;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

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
class HostileTextualTransport : public ::testing::Test {};
using TextualPairs = ::testing::Types<TextPair, XmlPair, PolyTextPair, PolyXmlPair>;
TYPED_TEST_SUITE(HostileTextualTransport, TextualPairs, ArchivePairNames);

// Boost's limit, stated in the README: its base64 decoder raises its own error, which is
// no archive_exception. The message is freed all the same.
TYPED_TEST(HostileTextualTransport, MalformedBase64RaisesBoostsDataflowError)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage sent("probe", {createScalar(5.5)});
    std::string archive = saveMessage(sent, kind);
    // The encoding stands on a line of its own: the last line of a text archive, the line
    // after "PayLoadLength" in an XML archive.
    const std::size_t line = isXml(kind) ? archive.find('\n', archive.find("</PayLoadLength>")) + 1
                                         : archive.rfind('\n', archive.size() - 2) + 1;
    archive[line] = '!';
    const int alive = CountedProbeMessage::live;
    EXPECT_THROW(loadMessage(archive, kind), boost::archive::iterators::dataflow_exception);
    EXPECT_EQ(CountedProbeMessage::live, alive);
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

// Boost checks an end tag by reading the expected name as far as the tag is long, past the
// name when the tag is longer; the transport reads fields by place and leaves tags be.
TYPED_TEST(HostileXmlTransport, EndTagsAreNotCheckedAgainstTheFieldNames)
{
    const ArchiveKind kind = TypeParam::kind;
    const CountedProbeMessage sent("probe", {createScalar(4.5)});
    std::string archive = saveMessage(sent, kind);
    const std::string tag = "</Name>";
    archive.replace(archive.find(tag), tag.size(), "</" + std::string(300, 'N') + ">");
    const std::unique_ptr<foundation::msg_svc::exchange::Message> loaded = loadMessage(archive, kind);
    const auto* probe = dynamic_cast<const CountedProbeMessage*>(loaded.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->name, "probe");
    EXPECT_EQ(probe->data, sent.data);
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
