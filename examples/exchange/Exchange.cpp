/*
 * Runs both sides of the exchange from one call by forking and giving each process one end of a
 * socket pair. The child serves on sockets[1] and leaves with its status as exit code; the parent
 * plays the host on sockets[0], then waits for the child and joins the two results.
 */
#include "Exchange.hpp"

#include <ext/stdio_filebuf.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace rosipc {
namespace exchange {

namespace {

// The ROS process's output, written to a file descriptor it shares with its parent.
class FdOutput {
public:
    // The buffer closes its descriptor when it is destroyed, so it gets a duplicate and the
    // caller's `fd` stays open.
    explicit FdOutput(int fd) : buffer_(::dup(fd), std::ios::out), stream_(&buffer_) {}
    std::ostream& stream() { return stream_; }

private:
    __gnu_cxx::stdio_filebuf<char> buffer_;
    std::ostream stream_;
};

} // namespace

int runExchange(ArchiveKind kind, std::ostream& hostOut, int rosFd)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) {
        hostOut << "host: cannot make a socket pair: " << std::strerror(errno) << std::endl;
        return 1;
    }
    hostOut.flush();
    const pid_t child = ::fork();
    if (child < 0) {
        hostOut << "host: cannot start the ROS process: " << std::strerror(errno) << std::endl;
        ::close(sockets[0]);
        ::close(sockets[1]);
        return 1;
    }
    if (child == 0) {
        ::close(sockets[0]);
        int status = 1;
        {
            FdOutput out(rosFd);
            status = runRosProcess(sockets[1], kind, out.stream());
            out.stream().flush();
        }
        ::close(sockets[1]);
        // The child leaves without running the parent's exit handlers and destructors.
        ::_exit(status);
    }
    ::close(sockets[1]);
    // The parent has closed its copy of sockets[1] by now, so a child that exits shows up as end
    // of stream rather than as a read that never returns.
    const int hostStatus = runHost(sockets[0], kind, hostOut);
    ::close(sockets[0]);
    // sockets[0] must be closed before this wait: the end of stream it causes is what lets the
    // child finish.
    int childStatus = 0;
    while (::waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
    }
    const bool rosOk = WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
    if (!rosOk) hostOut << "host: the ROS process failed" << std::endl;
    return hostStatus == 0 && rosOk ? 0 : 1;
}

} // namespace exchange
} // namespace rosipc
