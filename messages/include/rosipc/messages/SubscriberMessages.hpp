// Subscriber messages: a subscription through its life. The host has the ROS process
// create a subscriber, start or stop its subscription and delete it (received by
// RosServiceAPI); the ROS process hands every message the subscription receives back to
// the host (SubscribeMessage, received by RosReceiveServiceAPI).
#pragma once

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/HandlerInterfaces.hpp>
#include <rosipc/core/SerializationFrame.hpp>
#include <rosipc/core/VarlokDataWrapper.hpp>

#include <ostream>
#include <string>

namespace ros {
namespace interprocess {
namespace util {

// Create a subscriber on the node that the handle names.
class CreateSubscriberMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreateSubscriberMessage, RosServiceAPI> {
public:
    CreateSubscriberMessage() = default;
    CreateSubscriberMessage(long nodeHandle, const std::string& path, const std::string& topic,
                            const std::string& className, const std::string& callback,
                            const DataArrayVector& qos, const DataArrayVector& dependentLibs,
                            bool incPubGid);
    ~CreateSubscriberMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& path() const noexcept { return path_; }
    const std::string& topic() const noexcept { return topic_; }
    const std::string& className() const noexcept { return className_; }
    const std::string& callback() const noexcept { return callback_; }
    const DataArrayVector& qos() const noexcept { return qos_; }
    const DataArrayVector& dependentLibs() const noexcept { return dependentLibs_; }
    bool incPubGid() const noexcept { return incPubGid_; }

    // The flag is not printed, nor are the vectors.
    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "path: " << path_
                                    << "topic: " << topic_ << "class: " << className_
                                    << "call: " << callback_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        // The base pair is "CreateSubscriber", not the class name: the peer reads it so.
        frame::serializeBase<CreateSubscriberMessage, Message>(ar, "CreateSubscriber", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "Path", path_);
        frame::serializeString(ar, "Topic", topic_);
        frame::serializeString(ar, "ClassName", className_);
        frame::serializeString(ar, "Callback", callback_);
        serializeArrays(ar, "QoS", qos_);
        serializeArrays(ar, "DependentLibs", dependentLibs_);
        frame::serializeFlag(ar, "IncPubGid", incPubGid_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string path_;
    std::string topic_;
    std::string className_;
    std::string callback_;
    DataArrayVector qos_;
    DataArrayVector dependentLibs_;
    bool incPubGid_ = false;
};

// One message received by the subscription of the subscriber that the handle names,
// on its way back to the host.
class SubscribeMessage
    : public foundation::msg_svc::exchange::ActorMessage<SubscribeMessage, RosReceiveServiceAPI> {
public:
    SubscribeMessage() = default;
    SubscribeMessage(const long& handle, const std::string& callback, const DataArrayVector& data);
    ~SubscribeMessage() override = default;

    long handle() const noexcept { return handle_; }
    const std::string& callback() const noexcept { return callback_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "Handle: " << handle_ << "Callback: " << callback_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<SubscribeMessage, Message>(ar, "SubscribeMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        // "CallBack" with a capital B, unlike CreateSubscriberMessage's "Callback": the
        // host reads it so.
        frame::serializeString(ar, "CallBack", callback_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    std::string callback_;
    DataArrayVector data_;
};

// Start or stop the subscription of the subscriber that the handle names. The two
// processes agree on what each command value asks.
class StartStopSubscribeMessage
    : public foundation::msg_svc::exchange::ActorMessage<StartStopSubscribeMessage, RosServiceAPI> {
public:
    StartStopSubscribeMessage() = default;
    StartStopSubscribeMessage(const long& handle, const int& command, const std::string& queue);
    ~StartStopSubscribeMessage() override = default;

    long handle() const noexcept { return handle_; }
    int command() const noexcept { return command_; }
    const std::string& queue() const noexcept { return queue_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "Handle: " << handle_ << "Command: " << command_
                                    << "Queue: " << queue_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<StartStopSubscribeMessage, Message>(ar, "StartStopSubscribeMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        ar& boost::serialization::make_nvp("Command", command_);
        frame::serializeString(ar, "Queue", queue_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    int command_ = 0;
    std::string queue_;
};

// Delete the subscriber that the handle names.
class DeleteSubscriberMessage
    : public foundation::msg_svc::exchange::ActorMessage<DeleteSubscriberMessage, RosServiceAPI> {
public:
    DeleteSubscriberMessage() = default;
    DeleteSubscriberMessage(long handle, const DataArrayVector& data);
    ~DeleteSubscriberMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "handle: " << handle_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<DeleteSubscriberMessage, Message>(ar, "DeleteSubscriberMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreateSubscriberMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SubscribeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::StartStopSubscribeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::DeleteSubscriberMessage)
