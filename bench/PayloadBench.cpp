// A 64 MiB array of doubles through the whole path: save and load through a pointer to
// Message, against allocating and filling a fresh buffer of the same bytes. Also the
// parts the path is made of (the protobuf blob alone, Boost's binary archive alone), the
// text and XML archives, the heap a load needs and how the cost grows with the size.
#include "HeapCounters.hpp"
#include "Lanes.hpp"
#include "Payload.hpp"

#include <rosipc/core/VarlokDataWrapper.hpp>

#include <foundation/varlokdata/SerializationContext.hpp>
#include <foundation/varlokdata/protobuf/VARLOK_Array.pb.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

namespace rosipc_bench {
namespace {

namespace ex = foundation::msg_svc::exchange;
namespace vd = foundation::varlokdata;
using ros::interprocess::util::DataArrayVector;
using ros::interprocess::util::VarlokDataWrapper;

const std::string& payloadBytes() { return largePayloadMessage().data().front().bytes(); }

bool skipUnlessRoundTripHolds(benchmark::State& state, ex::ArchiveKind kind)
{
    if (roundTripKeepsPayload(largePayloadMessage(), kind)) return false;
    state.SkipWithError("the round trip does not give the payload back");
    return true;
}

// Binary archive, to and from memory: the figure the library is held to (at most 6x the
// fresh copy), through a string stream. The warm copy shows how much of the floor is page
// faults; the presized memory shows how much of the figure is the string stream's growth.
void BM_Payload64MiB_Binary(benchmark::State& state)
{
    if (skipUnlessRoundTripHolds(state, ex::ArchiveKind::Binary)) return;
    const PayloadMessage& message = largePayloadMessage();
    const std::size_t capacity = archiveSize(message, ex::ArchiveKind::Binary);
    std::string warm;
    Lane fresh, rosipc, presized, memcpyWarm;
    std::uint64_t round = 0;
    for (auto _ : state) {
        double seconds = 0;
        inTurn(round++,
               {[&] { fresh.run([&] { freshCopy(payloadBytes()); }); },
                [&] { seconds = rosipc.run([&] { roundTrip(message, ex::ArchiveKind::Binary); }); },
                [&] { presized.run([&] { roundTripPresized(message, ex::ArchiveKind::Binary, capacity); }); },
                [&] { memcpyWarm.run([&] { warmCopy(payloadBytes(), warm); }); }});
        state.SetIterationTime(seconds);
    }
    reportRatio(state, "ratio", rosipc, fresh);
    reportRatio(state, "ratio_presized", presized, fresh);
    reportRatio(state, "ratio_warm_memcpy", rosipc, memcpyWarm);
    reportMillis(state, "fresh_ms", fresh);
    reportMillis(state, "warm_memcpy_ms", memcpyWarm);
    reportMillis(state, "rosipc_ms", rosipc);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPayloadBytes));
}
BENCHMARK(BM_Payload64MiB_Binary)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Text and XML archives carry the encoding as base64 text: reported against binary.
void BM_Payload64MiB_Textual(benchmark::State& state)
{
    const auto kind = static_cast<ex::ArchiveKind>(state.range(0));
    state.SetLabel(std::string(ex::archiveKindName(kind)));
    if (skipUnlessRoundTripHolds(state, kind)) return;
    const PayloadMessage& message = largePayloadMessage();
    Lane fresh, binary, textual;
    std::uint64_t round = 0;
    for (auto _ : state) {
        double seconds = 0;
        inTurn(round++, {[&] { fresh.run([&] { freshCopy(payloadBytes()); }); },
                         [&] { binary.run([&] { roundTrip(message, ex::ArchiveKind::Binary); }); },
                         [&] { seconds = textual.run([&] { roundTrip(message, kind); }); }});
        state.SetIterationTime(seconds);
    }
    reportRatio(state, "ratio_binary", textual, binary);
    reportRatio(state, "ratio", textual, fresh);
    reportMillis(state, "binary_ms", binary);
    reportMillis(state, "rosipc_ms", textual);
}
BENCHMARK(BM_Payload64MiB_Textual)
    ->Arg(static_cast<int>(ex::ArchiveKind::Text))
    ->Arg(static_cast<int>(ex::ArchiveKind::Xml))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The array's blob alone: convert, serialize, parse, convert back. The wrapper adds one
// write of the bytes into the archive and one read out of it (at most 1.6x of this).
void blobAlone(const vd::Array& array)
{
    vd::standalone::ClientArrayFactory factory;
    vd::protobuf::SerializationContext context(factory, false, false, nullptr, nullptr);
    std::string encoding;
    context.convertToProtobuf(array)->SerializeToString(&encoding);
    std::unique_ptr<vd::protobuf::VARLOK_Array> parsed(vd::protobuf::createVARLOK_Array());
    parsed->ParseFromString(encoding);
    const vd::Array back = context.convertFromProtobuf(std::move(parsed));
    benchmark::DoNotOptimize(back.bytes().data());
}

void wrapperRoundTrip(std::iostream& archive, DataArrayVector& data)
{
    {
        boost::archive::binary_oarchive oa(archive);
        VarlokDataWrapper wrapper(data);
        oa << boost::serialization::make_nvp("Data", wrapper);
    }
    DataArrayVector loaded;
    boost::archive::binary_iarchive ia(archive);
    VarlokDataWrapper wrapper(loaded);
    ia >> boost::serialization::make_nvp("Data", wrapper);
    benchmark::DoNotOptimize(loaded.data());
}

void BM_Payload64MiB_BlobAlone(benchmark::State& state)
{
    DataArrayVector data = largePayloadMessage().data();
    const std::size_t capacity = archiveSize(largePayloadMessage(), ex::ArchiveKind::Binary);
    Lane fresh, blob, wrapper, presized;
    std::uint64_t round = 0;
    for (auto _ : state) {
        double seconds = 0;
        inTurn(round++, {[&] { fresh.run([&] { freshCopy(payloadBytes()); }); },
                         [&] { blob.run([&] { blobAlone(data.front()); }); },
                         [&] {
                             seconds = wrapper.run([&] {
                                 std::stringstream archive(std::ios::in | std::ios::out | std::ios::binary);
                                 wrapperRoundTrip(archive, data);
                             });
                         },
                         [&] {
                             presized.run([&] {
                                 PresizedBuffer buffer(capacity);
                                 std::iostream archive(&buffer);
                                 wrapperRoundTrip(archive, data);
                             });
                         }});
        state.SetIterationTime(seconds);
    }
    reportRatio(state, "ratio_wrapper_blob", wrapper, blob);
    reportRatio(state, "ratio_presized_blob", presized, blob);
    reportRatio(state, "ratio_blob_fresh", blob, fresh);
    reportMillis(state, "blob_ms", blob);
    reportMillis(state, "wrapper_ms", wrapper);
}
BENCHMARK(BM_Payload64MiB_BlobAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// For scale: Boost's binary archive alone, writing the raw bytes into a string stream and
// reading them into a new buffer.
void boostRawBytes(const std::string& bytes)
{
    std::stringstream archive(std::ios::in | std::ios::out | std::ios::binary);
    {
        boost::archive::binary_oarchive oa(archive);
        oa.save_binary(bytes.data(), bytes.size());
    }
    boost::archive::binary_iarchive ia(archive);
    const std::unique_ptr<char[]> back(new char[bytes.size()]);
    ia.load_binary(back.get(), bytes.size());
    benchmark::DoNotOptimize(back.get());
}

void BM_Payload64MiB_BoostRawBytes(benchmark::State& state)
{
    Lane fresh, boost;
    std::uint64_t round = 0;
    for (auto _ : state) {
        double seconds = 0;
        inTurn(round++, {[&] { fresh.run([&] { freshCopy(payloadBytes()); }); },
                         [&] { seconds = boost.run([&] { boostRawBytes(payloadBytes()); }); }});
        state.SetIterationTime(seconds);
    }
    reportRatio(state, "ratio", boost, fresh);
}
BENCHMARK(BM_Payload64MiB_BoostRawBytes)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The most heap the load holds at once, beyond the archive it reads from (at most 2.2x
// the payload; the loaded message itself holds 1x). The load's time is reported against
// the fresh copy as well.
void BM_Payload64MiB_LoadPeakHeap(benchmark::State& state)
{
    if (skipUnlessRoundTripHolds(state, ex::ArchiveKind::Binary)) return;
    std::stringstream saved(std::ios::in | std::ios::out | std::ios::binary);
    ex::saveMessage(saved, largePayloadMessage(), ex::ArchiveKind::Binary);
    const std::string archive = saved.str();
    std::size_t peak = 0;
    Lane fresh, load;
    for (auto _ : state) {
        fresh.run([&] { freshCopy(payloadBytes()); });
        std::istringstream is(archive, std::ios::binary);
        const std::size_t before = restartHeapPeak();
        std::unique_ptr<ex::Message> loaded;
        const double seconds = load.run([&] { loaded = ex::loadMessage(is, ex::ArchiveKind::Binary); });
        peak = std::max(peak, heapPeakBytes() - before);
        loaded.reset();
        state.SetIterationTime(seconds);
    }
    state.counters["peak_over_payload"] = static_cast<double>(peak) / static_cast<double>(kPayloadBytes);
    reportRatio(state, "ratio_load", load, fresh);
}
BENCHMARK(BM_Payload64MiB_LoadPeakHeap)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Cost against size, 1 KiB to 256 MiB: Google Benchmark fits the growth. One round trip
// per iteration; the fresh copy, too short for the clock at small sizes, runs often
// enough to take at least 4 MiB per iteration.
void BM_PayloadGrowth(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::unique_ptr<PayloadMessage> message = payloadMessage(bytes);
    const std::string& source = message->data().front().bytes();
    const std::size_t copies = std::max<std::size_t>(1, (std::size_t{1} << 22) / bytes);
    Lane fresh, rosipc;
    std::uint64_t round = 0;
    for (auto _ : state) {
        double seconds = 0;
        inTurn(round++, {[&] {
                             fresh.run([&] {
                                 for (std::size_t i = 0; i < copies; ++i) freshCopy(source);
                             });
                         },
                         [&] { seconds = rosipc.run([&] { roundTrip(*message, ex::ArchiveKind::Binary); }); }});
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = rosipc.seconds() / (fresh.seconds() / static_cast<double>(copies));
    state.SetComplexityN(static_cast<std::int64_t>(bytes));
}

// The fit Google Benchmark finds best, and the linear fit with its error.
BENCHMARK(BM_PayloadGrowth)
    ->Name("BM_PayloadGrowth_BestFit")
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 28)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oAuto);
BENCHMARK(BM_PayloadGrowth)
    ->Name("BM_PayloadGrowth_LinearFit")
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 28)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace rosipc_bench
