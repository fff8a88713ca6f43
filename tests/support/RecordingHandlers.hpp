// Handlers of both interfaces that record which operation ran, for which object.
#pragma once

#include <rosipc/core/HandlerInterfaces.hpp>

#include <string>
#include <vector>

namespace rosipc_test {

struct Call {
    std::string operation;  // the class of the overload that ran
    const void* message;    // the object it was given
};

#define ROSIPC_TEST_RECORD(Class)                                                         \
    DeliveryResult onMessage(const ros::interprocess::util::Class& message) override     \
    {                                                                                     \
        calls.push_back({#Class, &message});                                              \
        return result;                                                                    \
    }

class RecordingService : public ros::interprocess::util::RosServiceAPI {
public:
    using DeliveryResult = ros::interprocess::util::DeliveryResult;
    ROSIPC_FOR_EACH_SERVICE_MESSAGE(ROSIPC_TEST_RECORD)
    std::vector<Call> calls;
    DeliveryResult result;
};

class RecordingReceiver : public ros::interprocess::util::RosReceiveServiceAPI {
public:
    using DeliveryResult = ros::interprocess::util::DeliveryResult;
    ROSIPC_FOR_EACH_CALLBACK_MESSAGE(ROSIPC_TEST_RECORD)
    std::vector<Call> calls;
    DeliveryResult result;
};

#undef ROSIPC_TEST_RECORD

} // namespace rosipc_test
