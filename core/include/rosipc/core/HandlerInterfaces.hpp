// The handler interfaces: RosServiceAPI, implemented by the ROS process, receives the
// requests; RosReceiveServiceAPI, implemented by the host, receives the callbacks. The
// library calls them and holds no implementation. Nothing virtual stands ahead of the
// handler operations but the destructor, so operation k sits at virtual slot k + 1.
#pragma once

#include <rosipc/core/MessageList.hpp>

#include <foundation/msg_svc/exchange/Message.hpp>

namespace ros {
namespace interprocess {
namespace util {

using foundation::msg_svc::exchange::DeliveryResult;

#define ROSIPC_FORWARD_DECLARE(Class) class Class;
ROSIPC_FOR_EACH_SERVICE_MESSAGE(ROSIPC_FORWARD_DECLARE)
ROSIPC_FOR_EACH_CALLBACK_MESSAGE(ROSIPC_FORWARD_DECLARE)
#undef ROSIPC_FORWARD_DECLARE

#define ROSIPC_HANDLER_OPERATION(Class) virtual DeliveryResult onMessage(const Class& message) = 0;

class RosServiceAPI {
public:
    virtual ~RosServiceAPI() = default;
    ROSIPC_FOR_EACH_SERVICE_MESSAGE(ROSIPC_HANDLER_OPERATION)
};

class RosReceiveServiceAPI {
public:
    virtual ~RosReceiveServiceAPI() = default;
    ROSIPC_FOR_EACH_CALLBACK_MESSAGE(ROSIPC_HANDLER_OPERATION)
};

#undef ROSIPC_HANDLER_OPERATION

} // namespace util
} // namespace interprocess
} // namespace ros
