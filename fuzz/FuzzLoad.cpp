#include "FuzzLoad.hpp"

#include "catalog/Catalog.hpp"
#include "support/KindPredicates.hpp"
#include "support/RecordingHandlers.hpp"

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/HandlerInterfaces.hpp>

#include <foundation/varlokdata/Array.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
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

// A broken promise: says which, then traps.
[[noreturn]] void broken(const char* promise = nullptr)
{
    if (promise != nullptr) std::fprintf(stderr, "rosipc fuzz: %s\n", promise);
    __builtin_trap();
}

// The errors that reading an archive may end in: Boost's archive errors, its base64
// decoder's error for malformed base64, and the data-array library's error for an array
// whose type or dimensions are inconsistent. Running out of memory is not one of them:
// what a load allocates must follow the bytes the archive holds, so std::bad_alloc and
// std::length_error escape and stop the fuzzer (and scripts/fuzz makes a single allocation
// far beyond the input a finding as well). True when `load` returned.
template <class Load>
bool tolerating(Load&& load)
{
    try {
        load();
        return true;
    } catch (const boost::archive::archive_exception&) {
    } catch (const boost::archive::iterators::dataflow_exception&) {
    } catch (const foundation::varlokdata::ArrayError&) {
    }
    return false;
}

template <class Base>
std::string save(const Base& object, ArchiveKind kind)
{
    if constexpr (std::is_same_v<Base, ex::Message>) {
        return ex::saveMessage(object, kind);
    } else {
        return ex::saveReply(object, kind);
    }
}

template <class Base>
std::unique_ptr<Base> load(const std::string& archive, ArchiveKind kind)
{
    if constexpr (std::is_same_v<Base, ex::Message>) {
        return ex::loadMessage(archive, kind);
    } else {
        return ex::loadReply(archive, kind);
    }
}

using rosipc_test::isBinary;
using rosipc_test::isXml;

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
        const std::string saved = save(object, kind);
        if (kind == ArchiveKind::Binary) binary = saved;
    }
    if (save(*load<Base>(binary, ArchiveKind::Binary), ArchiveKind::Binary) != binary) broken();
}

// The most bytes a default-state object of any class takes in `kind`. An archive that
// states another version for its class loads the object's default state from a few
// bytes, and saving that object again writes every field.
std::size_t largestDefaultObject(ArchiveKind kind)
{
    static const std::map<ArchiveKind, std::size_t> largest = [] {
        std::map<ArchiveKind, std::size_t> sizes;
        for (const rosipc_test::CatalogRow& row : rosipc_test::catalog()) {
            const std::string xml = row.defaultXml();
            for (ArchiveKind k : kEveryKind) {
                // Only message rows deliver; the other one is the reply.
                const std::size_t size = row.loadAndDeliver ? save(*load<ex::Message>(xml, ArchiveKind::Xml), k).size()
                                                            : save(*load<ex::Reply>(xml, ArchiveKind::Xml), k).size();
                sizes[k] = std::max(sizes[k], size);
            }
        }
        return sizes;
    }();
    return largest.at(kind);
}

// Saved again, an object takes what its default state takes (the header, the class
// information, each field at its default) plus its content: the characters of its
// strings, its data-array encodings with their lengths, the digits of its numbers. How
// many bytes of content one byte of input in `kind` can come back as: one in binary; in
// text, a base64 run may come without its line breaks, and an empty data array as "0 ";
// in XML, a character of a string may come back escaped ("&quot;" for '"'), and an empty
// data array written `<a>0</a>` comes back under its field's name.
std::size_t growth(ArchiveKind kind)
{
    if (isBinary(kind)) return 1;
    return isXml(kind) ? 8 : 2;
}

// A load must not succeed from an archive that ends before the bytes it claims. Two
// checks catch it, both on what the object saves to again in the input's kind:
//
// - Saved again, the object may not be larger than its content allows (see `growth`): a
//   string cut short and padded to its claimed length, or an encoding decoded to a
//   claimed length, makes an object bigger than the bytes the archive carried.
// - Cut by its last byte, the archive saved again (a complete archive with nothing after
//   it, unlike the input, whose trailing bytes a reader never reads) must not load. What
//   ends it without being part of any field goes first: the white space after the last
//   field or closing tag, and in text the '=' padding of a base64 run that ends the
//   archive, which carries no bits. Binary and XML archives cut short never load. A text
//   archive cut inside its last number loads that number as far as it goes, which saves
//   to fewer bytes; a cut string or base64 run that loads anyway saves to as many bytes
//   as before.
template <class Base>
void notCutShort(const Base& object, std::size_t inputSize, ArchiveKind kind)
{
    const std::string saved = save(object, kind);
    if (saved.size() > growth(kind) * inputSize + largestDefaultObject(kind)) {
        broken("the loaded object saves to more bytes than the input can hold");
    }

    std::string cut = saved;
    if (!isBinary(kind)) {
        const char* const unread = isXml(kind) ? " \t\r\n" : " \t\r\n=";
        cut.erase(cut.find_last_not_of(unread) + 1);
    }
    if (cut.empty()) return;
    cut.pop_back();
    std::unique_ptr<Base> fromCut;
    if (!tolerating([&] { fromCut = load<Base>(cut, kind); })) return;
    if (fromCut == nullptr) broken();
    if (isBinary(kind) || isXml(kind) || save(*fromCut, kind).size() >= saved.size()) {
        broken("the loaded object, saved again and cut by its last byte, loads");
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
        notCutShort(*message, size, kind);
    });
    tolerating([&] {
        const std::unique_ptr<ex::Reply> reply = ex::loadReply(archive, kind);
        if (reply == nullptr) broken();
        touchEveryField(*reply);
        notCutShort(*reply, size, kind);
    });
}

} // namespace rosipc_fuzz
