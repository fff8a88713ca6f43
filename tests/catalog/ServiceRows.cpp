// Service messages.
#include "Catalog.hpp"

#include <rosipc/messages/ServiceMessages.hpp>

#include <cstdint>

namespace rosipc_test {

using namespace ros::interprocess::util;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::vector<CatalogRow> serviceRows()
{
    return {
        // The queue name prints fifth, behind a label without a colon, although it travels
        // after the callback and the quality-of-service arrays.
        messageRow("ros::interprocess::util::CreateSvcServerMessage", "CreateSvcServerMessage",
                   {field("NodeHandle", "-42"), field("SvcPath", "/add_two_ints"),
                    field("SvcName", "add <two> & ints"), field("SvcServerClassName", "example_interfaces/AddTwoInts"),
                    field("SvcServerCallbackFunction", "onAddRequest"), arrays("QoS", 1),
                    field("QueueName", "q1"), arrays("DependentLibs", 3)},
                   "  node: -42path: /add_two_intsname: add <two> & intsclass: example_interfaces/AddTwoInts"
                   "queueq1call: onAddRequest\n",
                   CreateSvcServerMessage(-42, "/add_two_ints", "add <two> & ints", "example_interfaces/AddTwoInts",
                                          "onAddRequest", {createCharArray("reliable")}, "q1",
                                          {createCharArray("libA"), createCharArray("libB"), createScalar(3.0)})),
        // Empty path and queue: their labels run straight into the next ones.
        messageRow("ros::interprocess::util::CreateSvcClientMessage", "CreateSvcClientMessage",
                   {field("NodeHandle", "4294967296"), field("SvcPath", ""), field("SvcName", "sum"),
                    field("SvcClientClassName", "pkg/Sum"), field("SvcClientCallbackFunction", "onSumResponse"),
                    arrays("QoS", 2), field("QueueName", ""), arrays("DependentLibs", 0)},
                   "  node: 4294967296path: name: sumclass: pkg/Sumqueuecall: onSumResponse\n",
                   CreateSvcClientMessage(4294967296L, "", "sum", "pkg/Sum", "onSumResponse",
                                          {createScalar<std::int32_t>(10), createCharArray("best_effort")}, "", {})),
        messageRow("ros::interprocess::util::RequestFromVkForSvcServerMessage", "RequestFromVkForSvcServerMessage",
                   {field("Handle", "-1"), arrays("Data", 1)}, "  handle: -1\n",
                   RequestFromVkForSvcServerMessage(-1, {createArray<std::int64_t>({1, 2}, {2, 3})})),
        messageRow("ros::interprocess::util::ResponseFromVkForSvcServerMessage", "ResponseFromVkForSvcServerMessage",
                   {field("Handle", "9223372036854775807"), arrays("Data", 2)}, "  handle: 9223372036854775807\n",
                   ResponseFromVkForSvcServerMessage(9223372036854775807L,
                                                     {createScalar<std::int64_t>(5), createCharArray("sum")})),
        messageRow("ros::interprocess::util::ResponseFromVkOnErrorMessage", "ResponseFromVkOnErrorMessage",
                   {field("Handle", "17"), arrays("Data", 1)}, "  handle: 17\n",
                   ResponseFromVkOnErrorMessage(17, {createCharArray("no answer")})),
        messageRow("ros::interprocess::util::ClientRequestTimeoutMessage", "ClientRequestTimeoutMessage",
                   {field("Handle", "5000000000"), field("RequestId", "-9223372036854775808"), arrays("Data", 1)},
                   "  handle: 5000000000requestId: -9223372036854775808\n",
                   ClientRequestTimeoutMessage(5000000000L, -9223372036854775807L - 1, {createScalar(true)})),
        messageRow("ros::interprocess::util::DeleteSvcServerMessage", "DeleteSvcServerMessage",
                   {field("Handle", "21"), arrays("Data", 0)}, "  handle: 21\n", DeleteSvcServerMessage(21, {})),
        messageRow("ros::interprocess::util::IfSvcServerAvailableMessage", "IfSvcServerAvailableMessage",
                   {field("Handle", "-7"), field("Timeout", "18446744073709551615"), arrays("Data", 2)},
                   "  handle: -7timeout: 18446744073709551615\n",
                   IfSvcServerAvailableMessage(-7, 18446744073709551615UL,
                                               {createScalar<std::uint64_t>(1), createScalar(2.5F)})),
        messageRow("ros::interprocess::util::DeleteSvcClientMessage", "DeleteSvcClientMessage",
                   {field("Handle", "22"), arrays("Data", 3)}, "  handle: 22\n",
                   DeleteSvcClientMessage(22, {createScalar<std::int8_t>(-1), createScalar<std::uint16_t>(2),
                                               createCharArray("")})),
        messageRow("ros::interprocess::util::SvcServerCallbackMessage", "SvcServerCallbackMessage",
                   {field("Handle", "8589934593"), field("CallBack", "cb<srv> & \"x\""), arrays("Data", 2)},
                   "  Handle: 8589934593Callback: cb<srv> & \"x\"\n",
                   SvcServerCallbackMessage(8589934593L, "cb<srv> & \"x\"",
                                            {createCharArray("request"), createScalar<std::int32_t>(-2)})),
        messageRow("ros::interprocess::util::SvcClientCallbackMessage", "SvcClientCallbackMessage",
                   {field("Handle", "-3"), field("CallBack", ""), arrays("Data", 1)}, "  Handle: -3Callback: \n",
                   SvcClientCallbackMessage(-3, "", {createArray<double>({2, 1}, {0.25, -0.5})})),
    };
}

} // namespace rosipc_test
