// A message class that counts its live objects, to show whether a load that fails frees
// the object Boost created for it. It lives in the tests, on the library's frame.
#pragma once

#include <rosipc/core/SerializationFrame.hpp>
#include <rosipc/core/VarlokDataWrapper.hpp>

#include <foundation/msg_svc/exchange/Message.hpp>

#include <string>

namespace rosipc_test {

// Archive sequence: base "CountedProbeMessage", "Name", "Data".
class CountedProbeMessage : public foundation::msg_svc::exchange::Message {
public:
    CountedProbeMessage() noexcept { ++live; }
    CountedProbeMessage(std::string name_, const ros::interprocess::util::DataArrayVector& data_);
    CountedProbeMessage(const CountedProbeMessage& other);
    CountedProbeMessage& operator=(const CountedProbeMessage&) = default;
    ~CountedProbeMessage() override { --live; }

    // Objects of the class alive now.
    static int live;

    std::string name;
    ros::interprocess::util::DataArrayVector data;

    foundation::msg_svc::exchange::DeliveryResult deliver(foundation::msg_svc::exchange::Routing&) override
    {
        return {};
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != ros::interprocess::util::kMessageClassVersion) return;
        ros::interprocess::util::frame::serializeBase<CountedProbeMessage, Message>(ar, "CountedProbeMessage",
                                                                                    *this);
        ros::interprocess::util::frame::serializeString(ar, "Name", name);
        ros::interprocess::util::serializeArrays(ar, "Data", data);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()
};

} // namespace rosipc_test

ROSIPC_MESSAGE_TRAITS(rosipc_test::CountedProbeMessage)
