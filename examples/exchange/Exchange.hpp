// The two-process exchange: a host process that sends requests and a ROS process that
// answers them, connected by a socket. Each archive crosses the socket as one frame:
// a tag byte ('Q' request, 'C' callback, 'R' reply), its length as 8 bytes little-endian,
// then the archive itself.
#pragma once

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace rosipc {
namespace exchange {

using foundation::msg_svc::exchange::ArchiveKind;

// A frame that cannot be what a peer sends: a peer that closed in the middle of a frame,
// an unknown tag, a length beyond kMaxFrameLength, a failed read or write.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No archive the exchange sends comes near this; a longer frame is garbage.
constexpr std::size_t kMaxFrameLength = std::size_t{1} << 30;

enum class FrameTag : char { Request = 'Q', Callback = 'C', Reply = 'R' };

struct Frame {
    FrameTag tag;
    std::string archive;
};

void sendFrame(int fd, FrameTag tag, const std::string& archive);
// The next frame, or nothing when the peer closed the connection between two frames.
std::optional<Frame> receiveFrame(int fd);

// The ROS process: loads each request, prints its diagnostic line to `out`, delivers it to
// its RosServiceAPI handler and sends the reply back, until the host closes the
// connection. Returns 0 then; on a broken connection or an archive it cannot load it
// writes the reason to `out` and returns 1.
int runRosProcess(int fd, ArchiveKind kind, std::ostream& out);

// The host: sends each request of the demo, delivers the callbacks that come back to its
// RosReceiveServiceAPI handler, loads, prints and checks each reply. Returns 0 when every
// reply is the one expected; otherwise writes why to `out` and returns 1.
int runHost(int fd, ArchiveKind kind, std::ostream& out);

// Both, the ROS process in a child forked off this one and connected by a socket pair.
// The host writes to `hostOut`, the ROS process to file descriptor `rosFd`. Returns 0
// when both sides succeeded.
int runExchange(ArchiveKind kind, std::ostream& hostOut, int rosFd);

} // namespace exchange
} // namespace rosipc
