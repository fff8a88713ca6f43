// ArrayFactory: where conversions get the arrays they build. ClientArrayFactory is the
// factory of a client process, which builds plain in-memory arrays.
#pragma once

#include <foundation/varlokdata/Array.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace foundation {
namespace varlokdata {

class ArrayFactory {
public:
    ArrayFactory() = default;
    ArrayFactory(const ArrayFactory&) = delete;
    ArrayFactory& operator=(const ArrayFactory&) = delete;
    virtual ~ArrayFactory();

    // Builds an array from its parts, taking the element buffer over. Throws ArrayError
    // for parts that do not make a consistent array.
    virtual Array createArray(ElementType type, std::vector<std::size_t> dimensions,
                              std::string bytes) = 0;
};

namespace standalone {

class ClientArrayFactory : public ArrayFactory {
public:
    ClientArrayFactory() = default;
    ~ClientArrayFactory() override;

    Array createArray(ElementType type, std::vector<std::size_t> dimensions,
                      std::string bytes) override;
};

} // namespace standalone
} // namespace varlokdata
} // namespace foundation
