// VarlokDataWrapper: carries one data-array vector of a message through an archive.
// The format, the same for every field of every message:
//   "numel"          std::size_t  the number of arrays, n
//   n times:
//   "PayLoadLength"  std::size_t  L, the byte length of the array's protobuf encoding
//   (no name)        L bytes      the encoding, through the archive's binary operation
// A wrapper is made on the stack for one field and one save or load, and borrows the
// message's vector. Loading appends to the vector.
#pragma once

#include <foundation/varlokdata/Array.hpp>
#include <foundation/varlokdata/ArrayFactory.hpp>
#include <foundation/varlokdata/SerializationContext.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace ros {
namespace interprocess {
namespace util {

// What every payload of a message is: ROS messages, service requests and responses,
// action goals, parameter values, quality-of-service settings, dependent libraries.
using DataArrayVector = std::vector<foundation::varlokdata::Array>;

// The largest encoding one array can have: protobuf neither writes nor parses a message
// above 2^31 - 1 bytes, so a longer "PayLoadLength" can only come from a corrupt or
// hostile archive and is rejected before anything is allocated for it.
constexpr std::size_t kMaxEncodedArrayLength =
    static_cast<std::size_t>(std::numeric_limits<int>::max());

// Raised, as an archive_exception with code other_exception, when a data-array vector
// cannot be written or read: a length above kMaxEncodedArrayLength, an encoding that
// does not parse, an array that does not encode. `what()` names the field, the array,
// the length and the archive kind.
class DataArrayBlobError : public boost::archive::archive_exception {
public:
    explicit DataArrayBlobError(std::string message);
    DataArrayBlobError(const DataArrayBlobError&) = default;
    ~DataArrayBlobError() override;
    const char* what() const noexcept override;

private:
    std::string message_;
};

class VarlokDataWrapper {
public:
    explicit VarlokDataWrapper(DataArrayVector& data);
    VarlokDataWrapper(const VarlokDataWrapper&) = delete;
    VarlokDataWrapper& operator=(const VarlokDataWrapper&) = delete;

    // Boost's hooks; defined for the four output and the four input kinds. The class
    // version is ignored: the format has only ever had one.
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    DataArrayVector& data_;
    foundation::varlokdata::standalone::ClientArrayFactory factory_;
    foundation::varlokdata::protobuf::SerializationContext context_;
};

// One field step of `serializeImpl`: the vector through a wrapper made for it, as a
// name-value pair under the field's archive name.
template <class Archive>
void serializeArrays(Archive& ar, const char* name, DataArrayVector& data)
{
    VarlokDataWrapper wrapper(data);
    ar& boost::serialization::make_nvp(name, wrapper);
}

} // namespace util
} // namespace interprocess
} // namespace ros
