// Publisher messages.
#include "Catalog.hpp"

#include <rosipc/messages/PublisherMessages.hpp>

#include <cstdint>

namespace rosipc_test {

using namespace ros::interprocess::util;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::vector<CatalogRow> publisherRows()
{
    return {
        // Two settings arrays against three libraries, so the two vectors cannot trade places.
        messageRow("ros::interprocess::util::CreatePublisherMessage", "CreatePublisherMessage",
                   {field("NodeHandle", "-4294967297"), field("Path", "/pub <a&b>"), field("Topic", "chatter"),
                    field("ClassName", "std_msgs/String"), arrays("QOS", 2), arrays("DependentLibs", 3)},
                   "  node: -4294967297path: /pub <a&b>topic: chatterclass: std_msgs/String\n",
                   CreatePublisherMessage(-4294967297L, "/pub <a&b>", "chatter", "std_msgs/String",
                                          {createScalar<std::int32_t>(10), createCharArray("reliable")},
                                          {createCharArray("libstd_msgs.so"), createCharArray("librcl.so"),
                                           createScalar<std::uint64_t>(18446744073709551615UL)})),
        messageRow("ros::interprocess::util::PublishMessage", "PublishMessage",
                   {field("Handle", "9223372036854775807"), arrays("Data", 3)},
                   "  handle: 9223372036854775807\n",
                   PublishMessage(9223372036854775807L,
                                  {createCharArray("hello"), createArray<double>({2, 2}, {1.5, -2.5, 3.0, 0.0}),
                                   createScalar(true)})),
        // An empty vector travels as its count alone.
        messageRow("ros::interprocess::util::DeletePublisherMessage", "DeletePublisherMessage",
                   {field("Handle", "-1"), arrays("Data", 0)}, "  handle: -1\n",
                   DeletePublisherMessage(-1, {})),
    };
}

} // namespace rosipc_test
