/*
 * Moves tagged, length-prefixed frames over a stream socket, where one call may transfer only part
 * of the data. Both directions therefore go through helpers that loop until the full size is done,
 * and failures surface as FrameError.
 */
#include "Exchange.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace rosipc {
namespace exchange {

namespace {

void writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL: a peer that is gone is an error to report, not a SIGPIPE.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        // A signal that interrupts the call before any byte has moved is no failure; the same
        // piece is sent again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw FrameError(std::string("cannot send to the peer: ") + std::strerror(errno));
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Reads exactly `size` bytes. Returns false when the peer closed before the first byte.
bool readAll(int fd, char* data, std::size_t size, bool closeAllowed)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FrameError(std::string("cannot read from the peer: ") + std::strerror(errno));
        if (n == 0) {
            // End of stream counts as an orderly close only before the first byte and only where
            // the caller allows it, which is for a header. Inside an archive it is an error even
            // at byte 0.
            if (done == 0 && closeAllowed) return false;
            throw FrameError("the peer closed the connection in the middle of a frame (" +
                             std::to_string(done) + " of " + std::to_string(size) + " bytes)");
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void sendFrame(int fd, FrameTag tag, const std::string& archive)
{
    char header[9];
    header[0] = static_cast<char>(tag);
    std::uint64_t length = archive.size();
    // Shifting fixes the byte order whatever the machine uses: a length of 300 (0x012C) is sent as
    // 0x2C, 0x01 and six zero bytes.
    for (int i = 0; i < 8; ++i) header[1 + i] = static_cast<char>((length >> (8 * i)) & 0xff);
    writeAll(fd, header, sizeof header);
    writeAll(fd, archive.data(), archive.size());
}

std::optional<Frame> receiveFrame(int fd)
{
    char header[9];
    if (!readAll(fd, header, sizeof header, true)) return std::nullopt;
    const char tag = header[0];
    if (tag != 'Q' && tag != 'C' && tag != 'R') {
        throw FrameError("the peer sent a frame with an unknown tag (byte " +
                         std::to_string(static_cast<unsigned char>(tag)) + ")");
    }
    std::uint64_t length = 0;
    // Without the cast to unsigned char, a byte such as 0x80 could be negative and not fit the
    // 64-bit value, which must be widened before the shift.
    for (int i = 0; i < 8; ++i) length |= std::uint64_t{static_cast<unsigned char>(header[1 + i])} << (8 * i);
    // Checked before the string below is allocated, so that an absurd length costs no memory. A
    // length of exactly kMaxFrameLength passes.
    if (length > kMaxFrameLength) {
        throw FrameError("the peer announced a frame of " + std::to_string(length) +
                         " bytes, more than the " + std::to_string(kMaxFrameLength) + " allowed");
    }
    Frame frame{static_cast<FrameTag>(tag), std::string(length, '\0')};
    readAll(fd, frame.archive.data(), frame.archive.size(), false);
    return frame;
}

} // namespace exchange
} // namespace rosipc
