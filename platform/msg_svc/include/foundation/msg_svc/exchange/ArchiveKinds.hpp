// The eight Boost archive kinds that every message, the reply and their bases are saved
// and loaded with. This list is the one place that names them: the per-kind overloads,
// their definitions and the explicit instantiations are all generated from it.
#pragma once

namespace boost {
namespace archive {
class xml_oarchive;
class xml_iarchive;
class text_oarchive;
class text_iarchive;
class binary_oarchive;
class binary_iarchive;
class polymorphic_oarchive;
class polymorphic_iarchive;
} // namespace archive
} // namespace boost

// FOUNDATION_FOR_EACH_ARCHIVE(X, arg) expands X(arg, ArchiveType, direction) once per
// archive kind; direction is the token `save` for output kinds and `load` for input kinds.
// The extra argument (a class name, or anything when unused) keeps the macro free of
// empty variadic arguments, which ISO C++17 does not allow.
#define FOUNDATION_FOR_EACH_ARCHIVE(X, arg)                   \
    X(arg, ::boost::archive::xml_oarchive, save)              \
    X(arg, ::boost::archive::xml_iarchive, load)              \
    X(arg, ::boost::archive::text_oarchive, save)             \
    X(arg, ::boost::archive::text_iarchive, load)             \
    X(arg, ::boost::archive::binary_oarchive, save)           \
    X(arg, ::boost::archive::binary_iarchive, load)           \
    X(arg, ::boost::archive::polymorphic_oarchive, save)      \
    X(arg, ::boost::archive::polymorphic_iarchive, load)

// Declares one `serializeExplicit` overload per archive kind, plus the hook through which
// Boost reaches them: Boost instantiates `serialize` for the archive type it is working
// with, and overload resolution picks that kind's `serializeExplicit`.
#define FOUNDATION_SERIALIZE_EXPLICIT_DECL_ONE(unused, Archive, direction) \
    void serializeExplicit(Archive& ar, unsigned int version);

#define FOUNDATION_DECLARE_SERIALIZE_EXPLICIT()                              \
public:                                                                      \
    FOUNDATION_FOR_EACH_ARCHIVE(FOUNDATION_SERIALIZE_EXPLICIT_DECL_ONE, _)   \
                                                                             \
private:                                                                     \
    friend class ::boost::serialization::access;                             \
    template <class BoostArchive>                                            \
    void serialize(BoostArchive& ar, const unsigned int version)             \
    {                                                                        \
        serializeExplicit(ar, version);                                      \
    }                                                                        \
                                                                             \
public:
