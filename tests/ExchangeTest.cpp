// The two-process exchange: every archive kind end to end, and peers that break off or
// send garbage.
#include "Exchange.hpp"

#include "support/ArchiveKinds.hpp"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace rosipc_test {
namespace {

using namespace rosipc::exchange;

// A file the forked ROS process writes to, read back afterwards.
class Transcript {
public:
    Transcript() : file_(std::tmpfile()) {}
    ~Transcript() { std::fclose(file_); }
    int fd() const { return fileno(file_); }
    std::string text() const
    {
        std::string out;
        std::rewind(file_);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) out.append(buffer, n);
        return out;
    }

private:
    std::FILE* file_;
};

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

template <class P>
class ExchangeInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(ExchangeInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(ExchangeInEveryKind, EveryRequestGetsTheReplyTheHostExpects)
{
    Transcript ros;
    std::ostringstream host;
    ASSERT_EQ(runExchange(TypeParam::kind, host, ros.fd()), 0) << host.str() << ros.text();
    EXPECT_EQ(count(host.str(), "host: reply"), count(host.str(), "host: sending"));
    EXPECT_NE(host.str().find("every reply as expected"), std::string::npos) << host.str();
    // The ROS process printed each request as it loaded it.
    EXPECT_NE(ros.text().find("ros:  received  name: talkernamespace: /demomode: 0log: 2logpath: /tmp/talker.log\n"),
              std::string::npos)
        << ros.text();
    EXPECT_NE(ros.text().find("ros:  received  Received Node name: chatter\n"), std::string::npos);
    // What is published comes back as the subscription's callback, delivered on the host.
    EXPECT_NE(host.str().find("host: callback SubscribeMessage\n               Handle: 100Callback: onChatter\n"),
              std::string::npos)
        << host.str();
    EXPECT_NE(host.str().find("host: subscription callback with 1 arrays"), std::string::npos);
    // The service's request and response and the action goal's three events come back too.
    EXPECT_EQ(count(host.str(), "host: callback SvcServerCallbackMessage\n"), 1u);
    EXPECT_EQ(count(host.str(), "host: callback SvcClientCallbackMessage\n"), 1u);
    EXPECT_EQ(count(host.str(), "host: callback ActClientCallbackMessage\n"), 3u);
    // A request it does not serve is answered, not fatal.
    EXPECT_NE(host.str().find("Ret: -1ErrorInfo: this ROS process does not serve NodeIntrospectionMessage"),
              std::string::npos);
}

class BrokenPeer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_), 0); }
    void TearDown() override
    {
        for (int fd : fds_) {
            if (fd >= 0) ::close(fd);
        }
    }

    // What the peer sends before it closes its end.
    void peerSendsAndCloses(const std::string& bytes)
    {
        ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fds_[1]);
        fds_[1] = -1;
    }

    int fds_[2] = {-1, -1};
};

std::string header(char tag, std::uint64_t length)
{
    std::string h(1, tag);
    for (int i = 0; i < 8; ++i) h += static_cast<char>((length >> (8 * i)) & 0xff);
    return h;
}

TEST_F(BrokenPeer, TheRosProcessStopsWithAReasonOnEveryKindOfBrokenInput)
{
    struct Case {
        std::string sent;
        const char* reason;
    };
    const Case cases[] = {
        {"garbage, not a frame", "unknown tag"},
        {header('Q', 100) + "only ten b", "in the middle of a frame (10 of 100 bytes)"},
        {header('Q', std::uint64_t{1} << 40), "more than the"},
        {header('Q', 14) + "not an archive", "ros:  stopped: "},
        {header('R', 0), "no request"},
    };
    for (const Case& c : cases) {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        ASSERT_EQ(::write(fds[1], c.sent.data(), c.sent.size()), static_cast<ssize_t>(c.sent.size()));
        ::close(fds[1]);
        std::ostringstream out;
        EXPECT_EQ(runRosProcess(fds[0], ArchiveKind::Binary, out), 1) << c.reason;
        EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
        ::close(fds[0]);
    }
}

TEST_F(BrokenPeer, AClosedConnectionBetweenFramesEndsTheRosProcessCleanly)
{
    peerSendsAndCloses("");
    std::ostringstream out;
    EXPECT_EQ(runRosProcess(fds_[0], ArchiveKind::Binary, out), 0);
}

TEST_F(BrokenPeer, TheHostFailsWhenTheRosProcessLeavesWithoutAReply)
{
    std::ostringstream out;
    {
        // Drain what the host sends, then close without replying.
        std::string ignored(1 << 16, '\0');
        const int peer = fds_[1];
        fds_[1] = -1;
        ::shutdown(peer, SHUT_WR);
        const int status = runHost(fds_[0], ArchiveKind::Text, out);
        [[maybe_unused]] const ssize_t drained = ::read(peer, ignored.data(), ignored.size());
        ::close(peer);
        EXPECT_EQ(status, 1);
    }
    EXPECT_NE(out.str().find("closed the connection before it replied"), std::string::npos) << out.str();
}

TEST_F(BrokenPeer, TheHostFailsOnAReplyThatIsNoArchive)
{
    peerSendsAndCloses(header('R', 5) + "bogus");
    std::ostringstream out;
    EXPECT_EQ(runHost(fds_[0], ArchiveKind::Xml, out), 1);
    EXPECT_NE(out.str().find("host: stopped: "), std::string::npos) << out.str();
}

} // namespace
} // namespace rosipc_test
