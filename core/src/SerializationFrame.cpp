#include <rosipc/core/SerializationFrame.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
#include <foundation/msg_svc/exchange/TextSource.hpp>

#include <boost/archive/polymorphic_binary_iarchive.hpp>
#include <boost/archive/polymorphic_binary_oarchive.hpp>
#include <boost/archive/polymorphic_text_iarchive.hpp>

#include <algorithm>
#include <cstddef>
#include <istream>
#include <string>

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

// The stream behind a transport's text reader; null behind an archive that a program
// made itself.
template <class Archive>
std::istream* textStreamOf(Archive& ar) noexcept
{
    auto* source = dynamic_cast<foundation::msg_svc::exchange::TextSource*>(&ar);
    return source != nullptr ? &source->textStream() : nullptr;
}

} // namespace

namespace detail {

bool loadString(boost::archive::binary_iarchive& ar, const char* name, std::string& field)
{
    loadRawString(ar, name, field);
    return true;
}

bool loadString(boost::archive::text_iarchive& ar, const char* name, std::string& field)
{
    std::istream* is = textStreamOf(ar);
    if (is == nullptr) return false;
    loadTextString(ar, *is, name, field);
    return true;
}

bool loadString(boost::archive::polymorphic_iarchive& ar, const char* name, std::string& field)
{
    if (carriesRawBytes(ar)) {
        loadRawString(ar, name, field);
        return true;
    }
    // The transport's XML readers lend their stream too, but XML strings carry no length.
    if (dynamic_cast<boost::archive::polymorphic_text_iarchive*>(&ar) == nullptr) return false;
    std::istream* is = textStreamOf(ar);
    if (is == nullptr) return false;
    loadTextString(ar, *is, name, field);
    return true;
}

} // namespace detail
} // namespace frame
} // namespace util
} // namespace interprocess
} // namespace ros
