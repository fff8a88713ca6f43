// What the transport's save and load helpers guard against beyond the archive's contents:
// headers that claim more than a signature, callers' streams that raise or stop taking
// bytes, keys that Boost knows but cannot load in the archive's kind, and XML roots
// without their attributes.
#include "support/ArchiveErrors.hpp"
#include "support/ArchiveKinds.hpp"
#include "support/ChildUnderLimit.hpp"
#include "support/KindPredicates.hpp"
#include "support/ProbeMessages.hpp"

#include <foundation/msg_svc/exchange/Transport.hpp>
#include <foundation/varlokdata/Array.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/singleton.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ios>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace rosipc_test {

// Known by its key but with no pointer serializer in any archive kind: what a class is
// while the library that registers it is still being loaded.
class KeyOnlyProbe final : public foundation::msg_svc::exchange::Message {
public:
    DeliveryResult deliver(foundation::msg_svc::exchange::Routing&) override { return {}; }

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        ar& boost::serialization::base_object<Message>(*this);
    }
};

// Exported for binary archives alone, as a program may export its own classes.
class BinaryOnlyProbe final : public foundation::msg_svc::exchange::Message {
public:
    DeliveryResult deliver(foundation::msg_svc::exchange::Routing&) override { return {}; }

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        ar& boost::serialization::base_object<Message>(*this);
    }
};

} // namespace rosipc_test

BOOST_CLASS_EXPORT_KEY2(rosipc_test::KeyOnlyProbe, "rosipc_test::KeyOnlyProbe")
BOOST_CLASS_EXPORT_KEY2(rosipc_test::BinaryOnlyProbe, "rosipc_test::BinaryOnlyProbe")

namespace rosipc_test {
namespace {

using foundation::msg_svc::exchange::archiveKindName;
using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::loadReply;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;
using Code = boost::archive::archive_exception::exception_code;

const std::vector<ArchiveKind> kAllKinds{ArchiveKind::Binary,           ArchiveKind::Text,
                                         ArchiveKind::Xml,              ArchiveKind::PolymorphicBinary,
                                         ArchiveKind::PolymorphicText, ArchiveKind::PolymorphicXml};


const ProbeMessage& sample()
{
    static const ProbeMessage probe(-5, "probe name", {createScalar(2.5), createCharArray("abc")});
    return probe;
}

// ---- The archive header -------------------------------------------------------------

std::string binaryLength(std::uint64_t length)
{
    std::string bytes(sizeof length, '\0');
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes;
}

// The header of a binary or text archive with the signature's length replaced by `length`,
// followed by the rest of a sound archive.
std::string withSignatureLength(ArchiveKind kind, std::uint64_t length)
{
    std::string archive = saveMessage(sample(), kind);
    if (isBinary(kind)) return archive.replace(0, sizeof length, binaryLength(length));
    return archive.replace(0, 2, std::to_string(length));
}

struct SignatureCase {
    std::uint64_t length;
};

class ArchiveHeader : public ::testing::TestWithParam<ArchiveKind> {};

TEST_P(ArchiveHeader, ASignatureLengthOtherThanTheSignaturesIsRefused)
{
    const ArchiveKind kind = GetParam();
    for (const std::uint64_t length : {std::uint64_t{0}, std::uint64_t{21}, std::uint64_t{23},
                                       std::uint64_t{3} << 30, std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
        SCOPED_TRACE(length);
        const std::string archive = withSignatureLength(kind, length);
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(archive, kind); }),
                  boost::archive::archive_exception::invalid_signature);
    }
    // The sound header still loads.
    EXPECT_NE(loadMessage(saveMessage(sample(), kind), kind), nullptr);
}

TEST_P(ArchiveHeader, AThreeGibibyteSignatureClaimCostsNoMemory)
{
#ifdef ROSIPC_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    const ArchiveKind kind = GetParam();
    // Eight bytes of binary, or eleven of text, that claim 3 GiB.
    const std::string archive = withSignatureLength(kind, std::uint64_t{3} << 30).substr(0, isBinary(kind) ? 8 : 11);
    const Report r = inChildUnderLimit(rlim_t{256} << 20, [&] { loadMessage(archive, kind); });
    EXPECT_EQ(r.end, End::ArchiveError) << r.what;
    EXPECT_EQ(r.code, boost::archive::archive_exception::invalid_signature) << r.what;
    EXPECT_LT(r.peakKiB, 64 * 1024) << "peak resident KiB";
}

INSTANTIATE_TEST_SUITE_P(BinaryAndText, ArchiveHeader,
                         ::testing::Values(ArchiveKind::Binary, ArchiveKind::Text,
                                           ArchiveKind::PolymorphicBinary, ArchiveKind::PolymorphicText),
                         [](const ::testing::TestParamInfo<ArchiveKind>& param) {
                             std::string name(archiveKindName(param.param));
                             for (char& c : name) c = c == '-' ? '_' : c;
                             return name;
                         });

// ---- Callers' streams ---------------------------------------------------------------

struct MaskCase {
    const char* name;
    std::ios::iostate mask;
};
const std::vector<MaskCase> kMasks{{"none", std::ios::goodbit},
                                   {"failbit", std::ios::failbit},
                                   {"eofbit", std::ios::eofbit},
                                   {"all", std::ios::failbit | std::ios::eofbit | std::ios::badbit}};

// Every cut of every kind, read from a stream whose mask raises, ends in an
// archive_exception, or Boost's dataflow_exception for a cut inside a base64 run (never
// std::terminate, never the stream's own exception); the
// stream keeps its mask and holds the state the read left, which for text and XML
// includes failbit. A whole archive still loads.
TEST(CallerStreams, ACutArchiveFromARaisingStreamIsAnArchiveError)
{
    for (const ArchiveKind kind : kAllKinds) {
        const std::string archive = saveMessage(sample(), kind);
        // Text and XML archives end in line ends that no reader needs.
        const std::size_t content = isBinary(kind) ? archive.size() : archive.find_last_not_of('\n') + 1;
        for (const MaskCase& mask : kMasks) {
            for (std::size_t cut = 0; cut < content; ++cut) {
                SCOPED_TRACE(kindName(kind) + ", mask " + mask.name + ", cut at " + std::to_string(cut));
                std::istringstream is(archive.substr(0, cut));
                is.exceptions(mask.mask);
                bool archiveError = false;
                try {
                    loadMessage(is, kind);
                } catch (const boost::archive::archive_exception&) {
                    archiveError = true;
                } catch (const boost::archive::iterators::dataflow_exception&) {
                    archiveError = !isBinary(kind);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "raised " << e.what();
                }
                EXPECT_TRUE(archiveError);
                EXPECT_EQ(is.exceptions(), mask.mask);
                if (!isBinary(kind)) {
                    EXPECT_TRUE(is.fail());
                }
                if (testing::Test::HasFailure()) return;
            }
            std::istringstream whole(archive);
            whole.exceptions(mask.mask);
            std::unique_ptr<Message> loaded;
            EXPECT_NO_THROW(loaded = loadMessage(whole, kind)) << kindName(kind) << ", mask " << mask.name;
            EXPECT_NE(dynamic_cast<const ProbeMessage*>(loaded.get()), nullptr);
            EXPECT_EQ(whole.exceptions(), mask.mask);
        }
    }
}

TEST(CallerStreams, AnEmptyStreamIsAnArchiveErrorForMessagesAndReplies)
{
    for (const ArchiveKind kind : kAllKinds) {
        for (const MaskCase& mask : kMasks) {
            SCOPED_TRACE(kindName(kind) + ", mask " + mask.name);
            std::istringstream forMessage, forReply;
            forMessage.exceptions(mask.mask);
            forReply.exceptions(mask.mask);
            archiveErrorOf([&] { loadMessage(forMessage, kind); });
            archiveErrorOf([&] { loadReply(forReply, kind); });
        }
    }
}

// A buffer that takes `room` bytes and refuses the rest.
class LimitedSink final : public std::streambuf {
public:
    explicit LimitedSink(std::size_t room) : room_(room) {}
    const std::string& taken() const noexcept { return taken_; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (taken_.size() >= room_) return traits_type::eof();
        taken_.push_back(traits_type::to_char_type(c));
        return c;
    }

    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        const std::size_t n = std::min(static_cast<std::size_t>(count), room_ - taken_.size());
        taken_.append(data, n);
        return static_cast<std::streamsize>(n);
    }

private:
    std::size_t room_;
    std::string taken_;
};

// A save into a stream that stops taking bytes anywhere, the archive's last byte
// included, is an output_stream_error in every kind, whether or not the stream's mask
// raises; a stream with room for the whole archive takes exactly the archive.
TEST(CallerStreams, ASaveIntoAStreamThatStopsTakingBytesIsAnOutputStreamError)
{
    for (const ArchiveKind kind : kAllKinds) {
        const std::string archive = saveMessage(sample(), kind);
        for (const MaskCase& mask : {kMasks[0], kMasks[3]}) {
            for (std::size_t room = 0; room < archive.size(); ++room) {
                SCOPED_TRACE(kindName(kind) + ", mask " + mask.name + ", room " + std::to_string(room));
                LimitedSink sink(room);
                std::ostream os(&sink);
                os.exceptions(mask.mask);
                EXPECT_EQ(archiveErrorOf([&] { saveMessage(os, sample(), kind); }),
                          boost::archive::archive_exception::output_stream_error);
                EXPECT_EQ(os.exceptions(), mask.mask);
                if (testing::Test::HasFailure()) return;
            }
            LimitedSink sink(archive.size());
            std::ostream os(&sink);
            os.exceptions(mask.mask);
            EXPECT_NO_THROW(saveMessage(os, sample(), kind));
            EXPECT_EQ(sink.taken(), archive);
        }
    }
}

// The caller's formatting does not reach the archive: it is the same as the one saved
// to a string.
TEST(CallerStreams, TheCallersFormatFlagsDoNotChangeTheArchive)
{
    for (const ArchiveKind kind : kAllKinds) {
        SCOPED_TRACE(kindName(kind));
        std::ostringstream os;
        os << std::hex << std::showpos << std::uppercase;
        saveMessage(os, sample(), kind);
        EXPECT_EQ(os.str(), saveMessage(sample(), kind));
    }
}

TEST(CallerStreams, AStreamWithoutABufferIsAnArchiveError)
{
    for (const ArchiveKind kind : kAllKinds) {
        SCOPED_TRACE(kindName(kind));
        std::istream is(nullptr);
        std::ostream os(nullptr);
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(is, kind); }),
                  boost::archive::archive_exception::input_stream_error);
        EXPECT_EQ(archiveErrorOf([&] { saveMessage(os, sample(), kind); }),
                  boost::archive::archive_exception::output_stream_error);
    }
}

// ---- Keys without a serializer for the archive's kind -------------------------------

// The probe's archive in `kind` with its class key replaced by `key`.
std::string renamed(ArchiveKind kind, const std::string& key)
{
    const std::string from = "rosipc_test::ProbeMessage";
    std::string archive = saveMessage(sample(), kind);
    const std::size_t at = archive.find(from);
    EXPECT_NE(at, std::string::npos);
    if (isXml(kind)) return archive.replace(at, from.size(), key);
    if (isBinary(kind)) return archive.replace(at - 8, 8 + from.size(), binaryLength(key.size()) + key);
    const std::string stated = std::to_string(from.size()) + " " + from;
    return archive.replace(archive.find(stated), stated.size(), std::to_string(key.size()) + " " + key);
}

TEST(ClassKeys, AKeyWithoutASerializerForTheKindIsRefused)
{
    // Registers BinaryOnlyProbe for the binary kind alone, and KeyOnlyProbe's key alone.
    namespace bad = boost::archive::detail;
    boost::serialization::singleton<
        bad::pointer_iserializer<boost::archive::binary_iarchive, BinaryOnlyProbe>>::get_const_instance();
    boost::serialization::singleton<
        bad::pointer_oserializer<boost::archive::binary_oarchive, BinaryOnlyProbe>>::get_const_instance();
    boost::serialization::singleton<
        boost::serialization::extended_type_info_typeid<KeyOnlyProbe>>::get_const_instance();

    const BinaryOnlyProbe binaryOnly;
    const std::unique_ptr<Message> loaded =
        loadMessage(saveMessage(binaryOnly, ArchiveKind::Binary), ArchiveKind::Binary);
    EXPECT_NE(dynamic_cast<const BinaryOnlyProbe*>(loaded.get()), nullptr);

    for (const ArchiveKind kind : kAllKinds) {
        SCOPED_TRACE(kindName(kind));
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(renamed(kind, "rosipc_test::KeyOnlyProbe"), kind); }),
                  boost::archive::archive_exception::unregistered_class);
        if (kind == ArchiveKind::Binary) continue;
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(renamed(kind, "rosipc_test::BinaryOnlyProbe"), kind); }),
                  boost::archive::archive_exception::unregistered_class);
    }
}

TEST(ClassKeys, AKeyLongerThanAnyKeyIsRefusedBeforeItIsRead)
{
    for (const ArchiveKind kind : {ArchiveKind::Binary, ArchiveKind::Text, ArchiveKind::PolymorphicBinary,
                                   ArchiveKind::PolymorphicText}) {
        SCOPED_TRACE(kindName(kind));
        // 128 characters: one more than a key may have; the archive then ends.
        const std::string archive = renamed(kind, std::string(128, 'k'));
        const std::string cut = archive.substr(0, archive.find(std::string(128, 'k')));
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(archive, kind); }),
                  boost::archive::archive_exception::invalid_class_name);
        EXPECT_EQ(archiveErrorOf([&] { loadMessage(cut, kind); }),
                  boost::archive::archive_exception::invalid_class_name);
    }
}

// ---- XML roots without their attributes ---------------------------------------------

struct RootCase {
    const char* name;
    const char* attribute;
    bool loads;
};

// Run under valgrind too (see CMakeLists.txt): before the transport set them, the values
// read for a missing attribute were memory Boost never initialised.
TEST(XmlRoots, ARootWithoutItsClassIdIsRefusedAndOneWithoutItsObjectIdLoads)
{
    const std::vector<RootCase> cases{{"class id", " class_id=\"0\"", false},
                                      {"object id", " object_id=\"_0\"", true},
                                      {"both", nullptr, false}};
    for (const ArchiveKind kind : {ArchiveKind::Xml, ArchiveKind::PolymorphicXml}) {
        for (const RootCase& c : cases) {
            SCOPED_TRACE(kindName(kind) + " without " + c.name);
            std::string archive = saveMessage(sample(), kind);
            for (const char* attribute : {" class_id=\"0\"", " object_id=\"_0\""}) {
                if (c.attribute != nullptr && std::strcmp(c.attribute, attribute) != 0) continue;
                const std::size_t at = archive.find(attribute);
                ASSERT_NE(at, std::string::npos);
                archive.erase(at, std::strlen(attribute));
            }
            if (c.loads) {
                const std::unique_ptr<Message> loaded = loadMessage(archive, kind);
                const auto* probe = dynamic_cast<const ProbeMessage*>(loaded.get());
                ASSERT_NE(probe, nullptr);
                EXPECT_EQ(probe->name, sample().name);
                EXPECT_EQ(probe->data, sample().data);
            } else {
                EXPECT_EQ(archiveErrorOf([&] { loadMessage(archive, kind); }),
                          boost::archive::archive_exception::unregistered_class);
            }
        }
    }
}

} // namespace
} // namespace rosipc_test
