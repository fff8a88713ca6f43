// Transform-tree messages.
#include "Catalog.hpp"

#include <rosipc/messages/TransformMessages.hpp>

namespace rosipc_test {

using namespace ros::interprocess::util;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::vector<CatalogRow> transformRows()
{
    return {
        messageRow("ros::interprocess::util::CreateTfTreeMessage", "CreateTfTreeMessage",
                   {field("Handle", "-7"), arrays("Data", 1)}, "  handle: -7\n",
                   CreateTfTreeMessage(-7, {createScalar(10.0)})),
        messageRow("ros::interprocess::util::DeleteTfTreeMessage", "DeleteTfTreeMessage",
                   {field("Handle", "4294967296"), arrays("Data", 0)}, "  handle: 4294967296\n",
                   DeleteTfTreeMessage(4294967296L, {})),
        messageRow("ros::interprocess::util::LookupTransformMessage", "LookupTransformMessage",
                   {field("Handle", "-2"), field("TargetFrame", "base link"),
                    field("SourceFrame", "<camera & \"optical\">"), field("TimeSec", "4294967295"),
                    field("TimeNsec", "999999999"), field("TimeoutSec", "5"), field("TimeoutNsec", "1000000000"),
                    arrays("Data", 3)},
                   "  Handle: -2Target Frame: base linkSource Frame:  <camera & \"optical\">"
                   "TargetTime sec: 4294967295TargetTime nsec: 999999999TimeOut sec: 5"
                   "TimeOut nsec: 1000000000\n",
                   LookupTransformMessage(-2, "base link", "<camera & \"optical\">", 4294967295u, 999999999u, 5u,
                                          1000000000u,
                                          {createCharArray("tf"), createScalar(1), createScalar(2.0)})),
        messageRow("ros::interprocess::util::SendTransformMessage", "SendTransformMessage",
                   {field("Handle", "12"), arrays("Data", 2)}, "  handle: 12\n",
                   SendTransformMessage(12, {createArray<double>({1, 7}, {0.5, 0, 0, 0, 0, 0, 1}),
                                             createCharArray("map")})),
        messageRow("ros::interprocess::util::GetFramesMessage", "GetFramesMessage",
                   {field("Handle", "5"), arrays("Data", 1)},
                   "  Availabel Frames are given as output, Handle :5\n",
                   GetFramesMessage(5, {createCharArray("")})),
        messageRow("ros::interprocess::util::GetBufferTimeMessage", "GetBufferTimeMessage",
                   {field("Handle", "-9223372036854775808"), arrays("Data", 2)},
                   "  Gives buffer cache time as output, Handle: -9223372036854775808\n",
                   GetBufferTimeMessage(-9223372036854775807L - 1, {createScalar(3), createScalar(4)})),
        messageRow("ros::interprocess::util::SetBufferTimeMessage", "SetBufferTimeMessage",
                   {field("Handle", "-3"), field("Handle", "4294967295"), field("Handle", "123456789"),
                    arrays("Data", 2)},
                   "  Gives buffer cache time as output, Handle: -3 TimeSec: 4294967295 TimeNsec: 123456789\n",
                   SetBufferTimeMessage(-3, 4294967295u, 123456789u, {createScalar(1.5), createCharArray("s")})),
        messageRow("ros::interprocess::util::CanTransformMessage", "CanTransformMessage",
                   {field("Handle", "8"), field("TargetFrame", ""), field("SourceFrame", "odom"),
                    field("TimeSec", "1700000000"), field("TimeNsec", "2"), field("TimeoutSec", "0"),
                    field("TimeoutNsec", "4294967295"), arrays("Data", 4)},
                   "  Handle: 8Target Frame: Source Frame:  odomTargetTime sec: 1700000000"
                   "TargetTime nsec: 2TimeOut sec: 0TimeOut nsec: 4294967295\n",
                   CanTransformMessage(8, "", "odom", 1700000000u, 2u, 0u, 4294967295u,
                                       {createScalar(1), createScalar(2), createScalar(3), createScalar(4)})),
        messageRow("ros::interprocess::util::LastUpdateMessage", "LastUpdateMessage",
                   {field("Handle", "9223372036854775807"), arrays("Data", 1)},
                   "  Gives the latest update time of the tfTree, Handle: 9223372036854775807\n",
                   LastUpdateMessage(9223372036854775807L, {createArray<std::uint8_t>({2, 1}, {9, 8})})),
    };
}

} // namespace rosipc_test
