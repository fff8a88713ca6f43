// Reply: the base of every answer that travels back through the transport. It holds no
// data; its serialized part is empty, so an archive carries only the class information
// Boost writes for it.
#pragma once

#include <foundation/msg_svc/exchange/ArchiveKinds.hpp>

#include <boost/serialization/access.hpp>
#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/version.hpp>

#include <memory>
#include <ostream>

namespace foundation {
namespace msg_svc {
namespace exchange {

class Reply {
public:
    Reply() = default;
    Reply(const Reply&) = default;
    Reply& operator=(const Reply&) = default;
    virtual ~Reply();

    // Writes nothing for the base: a reply's own toString begins its line.
    virtual std::ostream& toString(std::ostream& os, int indent) const;

    // Answers whether `other` carries the same answer; the base has nothing to compare and
    // says true, derived replies add their own fields.
    virtual bool protectedEquals(const Reply& other) const;

    FOUNDATION_DECLARE_SERIALIZE_EXPLICIT()
};

inline bool operator==(const Reply& a, const Reply& b) { return a.protectedEquals(b); }
inline bool operator!=(const Reply& a, const Reply& b) { return !(a == b); }

} // namespace exchange
} // namespace msg_svc
} // namespace foundation

// A type key but no export: Boost names the base in its registries, yet never creates one.
// Replies travel through a pointer to this base; Boost must not give the base a pointer
// serializer of its own (that would track every reply's base part and change the archive),
// so Boost treats it as abstract although it declares no pure operation. (Boost's
// BOOST_SERIALIZATION_ASSUME_ABSTRACT does nothing on compilers with an intrinsic
// is_abstract, so the trait is specialized here.)
namespace boost {
namespace serialization {
template <>
struct is_abstract<foundation::msg_svc::exchange::Reply> : boost::true_type {};
template <>
struct is_abstract<const foundation::msg_svc::exchange::Reply> : boost::true_type {};
} // namespace serialization
} // namespace boost

BOOST_CLASS_VERSION(foundation::msg_svc::exchange::Reply, 1)
BOOST_CLASS_EXPORT_KEY(foundation::msg_svc::exchange::Reply)
