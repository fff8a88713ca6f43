// Action messages: what the catalog does not cover: the default state as printed and the
// callback's handle taken by reference.
#include "support/ArchiveKinds.hpp"
#include "support/MessageTesting.hpp"

#include <rosipc/messages/ActionMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rosipc_test {
namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::Message;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

struct LineCase {
    const char* what;
    std::shared_ptr<const Message> message;
    std::string line;
};

TEST(ActionMessages, DefaultConstructedMessagesPrintZerosAndEmptyTexts)
{
    const LineCase cases[] = {
        {"CreateActClientMessage", std::make_shared<CreateActClientMessage>(),
         "  node: 0path: name: class: queueongoal: onfeedback: onresult: \n"},
        {"WaitForActServerMessage", std::make_shared<WaitForActServerMessage>(), "  handle: 0timeout: 0\n"},
        {"SendGoalToActServerMessage", std::make_shared<SendGoalToActServerMessage>(), "  handle: 0\n"},
        {"CancelGoalMessage", std::make_shared<CancelGoalMessage>(), "  handle: 0\n"},
        {"CancelAllGoalMessage", std::make_shared<CancelAllGoalMessage>(), "  handle: 0\n"},
        {"IsServerConnectedMessage", std::make_shared<IsServerConnectedMessage>(), "  handle: 0\n"},
        {"GetStateMessage", std::make_shared<GetStateMessage>(), "  handle: 0\n"},
        {"GetResultMessage", std::make_shared<GetResultMessage>(), "  handle: 0\n"},
        {"DeleteActClientMessage", std::make_shared<DeleteActClientMessage>(), "  handle: 0\n"},
        {"ActClientCallbackMessage", std::make_shared<ActClientCallbackMessage>(), "  Handle: 0Callback: \n"},
        {"CreateTestActServerMessage", std::make_shared<CreateTestActServerMessage>(),
         "  node: 0path: name: class: \n"},
    };
    for (const LineCase& c : cases) EXPECT_EQ(line(*c.message), c.line) << c.what;

    // The vectors start empty too; a message Boost creates for a load holds only what it reads.
    EXPECT_TRUE(CreateActClientMessage().dependentLibs().empty());
    EXPECT_TRUE(WaitForActServerMessage().data().empty());
    EXPECT_TRUE(ActClientCallbackMessage().data().empty());
}

TEST(ActionMessages, CallbackKeepsTheHandleTheVariableHadAtConstruction)
{
    long handle = 77;
    const ActClientCallbackMessage callback(handle, "onResult", {createScalar(1.0)});
    handle = -1;
    EXPECT_EQ(callback.handle(), 77);
    EXPECT_EQ(line(callback), "  Handle: 77Callback: onResult\n");
}

} // namespace
} // namespace rosipc_test
