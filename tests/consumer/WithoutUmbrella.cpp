// The consumer's load without any message header, linked the same way but with
// --as-needed. Nothing here needs librosipc, so the linker leaves it out and the key is
// unknown. Exits 0 only when the load fails for that reason: the consumer loads because
// of its include, not by luck of the link.
//
// It references nothing that librosipc could define as well: a library may export
// instances of inline and template code of the standard library (std::string's members,
// for one, when it is built with -D_GLIBCXX_ASSERTIONS), and the linker would take such a
// symbol from librosipc, listed first, and keep it. So no std::string is made here: the
// archive is read through a stream over its characters, and reported with C's stdio.
#include "NodeArchive.hpp"

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <boost/archive/archive_exception.hpp>

#include <cstdio>
#include <cstring>
#include <istream>
#include <streambuf>

namespace {

// The characters of a NUL-terminated text, as a stream reads them.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(const char* text)
    {
        char* begin = const_cast<char*>(text);
        setg(begin, begin, begin + std::strlen(text));
    }
};

} // namespace

int main()
{
    namespace exchange = foundation::msg_svc::exchange;
    TextBuffer buffer(kNodeArchive);
    std::istream archive(&buffer);
    try {
        exchange::loadMessage(archive, exchange::ArchiveKind::Xml);
    } catch (const boost::archive::archive_exception& e) {
        std::puts(e.what());
        return e.code == boost::archive::archive_exception::unregistered_class ? 0 : 1;
    }
    std::puts("loaded without librosipc");
    return 1;
}
