// The data-array vector in archives: a count, then per array a length and its protobuf
// encoding. Loading appends, and rejects what cannot be a real vector.
#include "support/ArchiveErrors.hpp"
#include "support/ArchiveKinds.hpp"
#include "support/DimensionOrders.hpp"
#include "support/RawBlobs.hpp"
#include "support/XmlElements.hpp"

#include <rosipc/core/VarlokDataWrapper.hpp>

#include <foundation/varlokdata/Array.hpp>
#include <foundation/varlokdata/SerializationContext.hpp>
#include <foundation/varlokdata/protobuf/VARLOK_Array.pb.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace rosipc_test {
namespace {

using foundation::varlokdata::Array;
using foundation::varlokdata::ArrayError;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;
using foundation::varlokdata::ElementType;
using ros::interprocess::util::DataArrayBlobError;
using ros::interprocess::util::VarlokDataWrapper;

std::string encode(const Array& array)
{
    foundation::varlokdata::standalone::ClientArrayFactory factory;
    foundation::varlokdata::protobuf::SerializationContext context(factory, false, false, nullptr, nullptr);
    return context.convertToProtobuf(array)->SerializeAsString();
}

std::vector<Array> threeArrays()
{
    return {createArray<double>({2, 2}, {1.0, -2.0, 3.5, 1e300}), createCharArray("ros"),
            createArray<bool>({1, 3}, {true, false, true})};
}

template <class P>
std::string saveVector(std::vector<Array> data)
{
    VarlokDataWrapper wrapper(data);
    return saveObject<P>(wrapper, "Data");
}

template <class P>
std::string saveRaw(const RawBlobs& raw)
{
    RawBlobs copy = raw;
    return saveObject<P>(copy, "Data");
}

template <class P>
void loadVector(const std::string& archive, std::vector<Array>& into)
{
    VarlokDataWrapper wrapper(into);
    loadObject<P>(archive, wrapper, "Data");
}

template <class P>
class WrapperInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(WrapperInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(WrapperInEveryKind, ThreeArraysComeBackInOrder)
{
    std::vector<Array> loaded;
    loadVector<TypeParam>(saveVector<TypeParam>(threeArrays()), loaded);
    EXPECT_EQ(loaded, threeArrays());
}

TYPED_TEST(WrapperInEveryKind, LoadingAppendsToWhatTheVectorHolds)
{
    std::vector<Array> loaded{createScalar(1), createScalar(2)};
    loadVector<TypeParam>(saveVector<TypeParam>(threeArrays()), loaded);
    std::vector<Array> expected{createScalar(1), createScalar(2)};
    for (Array& a : threeArrays()) expected.push_back(a);
    EXPECT_EQ(loaded, expected);
}

TYPED_TEST(WrapperInEveryKind, AnEmptyVectorLeavesTheTargetUntouched)
{
    std::vector<Array> loaded{createScalar(7)};
    loadVector<TypeParam>(saveVector<TypeParam>({}), loaded);
    EXPECT_EQ(loaded, std::vector<Array>{createScalar(7)});
}

TYPED_TEST(WrapperInEveryKind, TheEmptyEncodingIsTheEmptyArray)
{
    ASSERT_EQ(encode(Array()), "");
    std::vector<Array> loaded;
    loadVector<TypeParam>(saveVector<TypeParam>({Array()}), loaded);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], Array());
    EXPECT_EQ(loaded[0].dimensions(), (std::vector<std::size_t>{0, 0}));
}

// However the wrapper hands an encoding to the archive, the archive holds what it always
// has: the count, then per array the length and the whole encoding written through one
// binary operation. Sizes cover one-, two- and three-byte protobuf lengths and encodings
// far larger than any buffer on the way.
TYPED_TEST(WrapperInEveryKind, HoldsEachEncodingAsIfWrittenInOnePiece)
{
    std::vector<double> many(150000);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i) * 0.25 - 7.0;
    const std::vector<Array> arrays{
        Array(),
        Array(ElementType::Char, {0}, ""),
        createScalar(2.5),
        createArray<std::int16_t>({2, 3, 1}, {1, -2, 3, -4, 5, -6}),
        createCharArray(std::string(200, 'r')),
        createArray<double>({many.size() / 3, 3}, many),
        createArray<bool>({1, 3}, {true, false, true}),
    };
    RawBlobs onePiece{arrays.size(), {}};
    for (const Array& array : arrays) {
        const std::string encoding = encode(array);
        onePiece.entries.push_back({encoding.size(), encoding});
    }
    const std::string saved = saveVector<TypeParam>(arrays);
    const std::string expected = saveRaw<TypeParam>(onePiece);
    ASSERT_EQ(saved.size(), expected.size());
    EXPECT_TRUE(saved == expected) << "the archives differ at byte "
                                   << std::mismatch(saved.begin(), saved.end(), expected.begin()).first -
                                          saved.begin();
}

TYPED_TEST(WrapperInEveryKind, RejectsALengthNoEncodingCanHave)
{
    for (std::size_t claim : {std::size_t{1} << 31, std::size_t{1} << 40, std::size_t{1} << 63,
                              std::numeric_limits<std::size_t>::max()}) {
        RawBlobs raw{1, {{claim, "xx"}}};
        std::vector<Array> loaded;
        try {
            loadVector<TypeParam>(saveRaw<TypeParam>(raw), loaded);
            ADD_FAILURE() << "a length of " << claim << " was accepted";
        } catch (const boost::archive::archive_exception& e) {
            EXPECT_EQ(e.code, boost::archive::archive_exception::other_exception);
            EXPECT_NE(std::string(e.what()).find(std::to_string(claim)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("PayLoadLength"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(loaded.empty());
    }
}

TYPED_TEST(WrapperInEveryKind, AnEncodingThatDoesNotParseIsAnError)
{
    // Field 3 (the elements) as a length-delimited field that claims more than follows.
    const std::string corrupt = "\x1a\x7f\x01\x02";
    RawBlobs raw{2, {{encode(createScalar(1.0)).size(), encode(createScalar(1.0))},
                     {corrupt.size(), corrupt}}};
    std::vector<Array> loaded;
    try {
        loadVector<TypeParam>(saveRaw<TypeParam>(raw), loaded);
        ADD_FAILURE() << "a corrupt encoding was accepted";
    } catch (const boost::archive::archive_exception& e) {
        EXPECT_EQ(e.code, boost::archive::archive_exception::other_exception);
        EXPECT_NE(std::string(e.what()).find("data array 2 of 2"), std::string::npos) << e.what();
    }
    // The array read before the failure stays.
    EXPECT_EQ(loaded, std::vector<Array>{createScalar(1.0)});
}

TYPED_TEST(WrapperInEveryKind, AnInconsistentArrayRaisesTheDataArrayError)
{
    foundation::varlokdata::protobuf::VARLOK_Array message;
    message.set_type(foundation::varlokdata::protobuf::VARLOK_DOUBLE);
    message.add_dimensions(2);
    message.add_dimensions(2);
    message.set_elements(std::string(8, '\0'));  // one double where four are claimed
    const std::string bytes = message.SerializeAsString();
    RawBlobs raw{1, {{bytes.size(), bytes}}};
    std::vector<Array> loaded;
    EXPECT_THROW(loadVector<TypeParam>(saveRaw<TypeParam>(raw), loaded), ArrayError);
}

TYPED_TEST(WrapperInEveryKind, ACountAboveWhatFollowsFailsAtTheEndOfTheArchive)
{
    RawBlobs raw{std::numeric_limits<std::size_t>::max(),
                 {{encode(createScalar(3.0)).size(), encode(createScalar(3.0))}}};
    std::vector<Array> loaded;
    EXPECT_THROW(loadVector<TypeParam>(saveRaw<TypeParam>(raw), loaded),
                 boost::archive::archive_exception);
    EXPECT_EQ(loaded, std::vector<Array>{createScalar(3.0)});
}

// An encoding from a peer is judged as an array built here: a 0 among dimensions whose
// product overflows is an empty array in every order, which saves back to the same
// encoding; without the 0 the product is refused in every order.
TYPED_TEST(WrapperInEveryKind, DimensionsAreJudgedAlikeInEveryOrder)
{
    namespace pb = foundation::varlokdata::protobuf;
    const auto encodeParts = [](ElementType type, const std::vector<std::size_t>& dims) {
        pb::VARLOK_Array message;
        message.set_type(static_cast<pb::VARLOK_ElementType>(type));
        for (std::size_t d : dims) message.add_dimensions(d);
        return message.SerializeAsString();
    };

    RawBlobs raw;
    std::vector<DimensionCase> expected;
    for (const DimensionCase& c : emptyWithLargeDimensions()) {
        for (const std::vector<std::size_t>& dims : everyOrder(c.dimensions)) {
            const std::string bytes = encodeParts(c.type, dims);
            raw.entries.push_back({bytes.size(), bytes});
            expected.push_back({c.type, dims});
        }
    }
    raw.numel = raw.entries.size();
    const std::string archive = saveRaw<TypeParam>(raw);
    std::vector<Array> loaded;
    try {
        loadVector<TypeParam>(archive, loaded);
    } catch (const ArrayError& e) {
        ADD_FAILURE() << "array " << loaded.size() + 1 << " of " << raw.numel << " refused: " << e.what();
    }
    ASSERT_EQ(loaded.size(), expected.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(loaded[i].type(), expected[i].type) << i;
        EXPECT_EQ(loaded[i].dimensions(), expected[i].dimensions) << i;
        EXPECT_TRUE(loaded[i].bytes().empty()) << i;
    }
    EXPECT_TRUE(saveVector<TypeParam>(loaded) == archive);

    for (const DimensionCase& c : overflowingWithoutZero()) {
        for (const std::vector<std::size_t>& dims : everyOrder(c.dimensions)) {
            const std::string bytes = encodeParts(c.type, dims);
            std::vector<Array> none;
            EXPECT_THROW(loadVector<TypeParam>(saveRaw<TypeParam>(RawBlobs{1, {{bytes.size(), bytes}}}), none),
                         ArrayError)
                << ::testing::PrintToString(dims);
            EXPECT_TRUE(none.empty());
        }
    }
}

TEST(WrapperBinary, OneArrayOfAFiveByteEncodingTakesEightPlusEightPlusFiveBytes)
{
    const Array array(ElementType::Char, {0}, "");
    const std::string encoding = encode(array);
    ASSERT_EQ(encoding.size(), 5u);
    const std::string empty = saveVector<BinaryPair>({});
    const std::string one = saveVector<BinaryPair>({array});
    ASSERT_EQ(one.size(), empty.size() + 8 + 5);
    // After the header and class information: numel 1, PayLoadLength 5, the encoding.
    const std::string tail = one.substr(one.size() - 21);
    std::uint64_t numel = 0, length = 0;
    std::memcpy(&numel, tail.data(), 8);
    std::memcpy(&length, tail.data() + 8, 8);
    EXPECT_EQ(numel, 1u);
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(tail.substr(16), encoding);
}

TEST(WrapperBinary, AnArchiveCutInsideAnEncodingKeepsTheArraysReadBefore)
{
    const std::string whole = saveVector<BinaryPair>(threeArrays());
    const std::string lastEncoding = encode(threeArrays()[2]);
    const std::string cut = whole.substr(0, whole.size() - lastEncoding.size() / 2);
    std::vector<Array> loaded;
    try {
        loadVector<BinaryPair>(cut, loaded);
        ADD_FAILURE() << "a truncated archive was accepted";
    } catch (const boost::archive::archive_exception& e) {
        EXPECT_EQ(e.code, boost::archive::archive_exception::input_stream_error);
    }
    const std::vector<Array> all = threeArrays();
    EXPECT_EQ(loaded, (std::vector<Array>{all[0], all[1]}));
}

// Two vectors in one archive: Boost writes the wrapper's class information only ahead of
// the first, and the wrapper reads an archive that states another version for it alike.
TEST(WrapperXml, ClassInformationStandsOnlyAheadOfTheFirstVectorAndItsVersionIsIgnored)
{
    std::vector<Array> first{createScalar(1.5)};
    std::vector<Array> second{createCharArray("b")};
    std::ostringstream os;
    {
        boost::archive::xml_oarchive oa(os);
        VarlokDataWrapper w1(first), w2(second);
        oa << boost::serialization::make_nvp("First", w1) << boost::serialization::make_nvp("Second", w2);
    }
    const XmlElement root = parseXml(os.str());
    ASSERT_EQ(childNames(root), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(root.children[0].attributes.at("tracking_level"), "0");
    EXPECT_EQ(root.children[0].attributes.at("version"), "0");
    EXPECT_TRUE(root.children[1].attributes.empty());

    std::string archive = os.str();
    const std::string stated = "tracking_level=\"0\" version=\"0\"";
    const std::size_t at = archive.find(stated);
    ASSERT_NE(at, std::string::npos);
    archive.replace(at, stated.size(), "tracking_level=\"0\" version=\"3\"");

    std::vector<Array> loadedFirst, loadedSecond;
    std::istringstream is(archive);
    boost::archive::xml_iarchive ia(is);
    VarlokDataWrapper w1(loadedFirst), w2(loadedSecond);
    ia >> boost::serialization::make_nvp("First", w1) >> boost::serialization::make_nvp("Second", w2);
    EXPECT_EQ(loadedFirst, first);
    EXPECT_EQ(loadedSecond, second);
}

// A hostile length must not be allocated: run the load in a child process whose address
// space is limited to 1 GiB, and have it report how the load ended.
enum LoadEnd { ArchiveError = 10, OutOfMemory = 11, OtherError = 12, Loaded = 13 };

template <class P>
[[noreturn]] void loadUnderLimit(const std::string& archive)
{
    const rlim_t limit = rlim_t{1} << 30;
    const rlimit rl{limit, limit};
    if (setrlimit(RLIMIT_AS, &rl) != 0) _exit(OtherError);
    try {
        std::vector<Array> loaded;
        loadVector<P>(archive, loaded);
        _exit(Loaded);
    } catch (const boost::archive::archive_exception&) {
        _exit(ArchiveError);
    } catch (const std::bad_alloc&) {
        _exit(OutOfMemory);
    } catch (...) {
        _exit(OtherError);
    }
}

template <class P>
class WrapperUnderMemoryLimit : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef ROSIPC_UNDER_ASAN
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};
TYPED_TEST_SUITE(WrapperUnderMemoryLimit, AllArchivePairs, ArchivePairNames);

TYPED_TEST(WrapperUnderMemoryLimit, ATerabyteClaimEndsInAnArchiveError)
{
    const std::string archive = saveRaw<TypeParam>(RawBlobs{1, {{std::size_t{1} << 40, "0123456789"}}});
    EXPECT_EXIT(loadUnderLimit<TypeParam>(archive), ::testing::ExitedWithCode(ArchiveError), "");
}

// Binary archives read an encoding as it arrives, so even the largest length that passes
// the cap costs memory only for the bytes really there. (Text and XML archives decode one
// base64 run in one piece, so there the length is allocated after the cap.)
template <class P>
class BinaryWrapperUnderMemoryLimit : public WrapperUnderMemoryLimit<P> {};
using BinaryPairs = ::testing::Types<BinaryPair, PolyBinaryPair>;
TYPED_TEST_SUITE(BinaryWrapperUnderMemoryLimit, BinaryPairs, ArchivePairNames);

TYPED_TEST(BinaryWrapperUnderMemoryLimit, TheLargestLengthOverTenBytesEndsInAnArchiveError)
{
    const std::string archive =
        saveRaw<TypeParam>(RawBlobs{1, {{ros::interprocess::util::kMaxEncodedArrayLength, "0123456789"}}});
    EXPECT_EXIT(loadUnderLimit<TypeParam>(archive), ::testing::ExitedWithCode(ArchiveError), "");
}

// An encoding above 50,000,000 bytes is read from a binary archive into one block rather
// than parsed as it arrives; an archive of one, written as the format has always been,
// loads into the same array and saves back to the same bytes.
template <class P>
class BinaryWrapperLargeEncoding : public ::testing::Test {};
TYPED_TEST_SUITE(BinaryWrapperLargeEncoding, BinaryPairs, ArchivePairNames);

TYPED_TEST(BinaryWrapperLargeEncoding, LoadsAndSavesBackTheSameBytes)
{
    std::vector<std::uint64_t> values(6250001);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = i * 0x9e3779b97f4a7c15u;
    const std::vector<Array> arrays{createScalar(1.0),
                                    createArray<std::uint64_t>({values.size(), 1}, values)};
    RawBlobs onePiece{arrays.size(), {}};
    for (const Array& array : arrays) {
        const std::string encoding = encode(array);
        onePiece.entries.push_back({encoding.size(), encoding});
    }
    ASSERT_GT(onePiece.entries[1].claimedLength, 50000000u);
    const std::string archive = saveRaw<TypeParam>(onePiece);

    std::vector<Array> loaded;
    loadVector<TypeParam>(archive, loaded);
    EXPECT_TRUE(loaded == arrays);
    EXPECT_TRUE(saveVector<TypeParam>(loaded) == archive);
}

} // namespace
} // namespace rosipc_test
