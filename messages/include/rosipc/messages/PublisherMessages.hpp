// Publisher messages: the requests with which the host has the ROS process create a
// publisher on one of its nodes, publish data through it and delete it. All three are
// received by RosServiceAPI.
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

// Create a publisher on the node that the handle names.
class CreatePublisherMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreatePublisherMessage, RosServiceAPI> {
public:
    CreatePublisherMessage() = default;
    CreatePublisherMessage(long nodeHandle, const std::string& path, const std::string& topic,
                           const std::string& className, const DataArrayVector& qos,
                           const DataArrayVector& dependentLibs);
    ~CreatePublisherMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& path() const noexcept { return path_; }
    const std::string& topic() const noexcept { return topic_; }
    const std::string& className() const noexcept { return className_; }
    const DataArrayVector& qos() const noexcept { return qos_; }
    const DataArrayVector& dependentLibs() const noexcept { return dependentLibs_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "path: " << path_
                                    << "topic: " << topic_ << "class: " << className_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<CreatePublisherMessage, Message>(ar, "CreatePublisherMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "Path", path_);
        frame::serializeString(ar, "Topic", topic_);
        frame::serializeString(ar, "ClassName", className_);
        // "QOS", upper-case: the ROS process reads the publisher's settings under this
        // name, although the subscriber and service families write "QoS".
        serializeArrays(ar, "QOS", qos_);
        serializeArrays(ar, "DependentLibs", dependentLibs_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string path_;
    std::string topic_;
    std::string className_;
    DataArrayVector qos_;
    DataArrayVector dependentLibs_;
};

// Publish the data arrays through the publisher that the handle names.
class PublishMessage : public foundation::msg_svc::exchange::ActorMessage<PublishMessage, RosServiceAPI> {
public:
    PublishMessage() = default;
    PublishMessage(long handle, const DataArrayVector& data);
    ~PublishMessage() override = default;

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
        frame::serializeBase<PublishMessage, Message>(ar, "PublishMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Delete the publisher that the handle names. Laid out exactly as PublishMessage; the
// export key tells the two apart.
class DeletePublisherMessage
    : public foundation::msg_svc::exchange::ActorMessage<DeletePublisherMessage, RosServiceAPI> {
public:
    DeletePublisherMessage() = default;
    DeletePublisherMessage(long handle, const DataArrayVector& data);
    ~DeletePublisherMessage() override = default;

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
        frame::serializeBase<DeletePublisherMessage, Message>(ar, "DeletePublisherMessage", *this);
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

ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreatePublisherMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::PublishMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::DeletePublisherMessage)
