/*
 * Builds the array messages and runs them through save and load, either in a growing string stream
 * or in a fixed buffer. Both round trips share one helper, which throws if nothing comes back and
 * keeps the result visible to the optimizer. Checking the content is a separate function, so the
 * timed path carries no comparison. The two copy functions give the memory costs to compare
 * against.
 */
#include "Payload.hpp"

#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace rosipc_bench {

namespace ex = foundation::msg_svc::exchange;
using foundation::varlokdata::Array;

Array doubleArray(std::size_t bytes)
{
    // The division drops a remainder: 20 bytes give two doubles.
    std::vector<double> values(bytes / sizeof(double));
    // A fixed seed gives the same values on every run; it must not be zero, or the shifts and xors
    // would stay at zero.
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (double& v : values) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Keeps the top 53 bits, which a double holds exactly, and scales them into [0, 1).
        v = static_cast<double>(state >> 11) * 0x1p-53;
    }
    return foundation::varlokdata::createArray<double>({values.size(), 1}, values);
}

std::unique_ptr<PayloadMessage> payloadMessage(std::size_t bytes)
{
    return std::make_unique<PayloadMessage>(42, ros::interprocess::util::DataArrayVector{doubleArray(bytes)});
}

const PayloadMessage& largePayloadMessage()
{
    static const std::unique_ptr<PayloadMessage> message = payloadMessage(kPayloadBytes);
    return *message;
}

PresizedBuffer::PresizedBuffer(std::size_t capacity) : memory_(new char[capacity])
{
    // The read area starts empty, so the first read goes to underflow. Overflow is not overridden,
    // so writing past the capacity fails.
    setp(memory_.get(), memory_.get() + capacity);
    setg(memory_.get(), memory_.get(), memory_.get());
}

// What has been written since is there to read.
PresizedBuffer::int_type PresizedBuffer::underflow()
{
    // After 100 bytes are written, the first call extends the read area from 0 to 100 bytes; with
    // nothing new it reports the end.
    if (gptr() == pptr()) return traits_type::eof();
    setg(eback(), gptr(), pptr());
    return traits_type::to_int_type(*gptr());
}

namespace {

void roundTripThrough(std::iostream& archive, const ex::Message& message, ex::ArchiveKind kind)
{
    ex::saveMessage(archive, message, kind);
    const std::unique_ptr<ex::Message> loaded = ex::loadMessage(archive, kind);
    if (loaded == nullptr) throw std::runtime_error("nothing loaded");
    benchmark::DoNotOptimize(loaded.get());
}

} // namespace

void roundTrip(const ex::Message& message, ex::ArchiveKind kind)
{
    std::stringstream archive(std::ios::in | std::ios::out | std::ios::binary);
    roundTripThrough(archive, message, kind);
}

void roundTripPresized(const ex::Message& message, ex::ArchiveKind kind, std::size_t capacity)
{
    PresizedBuffer buffer(capacity);
    std::iostream archive(&buffer);
    roundTripThrough(archive, message, kind);
}

std::size_t archiveSize(const ex::Message& message, ex::ArchiveKind kind)
{
    std::ostringstream archive(std::ios::binary);
    ex::saveMessage(archive, message, kind);
    return archive.str().size();
}

bool roundTripKeepsPayload(const PayloadMessage& message, ex::ArchiveKind kind)
{
    std::stringstream archive(std::ios::in | std::ios::out | std::ios::binary);
    ex::saveMessage(archive, message, kind);
    const std::unique_ptr<ex::Message> loaded = ex::loadMessage(archive, kind);
    const auto* back = dynamic_cast<const PayloadMessage*>(loaded.get());
    return back != nullptr && back->handle() == message.handle() && back->data() == message.data();
}

void freshCopy(const std::string& bytes)
{
    const std::unique_ptr<char[]> copy(new char[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
}

void warmCopy(const std::string& bytes, std::string& into)
{
    // Allocates only when the capacity is too small, so repeated calls with one size reuse the
    // same memory.
    into.resize(bytes.size());
    std::memcpy(into.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(into.data());
    benchmark::ClobberMemory();
}

} // namespace rosipc_bench
