// Message classes that live in the tests, on the same frame as the library's own: they
// show delivery, registration and serialization without depending on any family.
#pragma once

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/SerializationFrame.hpp>
#include <rosipc/core/VarlokDataWrapper.hpp>

#include <foundation/varlokdata/Array.hpp>

#include <string>
#include <vector>

namespace rosipc_test {

using foundation::msg_svc::exchange::DeliveryResult;
using foundation::varlokdata::Array;

class ProbeMessage;
class OtherProbeMessage;

// A handler interface of two operations, in this order.
class ProbeApi {
public:
    virtual ~ProbeApi() = default;
    virtual DeliveryResult onMessage(const ProbeMessage& message) = 0;
    virtual DeliveryResult onMessage(const OtherProbeMessage& message) = 0;
};

// Archive sequence: base "ProbeMessage", "Handle", "Name", "Data", "Extra".
class ProbeMessage : public foundation::msg_svc::exchange::ActorMessage<ProbeMessage, ProbeApi> {
public:
    ProbeMessage() = default;
    ProbeMessage(long handle, const std::string& name, const std::vector<Array>& data,
                 const std::vector<Array>& extra = {});

    long handle = 0;
    std::string name;
    std::vector<Array> data;
    std::vector<Array> extra;

    // "handle: <handle>name: <name>"
    std::ostream& toString(std::ostream& os, int indent) const override
    {
        ros::interprocess::util::writeIndent(os, indent + 2)
            << "handle: " << handle << "name: " << name << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != ros::interprocess::util::kMessageClassVersion) return;
        ros::interprocess::util::frame::serializeBase<ProbeMessage, Message>(ar, "ProbeMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle);
        ros::interprocess::util::frame::serializeString(ar, "Name", name);
        ros::interprocess::util::serializeArrays(ar, "Data", data);
        ros::interprocess::util::serializeArrays(ar, "Extra", extra);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()
};

// A second class on the same interface, to tell the handler operations apart.
class OtherProbeMessage
    : public foundation::msg_svc::exchange::ActorMessage<OtherProbeMessage, ProbeApi> {
public:
    std::ostream& toString(std::ostream& os, int indent) const override
    {
        ros::interprocess::util::writeIndent(os, indent + 2) << "other" << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != ros::interprocess::util::kMessageClassVersion) return;
        ros::interprocess::util::frame::serializeBase<OtherProbeMessage, Message>(
            ar, "OtherProbeMessage", *this);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()
};

} // namespace rosipc_test

ROSIPC_MESSAGE_TRAITS(rosipc_test::ProbeMessage)
ROSIPC_MESSAGE_TRAITS(rosipc_test::OtherProbeMessage)
