// Parameter messages: the requests with which the host reads, writes, lists, searches for,
// tests for and deletes ROS parameters through a node of the ROS process. All six are
// received by RosServiceAPI. Every class writes its handle as "NodeHandle", never as
// "Handle": the peer reads the parameter family under that name.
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

// Read the parameter of the given name.
class GetParamMessage
    : public foundation::msg_svc::exchange::ActorMessage<GetParamMessage, RosServiceAPI> {
public:
    GetParamMessage() = default;
    GetParamMessage(long nodeHandle, const std::string& paramName);
    ~GetParamMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& paramName() const noexcept { return paramName_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "param: " << paramName_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<GetParamMessage, Message>(ar, "GetParamMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "ParamName", paramName_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string paramName_;
};

// Write a parameter: its name and its value as data arrays. The one message of the family
// with a payload.
class SetParamMessage
    : public foundation::msg_svc::exchange::ActorMessage<SetParamMessage, RosServiceAPI> {
public:
    SetParamMessage() = default;
    SetParamMessage(long nodeHandle, const std::string& paramName, const DataArrayVector& value);
    ~SetParamMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& paramName() const noexcept { return paramName_; }
    const DataArrayVector& value() const noexcept { return value_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "param: " << paramName_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<SetParamMessage, Message>(ar, "SetParamMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "ParamName", paramName_);
        serializeArrays(ar, "Value", value_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string paramName_;
    DataArrayVector value_;
};

// List the parameter names known to the node. Carries the handle alone.
class GetParamNamesMessage
    : public foundation::msg_svc::exchange::ActorMessage<GetParamNamesMessage, RosServiceAPI> {
public:
    GetParamNamesMessage() = default;
    explicit GetParamNamesMessage(long nodeHandle);
    ~GetParamNamesMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<GetParamNamesMessage, Message>(ar, "GetParamNamesMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
};

// Ask whether a parameter of the given name exists. Laid out exactly as GetParamMessage;
// the export key tells the two apart.
class HasParamMessage
    : public foundation::msg_svc::exchange::ActorMessage<HasParamMessage, RosServiceAPI> {
public:
    HasParamMessage() = default;
    HasParamMessage(long nodeHandle, const std::string& paramName);
    ~HasParamMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& paramName() const noexcept { return paramName_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "param: " << paramName_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<HasParamMessage, Message>(ar, "HasParamMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "ParamName", paramName_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string paramName_;
};

// Search for a parameter by a partial name; the ROS process does the matching.
class SearchParamMessage
    : public foundation::msg_svc::exchange::ActorMessage<SearchParamMessage, RosServiceAPI> {
public:
    SearchParamMessage() = default;
    SearchParamMessage(long nodeHandle, const std::string& partialName);
    ~SearchParamMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& partialName() const noexcept { return partialName_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "partial name: " << partialName_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<SearchParamMessage, Message>(ar, "SearchParamMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "PartialName", partialName_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string partialName_;
};

// Delete the parameter of the given name. Laid out exactly as GetParamMessage; the export
// key tells the two apart.
class DeleteParamMessage
    : public foundation::msg_svc::exchange::ActorMessage<DeleteParamMessage, RosServiceAPI> {
public:
    DeleteParamMessage() = default;
    DeleteParamMessage(long nodeHandle, const std::string& paramName);
    ~DeleteParamMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& paramName() const noexcept { return paramName_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "param: " << paramName_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<DeleteParamMessage, Message>(ar, "DeleteParamMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "ParamName", paramName_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string paramName_;
};

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::GetParamMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SetParamMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::GetParamNamesMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::HasParamMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SearchParamMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::DeleteParamMessage)
