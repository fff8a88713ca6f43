#include <foundation/varlokdata/Array.hpp>
#include <foundation/varlokdata/ArrayFactory.hpp>

#include <algorithm>
#include <limits>
#include <utility>

namespace foundation {
namespace varlokdata {

namespace {

// Element count of `dimensions`, or false when the product overflows. A dimension of 0
// leaves no elements whatever the others are (a 0-by-2^40 array is empty), so it is
// looked for before anything is multiplied: the verdict must not depend on where the 0
// stands.
bool elementCount(const std::vector<std::size_t>& dimensions, std::size_t& count)
{
    count = 0;
    if (std::find(dimensions.begin(), dimensions.end(), std::size_t{0}) != dimensions.end()) return true;
    count = 1;
    for (std::size_t d : dimensions) {
        if (count > std::numeric_limits<std::size_t>::max() / d) return false;
        count *= d;
    }
    return true;
}

} // namespace

std::size_t elementSize(ElementType type) noexcept
{
    switch (type) {
    case ElementType::Double: return 8;
    case ElementType::Single: return 4;
    case ElementType::Int8: return 1;
    case ElementType::UInt8: return 1;
    case ElementType::Int16: return 2;
    case ElementType::UInt16: return 2;
    case ElementType::Int32: return 4;
    case ElementType::UInt32: return 4;
    case ElementType::Int64: return 8;
    case ElementType::UInt64: return 8;
    case ElementType::Logical: return 1;
    case ElementType::Char: return 1;
    }
    return 0;
}

const char* elementTypeName(ElementType type) noexcept
{
    switch (type) {
    case ElementType::Double: return "double";
    case ElementType::Single: return "single";
    case ElementType::Int8: return "int8";
    case ElementType::UInt8: return "uint8";
    case ElementType::Int16: return "int16";
    case ElementType::UInt16: return "uint16";
    case ElementType::Int32: return "int32";
    case ElementType::UInt32: return "uint32";
    case ElementType::Int64: return "int64";
    case ElementType::UInt64: return "uint64";
    case ElementType::Logical: return "logical";
    case ElementType::Char: return "char";
    }
    return "unknown";
}

Array::Array() : dimensions_{0, 0} {}

Array::Array(ElementType type, std::vector<std::size_t> dimensions, std::string bytes)
    : type_(type), dimensions_(std::move(dimensions)), bytes_(std::move(bytes))
{
    const std::size_t size = elementSize(type_);
    if (size == 0) {
        throw ArrayError("unknown element type " + std::to_string(static_cast<int>(type_)));
    }
    if (dimensions_.empty()) dimensions_ = {0, 0};
    std::size_t count = 0;
    if (!elementCount(dimensions_, count) || count > std::numeric_limits<std::size_t>::max() / size) {
        throw ArrayError("dimensions of the array overflow its element count");
    }
    if (count * size != bytes_.size()) {
        throw ArrayError(std::to_string(count) + " " + elementTypeName(type_) + " elements need " +
                         std::to_string(count * size) + " bytes, not " +
                         std::to_string(bytes_.size()));
    }
}

Array::~Array() = default;

std::size_t Array::numberOfElements() const noexcept
{
    const std::size_t size = elementSize(type_);
    return size == 0 ? 0 : bytes_.size() / size;
}

std::string Array::releaseBytes() noexcept
{
    std::string bytes = std::move(bytes_);
    bytes_.clear();
    type_ = ElementType::Double;
    dimensions_ = {0, 0};
    return bytes;
}

bool operator==(const Array& a, const Array& b) noexcept
{
    return a.type() == b.type() && a.dimensions() == b.dimensions() && a.bytes() == b.bytes();
}

Array createCharArray(const std::string& text)
{
    return Array(ElementType::Char, {1, text.size()}, text);
}

ArrayFactory::~ArrayFactory() = default;

namespace standalone {

ClientArrayFactory::~ClientArrayFactory() = default;

Array ClientArrayFactory::createArray(ElementType type, std::vector<std::size_t> dimensions,
                                      std::string bytes)
{
    return Array(type, std::move(dimensions), std::move(bytes));
}

} // namespace standalone
} // namespace varlokdata
} // namespace foundation
