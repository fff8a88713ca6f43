// Parameter messages.
#include "Catalog.hpp"

#include <rosipc/messages/ParameterMessages.hpp>

namespace rosipc_test {

using namespace ros::interprocess::util;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::vector<CatalogRow> parameterRows()
{
    return {
        messageRow("ros::interprocess::util::GetParamMessage", "GetParamMessage",
                   {field("NodeHandle", "-1"), field("ParamName", "/robot/max_speed")},
                   "  node: -1param: /robot/max_speed\n", GetParamMessage(-1, "/robot/max_speed")),
        messageRow("ros::interprocess::util::SetParamMessage", "SetParamMessage",
                   {field("NodeHandle", "4294967297"), field("ParamName", "gains <p&i>"), arrays("Value", 3)},
                   "  node: 4294967297param: gains <p&i>\n",
                   SetParamMessage(4294967297L, "gains <p&i>",
                                   {createScalar(2.5), createCharArray("pid"),
                                    createArray<std::int32_t>({1, 3}, {-1, 0, 1})})),
        messageRow("ros::interprocess::util::GetParamNamesMessage", "GetParamNamesMessage",
                   {field("NodeHandle", "7")}, "  node: 7\n", GetParamNamesMessage(7)),
        messageRow("ros::interprocess::util::HasParamMessage", "HasParamMessage",
                   {field("NodeHandle", "-9223372036854775808"), field("ParamName", "")},
                   "  node: -9223372036854775808param: \n", HasParamMessage(-9223372036854775807L - 1, "")),
        messageRow("ros::interprocess::util::SearchParamMessage", "SearchParamMessage",
                   {field("NodeHandle", "9223372036854775807"), field("PartialName", "max_")},
                   "  node: 9223372036854775807partial name: max_\n",
                   SearchParamMessage(9223372036854775807L, "max_")),
        messageRow("ros::interprocess::util::DeleteParamMessage", "DeleteParamMessage",
                   {field("NodeHandle", "42"), field("ParamName", "~private \"param\"")},
                   "  node: 42param: ~private \"param\"\n", DeleteParamMessage(42, "~private \"param\"")),
    };
}

} // namespace rosipc_test
