// The data-array stand-in: arrays, their factory helpers and their protobuf conversion.
#include <foundation/varlokdata/Array.hpp>
#include <foundation/varlokdata/ArrayFactory.hpp>
#include <foundation/varlokdata/SerializationContext.hpp>
#include <foundation/varlokdata/protobuf/VARLOK_Array.pb.h>

#include "support/DimensionOrders.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace foundation::varlokdata;
namespace pb = foundation::varlokdata::protobuf;

// Offers two ways into the conversion from protobuf. roundTrip starts from a valid array, while
// fromParts fills a message by hand and can therefore describe arrays that the Array class would
// refuse to build.
class Conversion : public ::testing::Test {
protected:
    // Has to stay above context, which is constructed from it: members are initialised in the
    // order of their declaration.
    standalone::ClientArrayFactory factory;
    pb::SerializationContext context{factory, false, false, nullptr, nullptr};

    Array roundTrip(const Array& a)
    {
        auto message = std::unique_ptr<pb::VARLOK_Array>(pb::createVARLOK_Array());
        // Goes through the serialized bytes into a second message, so the wire form is tested as
        // well as the conversion. A fatal assertion can't be used in a function that returns a
        // value, hence EXPECT_TRUE.
        EXPECT_TRUE(message->ParseFromString(context.convertToProtobuf(a)->SerializeAsString()));
        return context.convertFromProtobuf(std::move(message));
    }

    Array fromParts(int type, std::vector<std::uint64_t> dims, std::string bytes)
    {
        auto message = std::make_unique<pb::VARLOK_Array>();
        // The type arrives as a plain int so that tests can pass numbers with no element type,
        // such as 12 or -1.
        message->set_type(static_cast<pb::VARLOK_ElementType>(type));
        for (auto d : dims) message->add_dimensions(d);
        // The bytes are stored without comparing them to the dimensions, which leaves a mismatch
        // for the conversion to find.
        message->set_elements(std::move(bytes));
        return context.convertFromProtobuf(std::move(message));
    }
};

TEST_F(Conversion, EveryElementTypeRoundTrips)
{
    // The integer rows sit at the ends of their ranges, where a wrong width or sign would show.
    // -0.0 equals 0.0 as a number and differs only in its sign bit, so only a comparison of bytes
    // can notice a lost sign. The {2, 0, 3} row must keep its three dimensions although it has no
    // elements.
    const Array arrays[] = {
        createArray<double>({1, 2}, {1.5, -0.0}),
        createArray<float>({2, 1}, {3.25f, 1e-30f}),
        createArray<std::int8_t>({1, 2}, {-128, 127}),
        createArray<std::uint8_t>({1, 1}, {255}),
        createArray<std::int16_t>({1, 1}, {-32768}),
        createArray<std::uint16_t>({1, 1}, {65535}),
        createArray<std::int32_t>({1, 1}, {std::numeric_limits<std::int32_t>::min()}),
        createArray<std::uint32_t>({1, 1}, {std::numeric_limits<std::uint32_t>::max()}),
        createArray<std::int64_t>({1, 1}, {std::numeric_limits<std::int64_t>::min()}),
        createArray<std::uint64_t>({1, 1}, {std::numeric_limits<std::uint64_t>::max()}),
        createArray<bool>({1, 2}, {true, false}),
        createCharArray("text"),
        createArray<double>({2, 0, 3}, {}),
        Array(),
    };
    for (const Array& a : arrays) EXPECT_EQ(roundTrip(a), a) << elementTypeName(a.type());
}

TEST_F(Conversion, TheEmptyMessageIsAnEmptyZeroByZeroDoubleArray)
{
    // With nothing set, the type reads as 0, which stands for Double, and the missing dimensions
    // become 0-by-0 instead of an error.
    const Array a = context.convertFromProtobuf(std::make_unique<pb::VARLOK_Array>());
    EXPECT_EQ(a.type(), ElementType::Double);
    EXPECT_EQ(a.dimensions(), (std::vector<std::size_t>{0, 0}));
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a, Array());
}

TEST_F(Conversion, RejectsMessagesThatDescribeNoConsistentArray)
{
    // This is 2^63 - 1, so multiplying it by 4 exceeds what 64 bits can hold.
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max() / 2;
    // One element with one byte, so nothing but the type number gives a reason to refuse it.
    EXPECT_THROW(fromParts(12, {1, 1}, "x"), ArrayError);                    // unknown type
    EXPECT_THROW(fromParts(-1, {}, ""), ArrayError);                          // unknown type
    // Four doubles need 32 bytes, and 24 are given.
    EXPECT_THROW(fromParts(0, {2, 2}, std::string(24, '\0')), ArrayError);   // 4 doubles, 3 given
    EXPECT_THROW(fromParts(0, {}, std::string(8, '\0')), ArrayError);        // 0-by-0 with a double
    EXPECT_THROW(fromParts(3, {huge, 4}, ""), ArrayError);                    // count overflows
    EXPECT_THROW(fromParts(0, {huge / 4, 1}, ""), ArrayError);                // bytes overflow
    EXPECT_THROW(fromParts(0, {1, 1}, std::string(7, '\0')), ArrayError);    // partial element
}

// A dimension of 0 leaves no elements, whatever the other dimensions are and wherever the
// 0 stands; a product without a 0 that overflows is refused in every order. The array
// itself, its factory and the protobuf conversion judge alike.
TEST_F(Conversion, AZeroDimensionMakesAnEmptyArrayInEveryOrder)
{
    // The order matters for a check that multiplies from left to right: with 2^63 - 1, 4 and 0 it
    // would overflow at the second factor, although the product is 0. Trying each order shows that
    // the position of the 0 makes no difference.
    for (const rosipc_test::DimensionCase& c : rosipc_test::emptyWithLargeDimensions()) {
        for (const std::vector<std::size_t>& dims : rosipc_test::everyOrder(c.dimensions)) {
            const std::string label = ::testing::PrintToString(dims);
            // These calls stand outside any EXPECT_THROW, so a refusal is caught here and reported
            // with its dimensions, and the remaining orders are still tried.
            try {
                // Serves as the reference for the factory, the hand-filled message and the round
                // trip below.
                const Array direct(c.type, dims, "");
                EXPECT_EQ(direct.dimensions(), dims) << label;
                EXPECT_EQ(direct.numberOfElements(), 0u) << label;
                EXPECT_TRUE(direct.bytes().empty()) << label;
                EXPECT_EQ(factory.createArray(c.type, dims, ""), direct) << label;
                EXPECT_EQ(fromParts(static_cast<int>(c.type), {dims.begin(), dims.end()}, ""), direct) << label;
                EXPECT_EQ(roundTrip(direct), direct) << label;
            } catch (const ArrayError& e) {
                ADD_FAILURE() << label << " refused: " << e.what();
            }
            // Empty means empty: not even one element's bytes fit.
            EXPECT_THROW(Array(c.type, dims, std::string(elementSize(c.type), '\0')), ArrayError) << label;
        }
    }
}

TEST_F(Conversion, AnOverflowingProductWithoutZeroIsRefusedInEveryOrder)
{
    for (const rosipc_test::DimensionCase& c : rosipc_test::overflowingWithoutZero()) {
        for (const std::vector<std::size_t>& dims : rosipc_test::everyOrder(c.dimensions)) {
            const std::string label = ::testing::PrintToString(dims);
            // The bytes are empty on purpose. A product that wraps around can come out as 0, as
            // 2^32 times 2^32 does in 64 bits, and would then agree with an empty string, so the
            // overflow itself has to be detected.
            EXPECT_THROW(Array(c.type, dims, ""), ArrayError) << label;
            EXPECT_THROW(factory.createArray(c.type, dims, ""), ArrayError) << label;
            EXPECT_THROW(fromParts(static_cast<int>(c.type), {dims.begin(), dims.end()}, ""), ArrayError) << label;
        }
    }
}

TEST(ArrayHelpers, BuildTypedArraysAndCompareTypeDimensionsAndBytes)
{
    const Array scalar = createScalar<std::int32_t>(-4);
    EXPECT_EQ(scalar.type(), ElementType::Int32);
    EXPECT_EQ(scalar.dimensions(), (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(scalar.at<std::int32_t>(0), -4);
    // Reading with the wrong type is refused even though index 0 exists. A bad index, on the next
    // line, raises std::out_of_range instead, so callers can tell the two apart.
    EXPECT_THROW(scalar.at<double>(0), ArrayError);
    EXPECT_THROW(scalar.at<std::int32_t>(1), std::out_of_range);

    // Text becomes a single row with one column per character, and no terminator is counted or
    // stored.
    const Array text = createCharArray("ab");
    EXPECT_EQ(text.dimensions(), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(text.bytes(), "ab");

    // Each of the three comparisons that follow changes one property only: the dimensions, one
    // value, then the type.
    EXPECT_EQ(createArray<double>({1, 2}, {1, 2}), createArray<double>({1, 2}, {1, 2}));
    EXPECT_NE(createArray<double>({1, 2}, {1, 2}), createArray<double>({2, 1}, {1, 2}));
    EXPECT_NE(createArray<double>({1, 2}, {1, 2}), createArray<double>({1, 2}, {1, 3}));
    // Zero is eight zero bytes in both types and the dimensions match, so only the element type
    // separates these arrays.
    EXPECT_NE(createArray<std::int64_t>({1, 1}, {0}), createArray<double>({1, 1}, {0}));
    EXPECT_THROW(createArray<double>({2, 2}, {1.0}), ArrayError);
}

TEST(ArrayHelpers, ContextSupportsPlainArraysOnly)
{
    standalone::ClientArrayFactory factory;
    // Each call sets one of the two flags, so either of them alone is enough to be refused. The
    // fixture above passes false for both.
    EXPECT_THROW(pb::SerializationContext(factory, true, false, nullptr, nullptr), ArrayError);
    EXPECT_THROW(pb::SerializationContext(factory, false, true, nullptr, nullptr), ArrayError);
}

} // namespace
