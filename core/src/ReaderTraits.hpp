// What the field steps need to know about the archive they read from: whether it carries
// raw bytes, whether it reads XML, and the stream that a transport's text or XML reader
// lends the fields (TextSource). All of it follows from the archive's dynamic type, and
// finding it takes dynamic_casts across the transport's reader, which cost more than
// reading a short string; so it is found once per type and thread.
#pragma once

#include <foundation/msg_svc/exchange/ArchiveKinds.hpp>

#include <istream>

namespace ros {
namespace interprocess {
namespace util {
namespace frame {
namespace detail {

struct ReaderTraits {
    bool rawBytes = false;
    bool xml = false;
    // Null for binary archives and for archives that a program made itself.
    std::istream* lentStream = nullptr;
};

ReaderTraits readerTraits(boost::archive::binary_iarchive& ar) noexcept;
ReaderTraits readerTraits(boost::archive::text_iarchive& ar) noexcept;
ReaderTraits readerTraits(boost::archive::xml_iarchive& ar) noexcept;
ReaderTraits readerTraits(boost::archive::polymorphic_iarchive& ar) noexcept;

} // namespace detail
} // namespace frame
} // namespace util
} // namespace interprocess
} // namespace ros
