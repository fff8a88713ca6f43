// A small message through the whole path: CreateNodeMessage saved and loaded through a
// pointer to Message in a binary and in a text archive, against Boost's own idiom for the
// same content, a plain exported class with the same five fields saved and loaded through
// a pointer to its base in the same kind (at most 1.3x). Three of the five fields are
// strings, which the library reads itself in both kinds.
#include "Lanes.hpp"
#include "Payload.hpp"

#include <rosipc/messages/NodeMessages.hpp>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include <benchmark/benchmark.h>

#include <sstream>

namespace rosipc_bench {

// The virtual destructor makes the class polymorphic, which Boost needs to find the real type
// behind a base pointer, and it lets a unique_ptr to this base delete the derived object. The
// empty serialize is still required, because the derived class serializes its base part through
// it.
class PlainBase {
public:
    virtual ~PlainBase() = default;

    template <class Archive>
    void serialize(Archive&, unsigned int)
    {
    }
};

class PlainCreateNode : public PlainBase {
public:
    std::string name;
    std::string nameSpace;
    int mode = 0;
    int logLevel = 0;
    std::string logPath;

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        // Passing the base through base_object also registers the base and derived relation, which
        // Boost uses to convert the pointer on save and load. Binary and text archives ignore the
        // names, so the order of these lines is the format; one function serves both directions,
        // which keeps them in step.
        ar& boost::serialization::make_nvp("PlainBase", boost::serialization::base_object<PlainBase>(*this));
        ar& boost::serialization::make_nvp("Name", name);
        ar& boost::serialization::make_nvp("NameSpace", nameSpace);
        ar& boost::serialization::make_nvp("Mode", mode);
        ar& boost::serialization::make_nvp("LogLevel", logLevel);
        ar& boost::serialization::make_nvp("LogPath", logPath);
    }
};

} // namespace rosipc_bench

// Registers the class under its name for the archive types included above, so it has to follow
// those headers and stand at global scope. Without it, saving through a pointer to PlainBase
// throws, since the derived class would be unknown.
BOOST_CLASS_EXPORT(rosipc_bench::PlainCreateNode)

namespace rosipc_bench {
namespace {

namespace ex = foundation::msg_svc::exchange;
using ros::interprocess::util::CreateNodeMessage;

const char* const kName = "talker";
const char* const kNameSpace = "/demo/sensors";
const char* const kLogPath = "/var/log/ros/talker.log";

template <class OArchive, class IArchive>
std::unique_ptr<PlainBase> plainRoundTrip(const PlainBase& object)
{
    std::stringstream archive(std::ios::in | std::ios::out | std::ios::binary);
    {
        // The inner scope destroys the output archive before anything is read, because an archive
        // may finish its output in its destructor.
        OArchive oa(archive);
        // Saving a pointer, not the object, makes Boost record the dynamic type; the object itself
        // would be written as a bare PlainBase.
        const PlainBase* pointer = &object;
        oa << boost::serialization::make_nvp("Message", pointer);
    }
    // The load allocates the object and sets this pointer; the caller owns the result through the
    // unique_ptr.
    PlainBase* loaded = nullptr;
    IArchive ia(archive);
    ia >> boost::serialization::make_nvp("Message", loaded);
    return std::unique_ptr<PlainBase>(loaded);
}

// Compares with the constants and the literals 1 and 2, not with the arguments, so both objects
// must be built from exactly those values. A null load makes the dynamic_cast null and the answer
// false.
template <class OArchive, class IArchive>
bool bothRoundTripsHold(const CreateNodeMessage& message, const PlainCreateNode& plain, ex::ArchiveKind kind)
{
    std::stringstream archive(std::ios::in | std::ios::out | std::ios::binary);
    ex::saveMessage(archive, message, kind);
    const std::unique_ptr<ex::Message> loaded = ex::loadMessage(archive, kind);
    const auto* back = dynamic_cast<const CreateNodeMessage*>(loaded.get());
    const std::unique_ptr<PlainBase> plainLoaded = plainRoundTrip<OArchive, IArchive>(plain);
    const auto* plainBack = dynamic_cast<const PlainCreateNode*>(plainLoaded.get());
    return back != nullptr && back->name() == kName && back->nameSpace() == kNameSpace &&
           back->mode() == 1 && back->logLevel() == 2 && back->logPath() == kLogPath &&
           plainBack != nullptr && plainBack->name == kName && plainBack->nameSpace == kNameSpace &&
           plainBack->mode == 1 && plainBack->logLevel == 2 && plainBack->logPath == kLogPath;
}

// The two archive types must be the Boost pair that matches `kind`; nothing here checks that.
template <class OArchive, class IArchive>
void createNodeRoundTrips(benchmark::State& state, ex::ArchiveKind kind)
{
    const CreateNodeMessage message(kName, kNameSpace, 1, 2, kLogPath);
    PlainCreateNode plain;
    plain.name = kName;
    plain.nameSpace = kNameSpace;
    plain.mode = 1;
    plain.logLevel = 2;
    plain.logPath = kLogPath;
    if (!bothRoundTripsHold<OArchive, IArchive>(message, plain, kind)) {
        state.SkipWithError("a round trip does not give the fields back");
        return;
    }
    Lane boost, rosipc;
    std::uint64_t round = 0;
    for (auto _ : state) {
        double seconds = 0;
        // Round 0 runs Boost first, round 1 this library first, and so on. `seconds` is captured
        // by reference, so it holds this library's time in either order.
        inTurn(round++,
               {[&] { boost.run([&] { benchmark::DoNotOptimize(plainRoundTrip<OArchive, IArchive>(plain).get()); }); },
                [&] { seconds = rosipc.run([&] { roundTrip(message, kind); }); }});
        state.SetIterationTime(seconds);
    }
    // With 13 us here against 10 us for Boost, the ratio is 1.3.
    reportRatio(state, "ratio", rosipc, boost);
    state.counters["boost_us"] = boost.meanSeconds() * 1e6;
    state.counters["rosipc_us"] = rosipc.meanSeconds() * 1e6;
}

void BM_CreateNode_Binary(benchmark::State& state)
{
    createNodeRoundTrips<boost::archive::binary_oarchive, boost::archive::binary_iarchive>(state,
                                                                                           ex::ArchiveKind::Binary);
}
BENCHMARK(BM_CreateNode_Binary)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CreateNode_Text(benchmark::State& state)
{
    createNodeRoundTrips<boost::archive::text_oarchive, boost::archive::text_iarchive>(state, ex::ArchiveKind::Text);
}
BENCHMARK(BM_CreateNode_Text)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rosipc_bench
