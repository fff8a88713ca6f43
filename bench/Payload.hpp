// The payload the large-message benchmarks carry: one array of doubles in a message that
// holds a handle and a data-array vector, saved and loaded through a pointer to Message.
#pragma once

#include <rosipc/messages/PublisherMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>
#include <foundation/varlokdata/Array.hpp>

#include <cstddef>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

namespace rosipc_bench {

// Publishing a ROS message: a publisher's handle and the data-array vector "Data".
using PayloadMessage = ros::interprocess::util::PublishMessage;

constexpr std::size_t kPayloadBytes = std::size_t{64} << 20;

// An N-by-1 array of doubles taking `bytes` bytes, with values that do not compress.
foundation::varlokdata::Array doubleArray(std::size_t bytes);

// The message with one array of `bytes` bytes.
std::unique_ptr<PayloadMessage> payloadMessage(std::size_t bytes);

// The 64 MiB message, made once.
const PayloadMessage& largePayloadMessage();

// Memory of a fixed size, written from its start and then read back from its start: the
// archive memory of a transport that knows how large its message is. Unlike a string
// stream it never grows, so the archive costs one write and one read of its bytes.
class PresizedBuffer final : public std::streambuf {
public:
    explicit PresizedBuffer(std::size_t capacity);

protected:
    int_type underflow() override;

private:
    std::unique_ptr<char[]> memory_;
};

// Saves `message` through a pointer to Message into a string stream and loads it back
// from the same stream; the archive and the loaded message are destroyed on return.
void roundTrip(const foundation::msg_svc::exchange::Message& message,
               foundation::msg_svc::exchange::ArchiveKind kind);

// The same through fresh presized memory of `capacity` bytes.
void roundTripPresized(const foundation::msg_svc::exchange::Message& message,
                       foundation::msg_svc::exchange::ArchiveKind kind, std::size_t capacity);

// The size of the archive of `message`.
std::size_t archiveSize(const foundation::msg_svc::exchange::Message& message,
                        foundation::msg_svc::exchange::ArchiveKind kind);

// Whether the round trip in `kind` gives back the same handle and arrays.
bool roundTripKeepsPayload(const PayloadMessage& message,
                           foundation::msg_svc::exchange::ArchiveKind kind);

// The floor: a new buffer, allocated and filled from `bytes`, then freed. On Linux the
// page faults of the fresh memory, not the copy, set its cost.
void freshCopy(const std::string& bytes);

// A copy of `bytes` into memory that is already mapped and touched.
void warmCopy(const std::string& bytes, std::string& into);

} // namespace rosipc_bench
