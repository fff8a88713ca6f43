// The catalog: one row per message class and the reply, written by hand from the
// documented format. Each family adds its rows; the test bodies over the table check
// every class in every archive kind.
#pragma once

#include "support/RecordingHandlers.hpp"

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/ServerReplyMessage.hpp>

#include <foundation/msg_svc/exchange/Message.hpp>
#include <foundation/msg_svc/exchange/Reply.hpp>
#include <foundation/msg_svc/exchange/Transport.hpp>

#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/type_info_implementation.hpp>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace rosipc_test {

using foundation::msg_svc::exchange::ArchiveKind;

// One field in archive order. For a scalar or string, `value` is the text an XML archive
// holds for the sample; for a data-array vector, the number of arrays in the sample.
struct CatalogField {
    std::string name;
    std::string value;
    bool arrays = false;
};

inline CatalogField field(std::string name, std::string value) { return {std::move(name), std::move(value), false}; }
inline CatalogField arrays(std::string name, std::size_t count)
{
    return {std::move(name), std::to_string(count), true};
}

// What delivering a loaded sample with a recording handler of each interface did.
struct Delivery {
    bool boundToService = false;   // the loaded object accepts a RosServiceAPI holder
    bool boundToReceiver = false;  // ... a RosReceiveServiceAPI holder
    std::vector<std::string> operations;  // the handler operations that ran
    bool withTheLoadedObject = false;     // each was given the loaded object itself
    bool resultUnchanged = false;         // deliver returned what the handler returned
};

// What a load through the base pointer gave: the class's export key (as Boost knows the
// dynamic type), its diagnostic line at indent 0, and the object saved again as XML.
struct Loaded {
    std::string exportKey;
    std::string line;
    std::string xml;
};

struct CatalogRow {
    std::string exportKey;
    std::string basePair;
    std::vector<CatalogField> fields;
    std::string line;  // the sample's diagnostic line at indent 0
    bool indented = true;  // whether the line begins with writeIndent

    std::function<std::string(ArchiveKind)> saveSample;
    std::function<std::string(int)> printSample;  // the sample's line at an indent
    std::function<Loaded(const std::string&, ArchiveKind)> load;
    std::function<std::string()> defaultXml;  // a default-constructed object as XML
    // Loads the archive through Message* and delivers the object; empty for the reply.
    std::function<Delivery(const std::string&, ArchiveKind)> loadAndDeliver;
};

const std::vector<CatalogRow>& catalog();

namespace detail {

template <class Base>
std::string saveBase(const Base& object, ArchiveKind kind);
template <>
inline std::string saveBase(const foundation::msg_svc::exchange::Message& m, ArchiveKind kind)
{
    return foundation::msg_svc::exchange::saveMessage(m, kind);
}
template <>
inline std::string saveBase(const foundation::msg_svc::exchange::Reply& r, ArchiveKind kind)
{
    return foundation::msg_svc::exchange::saveReply(r, kind);
}

template <class Base>
std::unique_ptr<Base> loadBase(const std::string& archive, ArchiveKind kind);
template <>
inline std::unique_ptr<foundation::msg_svc::exchange::Message> loadBase(const std::string& archive,
                                                                         ArchiveKind kind)
{
    return foundation::msg_svc::exchange::loadMessage(archive, kind);
}
template <>
inline std::unique_ptr<foundation::msg_svc::exchange::Reply> loadBase(const std::string& archive,
                                                                       ArchiveKind kind)
{
    return foundation::msg_svc::exchange::loadReply(archive, kind);
}

template <class Base>
std::string keyOf(const Base& object)
{
    const auto* eti = boost::serialization::extended_type_info_typeid<Base>::get_const_instance()
                          .get_derived_extended_type_info(object);
    return eti != nullptr && eti->get_key() != nullptr ? eti->get_key() : "(unregistered)";
}

template <class Api, class Recorder>
void deliverWith(foundation::msg_svc::exchange::Message& message, Delivery& out)
{
    auto* receiver = dynamic_cast<foundation::msg_svc::exchange::ActorMessageAPI<Api>*>(&message);
    if (receiver == nullptr) return;
    auto handler = std::make_shared<Recorder>();
    handler->result = std::make_shared<ros::interprocess::util::ServerReplyMessage>(7, "recorded");
    const ros::interprocess::util::DeliveryResult result = receiver->deliver(std::shared_ptr<Api>(handler));
    out.resultUnchanged = result == handler->result;
    out.withTheLoadedObject = true;
    for (const Call& call : handler->calls) {
        out.operations.push_back(call.operation);
        out.withTheLoadedObject = out.withTheLoadedObject && call.message == dynamic_cast<const void*>(&message);
    }
}

inline Delivery loadAndDeliver(const std::string& archive, ArchiveKind kind)
{
    using ros::interprocess::util::RosReceiveServiceAPI;
    using ros::interprocess::util::RosServiceAPI;
    const std::unique_ptr<foundation::msg_svc::exchange::Message> loaded =
        foundation::msg_svc::exchange::loadMessage(archive, kind);
    Delivery out;
    out.boundToService =
        dynamic_cast<foundation::msg_svc::exchange::ActorMessageAPI<RosServiceAPI>*>(loaded.get()) != nullptr;
    out.boundToReceiver =
        dynamic_cast<foundation::msg_svc::exchange::ActorMessageAPI<RosReceiveServiceAPI>*>(loaded.get()) != nullptr;
    deliverWith<RosServiceAPI, RecordingService>(*loaded, out);
    deliverWith<RosReceiveServiceAPI, RecordingReceiver>(*loaded, out);
    return out;
}

template <class Base>
std::string lineOf(const Base& object, int indent)
{
    std::ostringstream os;
    object.toString(os, indent);
    return os.str();
}

} // namespace detail

// A row for class T, whose objects travel through `Base` (Message or Reply).
template <class Base, class T>
CatalogRow row(std::string exportKey, std::string basePair, std::vector<CatalogField> fields,
               std::string line, T sample)
{
    auto shared = std::make_shared<const T>(std::move(sample));
    CatalogRow r{std::move(exportKey), std::move(basePair), std::move(fields), std::move(line),
                 true, {}, {}, {}, {}, {}};
    r.saveSample = [shared](ArchiveKind kind) { return detail::saveBase<Base>(*shared, kind); };
    r.printSample = [shared](int indent) { return detail::lineOf<Base>(*shared, indent); };
    r.load = [](const std::string& archive, ArchiveKind kind) {
        const std::unique_ptr<Base> loaded = detail::loadBase<Base>(archive, kind);
        return Loaded{detail::keyOf<Base>(*loaded), detail::lineOf<Base>(*loaded, 0),
                      detail::saveBase<Base>(*loaded, ArchiveKind::Xml)};
    };
    r.defaultXml = [] { return detail::saveBase<Base>(T(), ArchiveKind::Xml); };
    return r;
}

template <class T>
CatalogRow messageRow(std::string exportKey, std::string basePair, std::vector<CatalogField> fields,
                      std::string line, T sample)
{
    CatalogRow r = row<foundation::msg_svc::exchange::Message, T>(
        std::move(exportKey), std::move(basePair), std::move(fields), std::move(line), std::move(sample));
    r.loadAndDeliver = detail::loadAndDeliver;
    return r;
}

template <class T>
CatalogRow replyRow(std::string exportKey, std::string basePair, std::vector<CatalogField> fields,
                    std::string line, T sample)
{
    CatalogRow r = row<foundation::msg_svc::exchange::Reply, T>(
        std::move(exportKey), std::move(basePair), std::move(fields), std::move(line), std::move(sample));
    r.indented = false;
    return r;
}

// The rows of each family.
std::vector<CatalogRow> nodeRows();
std::vector<CatalogRow> replyRows();
std::vector<CatalogRow> publisherRows();
std::vector<CatalogRow> subscriberRows();
std::vector<CatalogRow> serviceRows();
std::vector<CatalogRow> actionRows();
std::vector<CatalogRow> parameterRows();
std::vector<CatalogRow> transformRows();

} // namespace rosipc_test
