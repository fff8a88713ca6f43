#include <rosipc/core/SerializationFrame.hpp>

#include "ReaderTraits.hpp"

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
#include <foundation/msg_svc/exchange/TextSource.hpp>

#include <boost/archive/polymorphic_binary_iarchive.hpp>
#include <boost/archive/polymorphic_binary_oarchive.hpp>
#include <boost/archive/polymorphic_xml_iarchive.hpp>

#include <algorithm>
#include <cstddef>
#include <istream>
#include <string>
#include <typeinfo>

namespace ros {
namespace interprocess {
namespace util {

std::ostream& writeIndent(std::ostream& os, const int& count)
{
    // The formatted write pads " " to the field width and then resets the width, so the
    // indentation takes the stream's fill and leaves no width behind for the first value.
    os.width(count);
    return os << " ";
}

namespace frame {

bool carriesRawBytes(const boost::archive::polymorphic_oarchive& ar) noexcept
{
    return dynamic_cast<const boost::archive::polymorphic_binary_oarchive*>(&ar) != nullptr;
}

bool carriesRawBytes(const boost::archive::polymorphic_iarchive& ar) noexcept
{
    return dynamic_cast<const boost::archive::polymorphic_binary_iarchive*>(&ar) != nullptr;
}

namespace {

// A string longer than this is read a piece of this size at a time, so that it takes
// memory only as its characters arrive; a shorter one costs one resize and one read, as
// in Boost's own reader.
constexpr std::size_t kStringPiece = std::size_t{64} << 10;

[[noreturn]] void cutShort(const char* name, std::size_t length)
{
    const std::string claim =
        "a string that claims " + std::to_string(length) + " bytes, more than the archive holds";
    throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error, name,
                                            claim.c_str());
}

// Reads the `length` characters of `field` with `read(address, count)`, which tells how
// many of the `count` it read. On a short read the field keeps the characters read.
template <class Read>
void readPieces(const char* name, std::size_t length, std::string& field, Read&& read)
{
    std::size_t held = 0;
    for (;;) {
        const std::size_t piece = std::min(length - held, kStringPiece);
        field.resize(held + piece);
        if (piece == 0) return;
        const std::size_t got = read(&field[held], piece);
        held += got;
        if (got != piece) {
            field.resize(held);
            cutShort(name, length);
        }
        if (held == length) return;
    }
}

// Binary archives: the length as an 8-byte std::size_t, then the characters, both read
// through the archive's own operations.
template <class Archive>
void loadRawString(Archive& ar, const char* name, std::string& field)
{
    std::size_t length = 0;
    ar >> length;
    readPieces(name, length, field, [&ar](char* address, std::size_t count) -> std::size_t {
        try {
            ar.load_binary(address, count);
        } catch (const boost::archive::archive_exception& e) {
            if (e.code != boost::archive::archive_exception::input_stream_error) throw;
            // A piece cut short: how much of it arrived Boost does not tell.
            return 0;
        }
        return count;
    });
}

// Text archives: the length as the archive reads a std::size_t, one separating
// character, then the characters straight from the archive's stream.
template <class Archive>
void loadTextString(Archive& ar, std::istream& is, const char* name, std::string& field)
{
    std::size_t length = 0;
    ar >> length;
    is.get();
    readPieces(name, length, field, [&is](char* address, std::size_t count) -> std::size_t {
        is.read(address, static_cast<std::streamsize>(count));
        return static_cast<std::size_t>(is.gcount());
    });
}

// What every archive of one dynamic type is. A TextSource is a base of the type, so it
// stands at the same distance from the archive in every object of the type.
struct TypeTraits {
    bool rawBytes = false;
    bool xml = false;
    bool lendsStream = false;
    std::ptrdiff_t sourceOffset = 0;
};

template <class Archive>
TypeTraits findTypeTraits(Archive& ar, bool rawBytes, bool xml) noexcept
{
    TypeTraits found{rawBytes, xml, false, 0};
    if (rawBytes) return found;
    if (auto* source = dynamic_cast<foundation::msg_svc::exchange::TextSource*>(&ar)) {
        found.lendsStream = true;
        found.sourceOffset = reinterpret_cast<char*>(source) - reinterpret_cast<char*>(&ar);
    }
    return found;
}

// `find(ar)` for the dynamic type of `ar`, kept for the type this thread asked about last:
// one thread reads one kind of archive after another. The type is known by the address of
// its type_info, which stays while its library is loaded; the readers that lend a stream
// are the transport's, in a library that this one links and so outlives.
template <class Archive, class Find>
detail::ReaderTraits readerTraitsOf(Archive& ar, Find&& find) noexcept
{
    thread_local const std::type_info* keptType = nullptr;
    thread_local TypeTraits kept;
    const std::type_info& type = typeid(ar);
    if (keptType != &type) {
        kept = find(ar);
        keptType = &type;
    }
    std::istream* lent = nullptr;
    if (kept.lendsStream) {
        auto* source = reinterpret_cast<foundation::msg_svc::exchange::TextSource*>(
            reinterpret_cast<char*>(&ar) + kept.sourceOffset);
        lent = &source->textStream();
    }
    return {kept.rawBytes, kept.xml, lent};
}

} // namespace

namespace detail {

ReaderTraits readerTraits(boost::archive::binary_iarchive&) noexcept { return {true, false, nullptr}; }

ReaderTraits readerTraits(boost::archive::text_iarchive& ar) noexcept
{
    return readerTraitsOf(ar, [](boost::archive::text_iarchive& a) { return findTypeTraits(a, false, false); });
}

ReaderTraits readerTraits(boost::archive::xml_iarchive& ar) noexcept
{
    return readerTraitsOf(ar, [](boost::archive::xml_iarchive& a) { return findTypeTraits(a, false, true); });
}

ReaderTraits readerTraits(boost::archive::polymorphic_iarchive& ar) noexcept
{
    return readerTraitsOf(ar, [](boost::archive::polymorphic_iarchive& a) {
        const bool xml = dynamic_cast<boost::archive::polymorphic_xml_iarchive*>(&a) != nullptr;
        return findTypeTraits(a, carriesRawBytes(a), xml);
    });
}

bool loadString(boost::archive::binary_iarchive& ar, const char* name, std::string& field)
{
    loadRawString(ar, name, field);
    return true;
}

bool loadString(boost::archive::text_iarchive& ar, const char* name, std::string& field)
{
    std::istream* is = readerTraits(ar).lentStream;
    if (is == nullptr) return false;
    loadTextString(ar, *is, name, field);
    return true;
}

bool loadString(boost::archive::polymorphic_iarchive& ar, const char* name, std::string& field)
{
    const ReaderTraits traits = readerTraits(ar);
    if (traits.rawBytes) {
        loadRawString(ar, name, field);
        return true;
    }
    // XML strings carry no length: Boost reads them up to the closing tag.
    if (traits.xml || traits.lentStream == nullptr) return false;
    loadTextString(ar, *traits.lentStream, name, field);
    return true;
}

} // namespace detail
} // namespace frame
} // namespace util
} // namespace interprocess
} // namespace ros
