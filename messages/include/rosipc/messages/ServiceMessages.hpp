// Service messages: the requests with which the host has the ROS process create service
// servers and clients, pass requests and responses (or an error in place of a response),
// report a client request's time-out, ask whether a server is available and delete
// servers and clients, all received by RosServiceAPI; and the two callbacks with which the
// ROS process hands a server's request or a client's response to the host, received by
// RosReceiveServiceAPI.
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

// Create a service server in the node that the handle names. The queue name, taken by
// value, travels after the quality-of-service arrays but prints fifth, before the
// callback, straight after the word "queue": a queue named q reads "queueq".
class CreateSvcServerMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreateSvcServerMessage, RosServiceAPI> {
public:
    CreateSvcServerMessage() = default;
    CreateSvcServerMessage(long nodeHandle, const std::string& servicePath, const std::string& serviceName,
                           const std::string& serverClassName, const std::string& serverCallback,
                           const DataArrayVector& qos, std::string queueName,
                           const DataArrayVector& dependentLibs);
    ~CreateSvcServerMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& servicePath() const noexcept { return servicePath_; }
    const std::string& serviceName() const noexcept { return serviceName_; }
    const std::string& serverClassName() const noexcept { return serverClassName_; }
    const std::string& serverCallback() const noexcept { return serverCallback_; }
    const DataArrayVector& qos() const noexcept { return qos_; }
    const std::string& queueName() const noexcept { return queueName_; }
    const DataArrayVector& dependentLibs() const noexcept { return dependentLibs_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "path: " << servicePath_
                                    << "name: " << serviceName_ << "class: " << serverClassName_
                                    << "queue" << queueName_ << "call: " << serverCallback_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<CreateSvcServerMessage, Message>(ar, "CreateSvcServerMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "SvcPath", servicePath_);
        frame::serializeString(ar, "SvcName", serviceName_);
        frame::serializeString(ar, "SvcServerClassName", serverClassName_);
        frame::serializeString(ar, "SvcServerCallbackFunction", serverCallback_);
        serializeArrays(ar, "QoS", qos_);
        frame::serializeString(ar, "QueueName", queueName_);
        serializeArrays(ar, "DependentLibs", dependentLibs_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string servicePath_;
    std::string serviceName_;
    std::string serverClassName_;
    std::string serverCallback_;
    DataArrayVector qos_;
    std::string queueName_;
    DataArrayVector dependentLibs_;
};

// Create a service client in the node that the handle names. The twin of
// CreateSvcServerMessage, with the client's class and callback in place of the server's.
class CreateSvcClientMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreateSvcClientMessage, RosServiceAPI> {
public:
    CreateSvcClientMessage() = default;
    CreateSvcClientMessage(long nodeHandle, const std::string& servicePath, const std::string& serviceName,
                           const std::string& clientClassName, const std::string& clientCallback,
                           const DataArrayVector& qos, std::string queueName,
                           const DataArrayVector& dependentLibs);
    ~CreateSvcClientMessage() override = default;

    long nodeHandle() const noexcept { return nodeHandle_; }
    const std::string& servicePath() const noexcept { return servicePath_; }
    const std::string& serviceName() const noexcept { return serviceName_; }
    const std::string& clientClassName() const noexcept { return clientClassName_; }
    const std::string& clientCallback() const noexcept { return clientCallback_; }
    const DataArrayVector& qos() const noexcept { return qos_; }
    const std::string& queueName() const noexcept { return queueName_; }
    const DataArrayVector& dependentLibs() const noexcept { return dependentLibs_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "node: " << nodeHandle_ << "path: " << servicePath_
                                    << "name: " << serviceName_ << "class: " << clientClassName_
                                    << "queue" << queueName_ << "call: " << clientCallback_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<CreateSvcClientMessage, Message>(ar, "CreateSvcClientMessage", *this);
        ar& boost::serialization::make_nvp("NodeHandle", nodeHandle_);
        frame::serializeString(ar, "SvcPath", servicePath_);
        frame::serializeString(ar, "SvcName", serviceName_);
        frame::serializeString(ar, "SvcClientClassName", clientClassName_);
        frame::serializeString(ar, "SvcClientCallbackFunction", clientCallback_);
        serializeArrays(ar, "QoS", qos_);
        frame::serializeString(ar, "QueueName", queueName_);
        serializeArrays(ar, "DependentLibs", dependentLibs_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long nodeHandle_ = 0;
    std::string servicePath_;
    std::string serviceName_;
    std::string clientClassName_;
    std::string clientCallback_;
    DataArrayVector qos_;
    std::string queueName_;
    DataArrayVector dependentLibs_;
};

// A service request from the host for the service server that the handle names.
class RequestFromVkForSvcServerMessage
    : public foundation::msg_svc::exchange::ActorMessage<RequestFromVkForSvcServerMessage, RosServiceAPI> {
public:
    RequestFromVkForSvcServerMessage() = default;
    RequestFromVkForSvcServerMessage(long handle, const DataArrayVector& data);
    ~RequestFromVkForSvcServerMessage() override = default;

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
        frame::serializeBase<RequestFromVkForSvcServerMessage, Message>(ar, "RequestFromVkForSvcServerMessage",
                                                                        *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// The host's response to the request that the service server named by the handle
// received.
class ResponseFromVkForSvcServerMessage
    : public foundation::msg_svc::exchange::ActorMessage<ResponseFromVkForSvcServerMessage, RosServiceAPI> {
public:
    ResponseFromVkForSvcServerMessage() = default;
    ResponseFromVkForSvcServerMessage(long handle, const DataArrayVector& data);
    ~ResponseFromVkForSvcServerMessage() override = default;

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
        frame::serializeBase<ResponseFromVkForSvcServerMessage, Message>(
            ar, "ResponseFromVkForSvcServerMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// The host's error report, sent in place of a response when it could not answer the
// request.
class ResponseFromVkOnErrorMessage
    : public foundation::msg_svc::exchange::ActorMessage<ResponseFromVkOnErrorMessage, RosServiceAPI> {
public:
    ResponseFromVkOnErrorMessage() = default;
    ResponseFromVkOnErrorMessage(long handle, const DataArrayVector& data);
    ~ResponseFromVkOnErrorMessage() override = default;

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
        frame::serializeBase<ResponseFromVkOnErrorMessage, Message>(ar, "ResponseFromVkOnErrorMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// The request that the identifier names, made by the service client that the handle
// names, has timed out.
class ClientRequestTimeoutMessage
    : public foundation::msg_svc::exchange::ActorMessage<ClientRequestTimeoutMessage, RosServiceAPI> {
public:
    ClientRequestTimeoutMessage() = default;
    ClientRequestTimeoutMessage(long handle, long requestId, const DataArrayVector& data);
    ~ClientRequestTimeoutMessage() override = default;

    long handle() const noexcept { return handle_; }
    long requestId() const noexcept { return requestId_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "handle: " << handle_ << "requestId: " << requestId_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<ClientRequestTimeoutMessage, Message>(ar, "ClientRequestTimeoutMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        ar& boost::serialization::make_nvp("RequestId", requestId_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    long requestId_ = 0;
    DataArrayVector data_;
};

// Delete the service server that the handle names.
class DeleteSvcServerMessage
    : public foundation::msg_svc::exchange::ActorMessage<DeleteSvcServerMessage, RosServiceAPI> {
public:
    DeleteSvcServerMessage() = default;
    DeleteSvcServerMessage(long handle, const DataArrayVector& data);
    ~DeleteSvcServerMessage() override = default;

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
        frame::serializeBase<DeleteSvcServerMessage, Message>(ar, "DeleteSvcServerMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask whether the service server that the handle concerns is available, waiting at most
// the time-out.
class IfSvcServerAvailableMessage
    : public foundation::msg_svc::exchange::ActorMessage<IfSvcServerAvailableMessage, RosServiceAPI> {
public:
    IfSvcServerAvailableMessage() = default;
    IfSvcServerAvailableMessage(long handle, unsigned long timeout, const DataArrayVector& data);
    ~IfSvcServerAvailableMessage() override = default;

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
        frame::serializeBase<IfSvcServerAvailableMessage, Message>(ar, "IfSvcServerAvailableMessage", *this);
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

// Delete the service client that the handle names.
class DeleteSvcClientMessage
    : public foundation::msg_svc::exchange::ActorMessage<DeleteSvcClientMessage, RosServiceAPI> {
public:
    DeleteSvcClientMessage() = default;
    DeleteSvcClientMessage(long handle, const DataArrayVector& data);
    ~DeleteSvcClientMessage() override = default;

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
        frame::serializeBase<DeleteSvcClientMessage, Message>(ar, "DeleteSvcClientMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// The service server that the handle names has received a request: run the host callback
// named with the request's data. The callback's archive name is "CallBack" and its label
// "Callback: "; the handle's label is capitalised, unlike the requests'.
class SvcServerCallbackMessage
    : public foundation::msg_svc::exchange::ActorMessage<SvcServerCallbackMessage, RosReceiveServiceAPI> {
public:
    SvcServerCallbackMessage() = default;
    SvcServerCallbackMessage(const long& handle, const std::string& callback, const DataArrayVector& data);
    ~SvcServerCallbackMessage() override = default;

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
        frame::serializeBase<SvcServerCallbackMessage, Message>(ar, "SvcServerCallbackMessage", *this);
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

// The service client that the handle names has received a response: run the host
// callback named with the response's data. Laid out exactly as SvcServerCallbackMessage.
class SvcClientCallbackMessage
    : public foundation::msg_svc::exchange::ActorMessage<SvcClientCallbackMessage, RosReceiveServiceAPI> {
public:
    SvcClientCallbackMessage() = default;
    SvcClientCallbackMessage(const long& handle, const std::string& callback, const DataArrayVector& data);
    ~SvcClientCallbackMessage() override = default;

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
        frame::serializeBase<SvcClientCallbackMessage, Message>(ar, "SvcClientCallbackMessage", *this);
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

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreateSvcServerMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreateSvcClientMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::RequestFromVkForSvcServerMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::ResponseFromVkForSvcServerMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::ResponseFromVkOnErrorMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::ClientRequestTimeoutMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::DeleteSvcServerMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::IfSvcServerAvailableMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::DeleteSvcClientMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SvcServerCallbackMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SvcClientCallbackMessage)
