// Subscriber messages.
#include "Catalog.hpp"

#include <rosipc/messages/SubscriberMessages.hpp>

#include <cstdint>

namespace rosipc_test {

using namespace ros::interprocess::util;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::vector<CatalogRow> subscriberRows()
{
    return {
        // An empty path runs its label straight into the next one; the flag is archived but
        // not printed.
        messageRow("ros::interprocess::util::CreateSubscriberMessage", "CreateSubscriber",
                   {field("NodeHandle", "8589934593"), field("Path", ""), field("Topic", "/scan"),
                    field("ClassName", "sensor_msgs/LaserScan"), field("Callback", "onScan&<>"),
                    arrays("QoS", 1), arrays("DependentLibs", 2), field("IncPubGid", "1")},
                   "  node: 8589934593path: topic: /scanclass: sensor_msgs/LaserScancall: onScan&<>\n",
                   CreateSubscriberMessage(8589934593L, "", "/scan", "sensor_msgs/LaserScan", "onScan&<>",
                                           {createScalar<std::int32_t>(5)},
                                           {createCharArray("libsensor_msgs.so"), createCharArray("librcl.so")},
                                           true)),
        messageRow("ros::interprocess::util::SubscribeMessage", "SubscribeMessage",
                   {field("Handle", "-9223372036854775808"), field("CallBack", "cb_1"), arrays("Data", 2)},
                   "  Handle: -9223372036854775808Callback: cb_1\n",
                   SubscribeMessage(-9223372036854775807L - 1, "cb_1",
                                    {createArray<float>({1, 3}, {0.25f, 0.5f, 0.75f}), createCharArray("frame")})),
        messageRow("ros::interprocess::util::StartStopSubscribeMessage", "StartStopSubscribeMessage",
                   {field("Handle", "4294967296"), field("Command", "-2147483648"), field("Queue", "q </x>")},
                   "  Handle: 4294967296Command: -2147483648Queue: q </x>\n",
                   StartStopSubscribeMessage(4294967296L, -2147483647 - 1, "q </x>")),
        messageRow("ros::interprocess::util::DeleteSubscriberMessage", "DeleteSubscriberMessage",
                   {field("Handle", "-42"), arrays("Data", 3)}, "  handle: -42\n",
                   DeleteSubscriberMessage(-42, {createScalar<std::int8_t>(-1), createScalar<std::uint16_t>(65535),
                                                 createCharArray("")})),
    };
}

} // namespace rosipc_test
