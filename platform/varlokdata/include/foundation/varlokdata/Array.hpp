// Array: one data array of the host, a typed N-dimensional value. Its elements are held
// in one contiguous little-endian buffer, column after column as the host lays them out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace foundation {
namespace varlokdata {

// Element types, numbered as they travel.
enum class ElementType : int {
    Double = 0,
    Single = 1,
    Int8 = 2,
    UInt8 = 3,
    Int16 = 4,
    UInt16 = 5,
    Int32 = 6,
    UInt32 = 7,
    Int64 = 8,
    UInt64 = 9,
    Logical = 10,
    Char = 11,
};

constexpr int kElementTypeCount = 12;

// Size in bytes of one element; 0 for a value outside the enumeration.
std::size_t elementSize(ElementType type) noexcept;
const char* elementTypeName(ElementType type) noexcept;

// Raised for an array that would be inconsistent: an unknown element type, or dimensions
// whose element count does not match the bytes given, or that overflow.
class ArrayError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class Array {
public:
    // An empty 0-by-0 array of doubles.
    Array();
    // Checks that `dimensions` describe exactly `bytes.size()` bytes of `type`; an empty
    // dimension list means 0-by-0, and a dimension of 0 means no elements, whatever the
    // other dimensions are. Throws ArrayError otherwise.
    Array(ElementType type, std::vector<std::size_t> dimensions, std::string bytes);

    Array(const Array&) = default;
    Array(Array&&) noexcept = default;
    Array& operator=(const Array&) = default;
    Array& operator=(Array&&) noexcept = default;
    virtual ~Array();

    ElementType type() const noexcept { return type_; }
    const std::vector<std::size_t>& dimensions() const noexcept { return dimensions_; }
    std::size_t numberOfElements() const noexcept;
    bool isEmpty() const noexcept { return numberOfElements() == 0; }

    // The element buffer, little-endian.
    const std::string& bytes() const noexcept { return bytes_; }
    // Hands the element buffer over, leaving an empty 0-by-0 array behind.
    std::string releaseBytes() noexcept;

    // Element `index` in storage order, as T. Throws ArrayError when T does not match the
    // element type and std::out_of_range when the index is outside the array.
    template <class T>
    T at(std::size_t index) const;

private:
    ElementType type_ = ElementType::Double;
    std::vector<std::size_t> dimensions_;
    std::string bytes_;
};

bool operator==(const Array& a, const Array& b) noexcept;
inline bool operator!=(const Array& a, const Array& b) noexcept { return !(a == b); }

// The element type that stands for T.
template <class T>
constexpr ElementType elementTypeOf()
{
    if constexpr (std::is_same_v<T, double>) return ElementType::Double;
    else if constexpr (std::is_same_v<T, float>) return ElementType::Single;
    else if constexpr (std::is_same_v<T, std::int8_t>) return ElementType::Int8;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return ElementType::UInt8;
    else if constexpr (std::is_same_v<T, std::int16_t>) return ElementType::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return ElementType::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return ElementType::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return ElementType::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return ElementType::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return ElementType::UInt64;
    else if constexpr (std::is_same_v<T, bool>) return ElementType::Logical;
    else if constexpr (std::is_same_v<T, char>) return ElementType::Char;
    else static_assert(sizeof(T) == 0, "no element type stands for T");
}

// An array of `dimensions` holding `values` in storage order.
template <class T>
Array createArray(std::vector<std::size_t> dimensions, const std::vector<T>& values)
{
    static_assert(std::is_arithmetic_v<T>, "arrays hold numbers, flags or characters");
    std::string bytes(values.size() * sizeof(T), '\0');
    if constexpr (std::is_same_v<T, bool>) {
        for (std::size_t i = 0; i < values.size(); ++i) bytes[i] = values[i] ? '\1' : '\0';
    } else if (!values.empty()) {
        std::memcpy(bytes.data(), values.data(), bytes.size());
    }
    return Array(elementTypeOf<T>(), std::move(dimensions), std::move(bytes));
}

// A 1-by-1 array.
template <class T>
Array createScalar(T value)
{
    return createArray<T>({1, 1}, std::vector<T>{value});
}

// A 1-by-N character array holding the bytes of `text`.
Array createCharArray(const std::string& text);

template <class T>
T Array::at(std::size_t index) const
{
    if (elementTypeOf<T>() != type_) {
        throw ArrayError(std::string("array holds ") + elementTypeName(type_) + ", not " +
                         elementTypeName(elementTypeOf<T>()));
    }
    if (index >= numberOfElements()) throw std::out_of_range("array index out of range");
    if constexpr (std::is_same_v<T, bool>) {
        return bytes_[index] != '\0';
    } else {
        T value;
        std::memcpy(&value, bytes_.data() + index * sizeof(T), sizeof(T));
        return value;
    }
}

} // namespace varlokdata
} // namespace foundation
