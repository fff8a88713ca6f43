// Dimension lists that must be judged the same whatever their order: with a 0 among
// values whose product overflows (an empty array), and without one (refused). Every
// overflowing product here wraps to 0 modulo 2^64, so a check that missed the overflow
// would take it for an empty array and accept it.
#pragma once

#include <foundation/varlokdata/Array.hpp>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace rosipc_test {

struct DimensionCase {
    foundation::varlokdata::ElementType type;
    std::vector<std::size_t> dimensions;
};

constexpr std::size_t kTwoTo32 = std::size_t{1} << 32;
constexpr std::size_t kTwoTo63 = std::size_t{1} << 63;
constexpr std::size_t kSizeMax = std::numeric_limits<std::size_t>::max();

// Arrays with no elements: a 0 beside dimensions whose product overflows the element
// count, or the byte count of the type.
inline std::vector<DimensionCase> emptyWithLargeDimensions()
{
    using foundation::varlokdata::ElementType;
    return {
        {ElementType::UInt8, {0, kTwoTo32, kTwoTo32}},
        {ElementType::Double, {0, kTwoTo63, 2}},
        {ElementType::Char, {0, kSizeMax, kSizeMax}},
        {ElementType::Int16, {0, 0, kSizeMax}},
        {ElementType::Double, {0, std::size_t{1} << 61}},  // the bytes alone would overflow
        {ElementType::Logical, {0, kTwoTo32, 1, kTwoTo63, 3}},
    };
}

// The same products without the 0: they overflow, and no order makes them fit.
inline std::vector<DimensionCase> overflowingWithoutZero()
{
    using foundation::varlokdata::ElementType;
    return {
        {ElementType::UInt8, {kTwoTo32, kTwoTo32}},
        {ElementType::Char, {kTwoTo63, 2, 1}},
        {ElementType::Int8, {kTwoTo32, 1, 2, kTwoTo32 / 2}},
        {ElementType::Double, {std::size_t{1} << 61, 1}},  // 2^61 elements, 2^64 bytes
        {ElementType::Int32, {kTwoTo32 / 4, kTwoTo32}},      // 2^62 elements, 2^64 bytes
    };
}

// Every distinct order of `dimensions`: 0 first, last and in between.
inline std::vector<std::vector<std::size_t>> everyOrder(std::vector<std::size_t> dimensions)
{
    std::sort(dimensions.begin(), dimensions.end());
    std::vector<std::vector<std::size_t>> orders;
    do {
        orders.push_back(dimensions);
    } while (std::next_permutation(dimensions.begin(), dimensions.end()));
    return orders;
}

} // namespace rosipc_test
