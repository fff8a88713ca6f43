// The frame every message class and the reply follow with Boost.Serialization: class
// version 1 and an export key under the qualified class name, one `serializeExplicit`
// overload per archive kind forwarding to `serializeImpl`, a version gate, the base part
// first as a name-value pair, then the fields. Also `writeIndent`, which begins every
// diagnostic line. And `serializeFlag` and `serializeString`, the field steps for the kinds
// of field that Boost's readers take from a hostile archive unchecked.
#pragma once

#include <rosipc/core/Registrations.hpp>

#include <foundation/msg_svc/exchange/ArchiveKinds.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>
#include <boost/serialization/void_cast.hpp>

#include <ostream>
#include <string>
#include <type_traits>

namespace ros {
namespace interprocess {
namespace util {

// The class version every message class and the reply are written at; an archive that
// states another version for a class is not read into it.
constexpr unsigned int kMessageClassVersion = 1;

// Begins a diagnostic line: pads one blank to `count` with the stream's fill character,
// so `count` blanks by default and one blank for a count of 1 or less.
std::ostream& writeIndent(std::ostream& os, const int& count);

namespace frame {

// Whether `ar` writes or reads the raw bytes of a binary archive: a binary archive, or a
// polymorphic archive with a binary archive behind it. Text and XML archives turn each
// binary operation into a base64 run of its own.
template <class Archive>
bool carriesRawBytes(const Archive&) noexcept
{
    return false;
}
inline bool carriesRawBytes(const boost::archive::binary_oarchive&) noexcept { return true; }
inline bool carriesRawBytes(const boost::archive::binary_iarchive&) noexcept { return true; }
bool carriesRawBytes(const boost::archive::polymorphic_oarchive& ar) noexcept;
bool carriesRawBytes(const boost::archive::polymorphic_iarchive& ar) noexcept;

// The base part of `self`: registers the base relation, then the `Base` part as a Boost
// object in a name-value pair. Text and binary archives ignore the name.
template <class Derived, class Base, class Archive>
void serializeBase(Archive& ar, const char* pairName, Derived& self)
{
    boost::serialization::void_cast_register<Derived, Base>(static_cast<Derived*>(nullptr),
                                                            static_cast<Base*>(nullptr));
    ar& boost::serialization::make_nvp(pairName, boost::serialization::base_object<Base>(self));
}

// A flag field. Binary archives hold a flag as one byte, and Boost's binary reader copies
// that byte into the bool unchecked, so a byte other than 0 or 1 would make a bool that no
// code may read. Binary readers therefore read the byte as a number and refuse any other
// value; the archive stays the same byte for byte. Text and XML readers accept only 0
// and 1 themselves.
template <class Archive>
void serializeFlag(Archive& ar, const char* name, bool& flag)
{
    if constexpr (Archive::is_loading::value) {
        if (carriesRawBytes(ar)) {
            unsigned char byte = 0;
            ar >> boost::serialization::make_nvp(name, byte);
            if (byte > 1) {
                throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                                        name, "a flag byte that is neither 0 nor 1");
            }
            flag = byte == 1;
            return;
        }
    }
    ar& boost::serialization::make_nvp(name, flag);
}

namespace detail {

// Loads a string field as the archive holds it, its length and then its characters, but
// grows the string with the characters as they arrive instead of sizing it to the length
// first; a string that the archive cuts short is an archive_exception
// (input_stream_error) naming the field and the length claimed. True for binary archives
// and the transport's text readers; false for the others, which read the field as Boost
// does. XML archives hold a string without a length.
bool loadString(boost::archive::binary_iarchive& ar, const char* name, std::string& field);
bool loadString(boost::archive::text_iarchive& ar, const char* name, std::string& field);
bool loadString(boost::archive::polymorphic_iarchive& ar, const char* name, std::string& field);
template <class Archive>
bool loadString(Archive&, const char*, std::string&) noexcept
{
    return false;
}

} // namespace detail

// A string field. Boost's binary and text readers size a string to the length the archive
// claims before they read a character of it, and its text reader then reads what there is
// and keeps the rest of the claimed length as NUL characters: a few bytes of archive could
// hold the process to gigabytes, and an archive cut inside its last string would load.
// Loading therefore goes through `detail::loadString`; the archive stays the same byte for byte.
template <class Archive>
void serializeString(Archive& ar, const char* name, std::string& field)
{
    if constexpr (Archive::is_loading::value) {
        if (detail::loadString(ar, name, field)) return;
    }
    ar& boost::serialization::make_nvp(name, field);
}

} // namespace frame
} // namespace util
} // namespace interprocess
} // namespace ros

// In a class body: the eight `serializeExplicit` overloads and Boost's hook to them.
#define ROSIPC_DECLARE_SERIALIZE_EXPLICIT() FOUNDATION_DECLARE_SERIALIZE_EXPLICIT()

// In the family source, once per class: the eight overloads, each running `serializeImpl`
// for its archive kind.
#define ROSIPC_SERIALIZE_EXPLICIT_DEFINE_ONE(Class, Archive, direction)    \
    void Class::serializeExplicit(Archive& ar, unsigned int version)      \
    {                                                                      \
        serializeImpl(ar, version);                                        \
    }
#define ROSIPC_DEFINE_SERIALIZE_EXPLICIT(Class) \
    FOUNDATION_FOR_EACH_ARCHIVE(ROSIPC_SERIALIZE_EXPLICIT_DEFINE_ONE, Class)

// At global scope after the class, with its fully qualified name (no leading "::"): class
// version 1 and the export key, which is that name as written.
#define ROSIPC_MESSAGE_TRAITS(QualifiedClass)                                                 \
    BOOST_CLASS_VERSION(QualifiedClass, 1)                                                    \
    BOOST_CLASS_EXPORT_KEY(QualifiedClass)                                                    \
    static_assert(::boost::serialization::version<QualifiedClass>::value ==                   \
                      ::ros::interprocess::util::kMessageClassVersion,                        \
                  "messages travel at class version 1");                                      \
    static_assert(::boost::serialization::tracking_level<QualifiedClass>::value ==            \
                      ::boost::serialization::track_selectively,                              \
                  "messages are tracked when saved through pointers");                        \
    static_assert(::boost::serialization::implementation_level<QualifiedClass>::value ==      \
                      ::boost::serialization::object_class_info,                              \
                  "messages are written with their class information");                       \
    static_assert(std::is_nothrow_default_constructible_v<QualifiedClass>,                    \
                  "a load that fails destroys the object Boost made, which must be whole");

// In the family source, once per class, after every archive header: the export, which
// gives the class its pointer serializers so Boost can create it from its key.
#define ROSIPC_MESSAGE_EXPORT(QualifiedClass) BOOST_CLASS_EXPORT_IMPLEMENT(QualifiedClass)
