// Node messages and the reply.
#include "Catalog.hpp"

#include <rosipc/core/ServerReplyMessage.hpp>
#include <rosipc/messages/NodeMessages.hpp>

namespace rosipc_test {

using namespace ros::interprocess::util;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::vector<CatalogRow> nodeRows()
{
    return {
        messageRow("ros::interprocess::util::CreateNodeMessage", "CreateNodeMessage",
                   {field("Name", "talker"), field("NameSpace", "/demo"), field("Mode", "-3"),
                    field("LogLevel", "2147483647"), field("LogPath", "/tmp/ros log")},
                   "  name: talkernamespace: /demomode: -3log: 2147483647logpath: /tmp/ros log\n",
                   CreateNodeMessage("talker", "/demo", -3, 2147483647, "/tmp/ros log")),
        messageRow("ros::interprocess::util::NodeInfoMessage", "NodeInfoMessage",
                   {field("Handle", "-9223372036854775808"), arrays("Data", 2)},
                   "  handle: -9223372036854775808\n",
                   NodeInfoMessage(-9223372036854775807L - 1, {createScalar(1.0), createCharArray("i")})),
        messageRow("ros::interprocess::util::GetCurrentTimeMessage", "GetCurrentTimeMessage",
                   {field("Handle", "4294967296"), field("WallClockTime", "1")},
                   "  handle: 4294967296wallClockTime: 1\n", GetCurrentTimeMessage(4294967296L, true)),
        messageRow("ros::interprocess::util::NodeIntrospectionMessage", "NodeIntrospectionMessage",
                   {field("Handle", "9223372036854775807"), arrays("Data", 1)},
                   "  handle: 9223372036854775807\n",
                   NodeIntrospectionMessage(9223372036854775807L, {createArray<std::uint8_t>({1, 2}, {7, 8})})),
        messageRow("ros::interprocess::util::ResolveNameMessage", "ResolveNameMessage",
                   {field("Name", "~/chatter <a&b>"), arrays("Data", 3)},
                   "  Received Node name: ~/chatter <a&b>\n",
                   ResolveNameMessage("~/chatter <a&b>", {createScalar(1), createScalar(2), createScalar(3)})),
    };
}

std::vector<CatalogRow> replyRows()
{
    return {
        replyRow("ros::interprocess::util::ServerReplyMessage", "ServerReply",
                 {field("ReturnCode", "-2147483648"), field("ErrorInfo", "no such node"), arrays("Data", 2)},
                 "Ret: -2147483648ErrorInfo: no such nodeDataLen: 2\n",
                 ServerReplyMessage(-2147483647 - 1, "no such node", {createScalar(0.5), createCharArray("x")})),
    };
}

} // namespace rosipc_test
