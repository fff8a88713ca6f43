// Action messages: the requests with which the host has the ROS process create an action
// client, wait for its action server, send and cancel goals, ask whether the server is
// connected and for a goal's state and result, delete the client and create a test action
// server, all received by RosServiceAPI; and the one callback with which the ROS process
// hands an action client's goal events to the host, received by RosReceiveServiceAPI.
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

// Create an action client in the node that the handle names, with the host callbacks to
// run when a goal becomes active, receives feedback and receives its result. The queue
// name, taken by value, travels last of the strings but prints fifth, before the
// callbacks, straight after the word "queue": a queue named q reads "queueq".
class CreateActClientMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreateActClientMessage, RosServiceAPI> {
public:
    CreateActClientMessage() = default;
    CreateActClientMessage(long nodeHandle, const std::string& actionPath, const std::string& actionName,
                           const std::string& clientClassName, const std::string& onGoalActive,
                           const std::string& onFeedbackReceived, const std::string& onResultReceived,
                           std::string queueName, const DataArrayVector& dependentLibs);
    ~CreateActClientMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& actionPath() const noexcept { return actionPath_; }
    const std::string& actionName() const noexcept { return actionName_; }
    const std::string& clientClassName() const noexcept { return clientClassName_; }
    const std::string& onGoalActive() const noexcept { return onGoalActive_; }
    const std::string& onFeedbackReceived() const noexcept { return onFeedbackReceived_; }
    const std::string& onResultReceived() const noexcept { return onResultReceived_; }
    const std::string& queueName() const noexcept { return queueName_; }
    const DataArrayVector& dependentLibs() const noexcept { return dependentLibs_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "path: " << actionPath_
                                    << "name: " << actionName_ << "class: " << clientClassName_
                                    << "queue" << queueName_ << "ongoal: " << onGoalActive_
                                    << "onfeedback: " << onFeedbackReceived_
                                    << "onresult: " << onResultReceived_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<CreateActClientMessage, Message>(ar, "CreateActClientMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "ActPath", actionPath_);
        frame::serializeString(ar, "ActName", actionName_);
        frame::serializeString(ar, "ActClientClassName", clientClassName_);
        frame::serializeString(ar, "OnGoalActiveCB", onGoalActive_);
        frame::serializeString(ar, "OnFeedbackReceivedCB", onFeedbackReceived_);
        frame::serializeString(ar, "OnResultReceivedCB", onResultReceived_);
        frame::serializeString(ar, "QueueName", queueName_);
        serializeArrays(ar, "DependentLibs", dependentLibs_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string actionPath_;
    std::string actionName_;
    std::string clientClassName_;
    std::string onGoalActive_;
    std::string onFeedbackReceived_;
    std::string onResultReceived_;
    std::string queueName_;
    DataArrayVector dependentLibs_;
};

// Wait, at most the time-out, for the action server of the client that the handle names.
class WaitForActServerMessage
    : public foundation::msg_svc::exchange::ActorMessage<WaitForActServerMessage, RosServiceAPI> {
public:
    WaitForActServerMessage() = default;
    WaitForActServerMessage(long handle, unsigned long timeout, const DataArrayVector& data);
    ~WaitForActServerMessage() override = default;

    long handle() const noexcept { return handle_; }
    unsigned long timeout() const noexcept { return timeout_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "handle: " << handle_ << "timeout: " << timeout_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<WaitForActServerMessage, Message>(ar, "WaitForActServerMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        ar& boost::serialization::make_nvp("Timeout", timeout_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    unsigned long timeout_ = 0;
    DataArrayVector data_;
};

// Send the goal that the data carries to the action server of the client that the handle
// names.
class SendGoalToActServerMessage
    : public foundation::msg_svc::exchange::ActorMessage<SendGoalToActServerMessage, RosServiceAPI> {
public:
    SendGoalToActServerMessage() = default;
    SendGoalToActServerMessage(long handle, const DataArrayVector& data);
    ~SendGoalToActServerMessage() override = default;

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
        frame::serializeBase<SendGoalToActServerMessage, Message>(ar, "SendGoalToActServerMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Cancel the goal of the action client that the handle names.
class CancelGoalMessage
    : public foundation::msg_svc::exchange::ActorMessage<CancelGoalMessage, RosServiceAPI> {
public:
    CancelGoalMessage() = default;
    CancelGoalMessage(long handle, const DataArrayVector& data);
    ~CancelGoalMessage() override = default;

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
        frame::serializeBase<CancelGoalMessage, Message>(ar, "CancelGoalMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Cancel every goal of the action client that the handle names.
class CancelAllGoalMessage
    : public foundation::msg_svc::exchange::ActorMessage<CancelAllGoalMessage, RosServiceAPI> {
public:
    CancelAllGoalMessage() = default;
    CancelAllGoalMessage(long handle, const DataArrayVector& data);
    ~CancelAllGoalMessage() override = default;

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
        frame::serializeBase<CancelAllGoalMessage, Message>(ar, "CancelAllGoalMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask whether the action client that the handle names is connected to its server.
class IsServerConnectedMessage
    : public foundation::msg_svc::exchange::ActorMessage<IsServerConnectedMessage, RosServiceAPI> {
public:
    IsServerConnectedMessage() = default;
    IsServerConnectedMessage(long handle, const DataArrayVector& data);
    ~IsServerConnectedMessage() override = default;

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
        frame::serializeBase<IsServerConnectedMessage, Message>(ar, "IsServerConnectedMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask for the state of the goal of the action client that the handle names.
class GetStateMessage : public foundation::msg_svc::exchange::ActorMessage<GetStateMessage, RosServiceAPI> {
public:
    GetStateMessage() = default;
    GetStateMessage(long handle, const DataArrayVector& data);
    ~GetStateMessage() override = default;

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
        frame::serializeBase<GetStateMessage, Message>(ar, "GetStateMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask for the result of the goal of the action client that the handle names.
class GetResultMessage : public foundation::msg_svc::exchange::ActorMessage<GetResultMessage, RosServiceAPI> {
public:
    GetResultMessage() = default;
    GetResultMessage(long handle, const DataArrayVector& data);
    ~GetResultMessage() override = default;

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
        frame::serializeBase<GetResultMessage, Message>(ar, "GetResultMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Delete the action client that the handle names.
class DeleteActClientMessage
    : public foundation::msg_svc::exchange::ActorMessage<DeleteActClientMessage, RosServiceAPI> {
public:
    DeleteActClientMessage() = default;
    DeleteActClientMessage(long handle, const DataArrayVector& data);
    ~DeleteActClientMessage() override = default;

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
        frame::serializeBase<DeleteActClientMessage, Message>(ar, "DeleteActClientMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// A goal of the action client that the handle names has become active, received feedback
// or received its result: run the host callback named with the data. The callback's
// archive name is "CallBack" and its label "Callback: "; the handle's label is
// capitalised, unlike the requests'.
class ActClientCallbackMessage
    : public foundation::msg_svc::exchange::ActorMessage<ActClientCallbackMessage, RosReceiveServiceAPI> {
public:
    ActClientCallbackMessage() = default;
    ActClientCallbackMessage(const long& handle, const std::string& callback, const DataArrayVector& data);
    ~ActClientCallbackMessage() override = default;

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
        frame::serializeBase<ActClientCallbackMessage, Message>(ar, "ActClientCallbackMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        frame::serializeString(ar, "CallBack", callback_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    std::string callback_;
    DataArrayVector data_;
};

// Create a test action server in the node that the handle names. The one message of the
// family without data arrays: its archive ends with the class name.
class CreateTestActServerMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreateTestActServerMessage, RosServiceAPI> {
public:
    CreateTestActServerMessage() = default;
    CreateTestActServerMessage(long nodeHandle, const std::string& actionPath, const std::string& actionName,
                               const std::string& serverClassName);
    ~CreateTestActServerMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& actionPath() const noexcept { return actionPath_; }
    const std::string& actionName() const noexcept { return actionName_; }
    const std::string& serverClassName() const noexcept { return serverClassName_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "path: " << actionPath_
                                    << "name: " << actionName_ << "class: " << serverClassName_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<CreateTestActServerMessage, Message>(ar, "CreateTestActServerMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "ActPath", actionPath_);
        frame::serializeString(ar, "ActName", actionName_);
        frame::serializeString(ar, "ActServerClassName", serverClassName_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string actionPath_;
    std::string actionName_;
    std::string serverClassName_;
};

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreateActClientMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::WaitForActServerMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SendGoalToActServerMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CancelGoalMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CancelAllGoalMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::IsServerConnectedMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::GetStateMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::GetResultMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::DeleteActClientMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::ActClientCallbackMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreateTestActServerMessage)
