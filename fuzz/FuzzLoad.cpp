#include "FuzzLoad.hpp"

#include "support/RecordingHandlers.hpp"

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/HandlerInterfaces.hpp>

#include <foundation/varlokdata/Array.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

namespace rosipc_fuzz {

namespace {

namespace ex = foundation::msg_svc::exchange;
using ex::ArchiveKind;

constexpr ArchiveKind kEveryKind[] = {ArchiveKind::Binary,           ArchiveKind::Text,
                                      ArchiveKind::Xml,              ArchiveKind::PolymorphicBinary,
                                      ArchiveKind::PolymorphicText, ArchiveKind::PolymorphicXml};

[[noreturn]] void broken() { __builtin_trap(); }

// The errors that reading an archive may end in: Boost's archive errors, its base64
// decoder's error for malformed base64, and the data-array library's error for an array
// whose type or dimensions are inconsistent. Running out of memory is not one of them:
// what a load allocates must follow the bytes the archive holds, so std::bad_alloc and
// std::length_error escape and stop the fuzzer.
template <class Load>
void tolerating(Load&& load)
{
    try {
        load();
    } catch (const boost::archive::archive_exception&) {
    } catch (const boost::archive::iterators::dataflow_exception&) {
    } catch (const foundation::varlokdata::ArrayError&) {
    }
}

// Delivers `message` to a recording handler of the interface it is bound to: exactly one
// operation must run, with this very object.
template <class Api, class Recorder>
bool deliveredTo(ex::Message& message)
{
    auto* bound = dynamic_cast<ex::ActorMessageAPI<Api>*>(&message);
    if (bound == nullptr) return false;
    auto handler = std::make_shared<Recorder>();
    bound->deliver(std::static_pointer_cast<Api>(handler));
    if (handler->calls.size() != 1 || handler->calls[0].message != dynamic_cast<const void*>(&message)) broken();
    return true;
}

// Prints the object, saves it in every kind, and carries it through a binary archive:
// the copy must save to the same bytes.
template <class Base>
void touchEveryField(const Base& object)
{
    std::ostringstream line;
    object.toString(line, 0);
    std::string binary;
    for (ArchiveKind kind : kEveryKind) {
        if constexpr (std::is_same_v<Base, ex::Message>) {
            const std::string saved = ex::saveMessage(object, kind);
            if (kind == ArchiveKind::Binary) binary = saved;
        } else {
            const std::string saved = ex::saveReply(object, kind);
            if (kind == ArchiveKind::Binary) binary = saved;
        }
    }
    if constexpr (std::is_same_v<Base, ex::Message>) {
        if (ex::saveMessage(*ex::loadMessage(binary, ArchiveKind::Binary), ArchiveKind::Binary) != binary) broken();
    } else {
        if (ex::saveReply(*ex::loadReply(binary, ArchiveKind::Binary), ArchiveKind::Binary) != binary) broken();
    }
}

} // namespace

void loadEveryWay(const std::uint8_t* data, std::size_t size, ArchiveKind kind)
{
    const std::string archive(reinterpret_cast<const char*>(data), size);
    tolerating([&] {
        const std::unique_ptr<ex::Message> message = ex::loadMessage(archive, kind);
        if (message == nullptr) broken();
        ex::Routing routing("fuzz", "fuzz");
        if (message->deliver(routing) != nullptr) broken();
        if (!deliveredTo<ros::interprocess::util::RosServiceAPI, rosipc_test::RecordingService>(*message) &&
            !deliveredTo<ros::interprocess::util::RosReceiveServiceAPI, rosipc_test::RecordingReceiver>(*message)) {
            broken();  // every message of the library is bound to one of the two interfaces
        }
        touchEveryField(*message);
    });
    tolerating([&] {
        const std::unique_ptr<ex::Reply> reply = ex::loadReply(archive, kind);
        if (reply == nullptr) broken();
        touchEveryField(*reply);
    });
}

} // namespace rosipc_fuzz
