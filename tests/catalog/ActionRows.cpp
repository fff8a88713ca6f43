// Action messages.
#include "Catalog.hpp"

#include <rosipc/messages/ActionMessages.hpp>

#include <cstdint>

namespace rosipc_test {

using namespace ros::interprocess::util;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

// Each row states its sample twice: as expected text (the field list and the diagnostic line) and
// as the constructor arguments at its end. Nothing derives one from the other, so a changed
// argument needs the same change in the field list and, where the value is printed, in the line.
// The number given to arrays() must equal the number of arrays passed, as in DependentLibs, 2 with
// two createCharArray calls. Fields stand in archive order, which may differ from the order of the
// line. Returning a braced list copies the rows; the copies share one sample, because messageRow
// keeps it behind a shared_ptr.
std::vector<CatalogRow> actionRows()
{
    // Several handles need more than 32 bits: cut to 32, 4294967297 (2^32 + 1) would become 1, and
    // -4294967296 and 12884901888 (3 * 2^32) would become 0. The smallest 64-bit value is written
    // as -9223372036854775807L - 1 because 9223372036854775808 does not fit a signed 64-bit
    // literal before the minus applies. A timeout of 18446744073709551615 would print as -1 if
    // treated as signed. The lines are exact: two leading spaces, no separator between a value and
    // the next label (7path:), a capital Handle only in the callback row, and no mention of the
    // data arrays. An empty ActName still prints its label.
    return {
        // The queue name prints fifth, behind a label without a colon, although it is the
        // last string to travel.
        messageRow("ros::interprocess::util::CreateActClientMessage", "CreateActClientMessage",
                   {field("NodeHandle", "7"), field("ActPath", "/fibonacci"), field("ActName", "fib & <co>"),
                    field("ActClientClassName", "action_tutorials/FibonacciAction"),
                    field("OnGoalActiveCB", "onActive"), field("OnFeedbackReceivedCB", "onFeedback"),
                    field("OnResultReceivedCB", "onResult"), field("QueueName", "goals"),
                    arrays("DependentLibs", 2)},
                   "  node: 7path: /fibonacciname: fib & <co>class: action_tutorials/FibonacciAction"
                   "queuegoalsongoal: onActiveonfeedback: onFeedbackonresult: onResult\n",
                   CreateActClientMessage(7, "/fibonacci", "fib & <co>", "action_tutorials/FibonacciAction",
                                          "onActive", "onFeedback", "onResult", "goals",
                                          {createCharArray("action_tutorials"), createCharArray("actionlib")})),
        messageRow("ros::interprocess::util::WaitForActServerMessage", "WaitForActServerMessage",
                   {field("Handle", "-1"), field("Timeout", "18446744073709551615"), arrays("Data", 1)},
                   "  handle: -1timeout: 18446744073709551615\n",
                   WaitForActServerMessage(-1, 18446744073709551615UL, {createScalar(1.5)})),
        messageRow("ros::interprocess::util::SendGoalToActServerMessage", "SendGoalToActServerMessage",
                   {field("Handle", "4294967297"), arrays("Data", 3)}, "  handle: 4294967297\n",
                   SendGoalToActServerMessage(4294967297L, {createScalar<std::int32_t>(10), createCharArray("order"),
                                                            createArray<std::uint8_t>({1, 3}, {1, 2, 3})})),
        messageRow("ros::interprocess::util::CancelGoalMessage", "CancelGoalMessage",
                   {field("Handle", "31"), arrays("Data", 1)}, "  handle: 31\n",
                   CancelGoalMessage(31, {createCharArray("goal-1")})),
        messageRow("ros::interprocess::util::CancelAllGoalMessage", "CancelAllGoalMessage",
                   {field("Handle", "32"), arrays("Data", 0)}, "  handle: 32\n", CancelAllGoalMessage(32, {})),
        messageRow("ros::interprocess::util::IsServerConnectedMessage", "IsServerConnectedMessage",
                   {field("Handle", "-9223372036854775808"), arrays("Data", 2)}, "  handle: -9223372036854775808\n",
                   IsServerConnectedMessage(-9223372036854775807L - 1, {createScalar(false), createScalar(0.0)})),
        messageRow("ros::interprocess::util::GetStateMessage", "GetStateMessage",
                   {field("Handle", "9223372036854775807"), arrays("Data", 1)}, "  handle: 9223372036854775807\n",
                   GetStateMessage(9223372036854775807L, {createScalar<std::int16_t>(-300)})),
        messageRow("ros::interprocess::util::GetResultMessage", "GetResultMessage",
                   {field("Handle", "33"), arrays("Data", 2)}, "  handle: 33\n",
                   GetResultMessage(33, {createCharArray("sequence"), createScalar<std::uint32_t>(4000000000U)})),
        messageRow("ros::interprocess::util::DeleteActClientMessage", "DeleteActClientMessage",
                   {field("Handle", "34"), arrays("Data", 1)}, "  handle: 34\n",
                   DeleteActClientMessage(34, {createScalar<std::int64_t>(-34)})),
        messageRow("ros::interprocess::util::ActClientCallbackMessage", "ActClientCallbackMessage",
                   {field("Handle", "-4294967296"), field("CallBack", "onFeedback <goal 1>"), arrays("Data", 3)},
                   "  Handle: -4294967296Callback: onFeedback <goal 1>\n",
                   ActClientCallbackMessage(-4294967296L, "onFeedback <goal 1>",
                                            {createCharArray("feedback"), createScalar(0.75),
                                             createArray<std::int32_t>({1, 2}, {1, 1})})),
        // No data arrays: the archive ends with the class name.
        messageRow("ros::interprocess::util::CreateTestActServerMessage", "CreateTestActServerMessage",
                   {field("NodeHandle", "12884901888"), field("ActPath", "/test/act"), field("ActName", ""),
                    field("ActServerClassName", "test_msgs/Fib")},
                   "  node: 12884901888path: /test/actname: class: test_msgs/Fib\n",
                   CreateTestActServerMessage(12884901888L, "/test/act", "", "test_msgs/Fib")),
    };
}

} // namespace rosipc_test
