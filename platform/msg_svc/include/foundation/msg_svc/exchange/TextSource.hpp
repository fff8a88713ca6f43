// What a transport's text and XML readers lend the fields they read: the character stream
// behind the archive. Boost's text reader sizes a string to the length the archive claims
// before it reads a byte of it, and its text and XML readers decode a base64 run in one
// piece of the length claimed; a field that finds a `TextSource` behind its archive reads
// those in pieces itself, in Boost's format, so that memory follows the bytes present.
// Archives that a program makes itself have none, and read as Boost reads them.
#pragma once

#include <istream>

namespace foundation {
namespace msg_svc {
namespace exchange {

class TextSource {
public:
    // The stream the archive reads from, positioned where the archive stands.
    virtual std::istream& textStream() noexcept = 0;

protected:
    TextSource() = default;
    TextSource(const TextSource&) = default;
    TextSource& operator=(const TextSource&) = default;
    virtual ~TextSource() = default;
};

} // namespace exchange
} // namespace msg_svc
} // namespace foundation
