// Action messages: what the catalog does not cover: the default state as printed, the
// callback's handle taken by reference, and delivery of every class to its own handler
// operation after a load through Message*.
#include "support/ArchiveKinds.hpp"
#include "support/RecordingHandlers.hpp"

#include <rosipc/core/ServerReplyMessage.hpp>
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
using foundation::msg_svc::exchange::ActorMessageAPI;
using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::string line(const Message& message, int indent = 0)
{
    std::ostringstream os;
    message.toString(os, indent);
    return os.str();
}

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

// One row per class: the class whose handler operation must run, that operation's place in
// its interface, and a sample to save and load.
enum class Bound { Service, Receive };

struct DeliveryCase {
    const char* operation;
    Bound api;
    std::size_t position;
    std::shared_ptr<const Message> sample;
};

#define ROSIPC_TEST_NAME(Class) #Class,
const std::vector<std::string> kServiceOperations{ROSIPC_FOR_EACH_SERVICE_MESSAGE(ROSIPC_TEST_NAME)};
const std::vector<std::string> kReceiveOperations{ROSIPC_FOR_EACH_CALLBACK_MESSAGE(ROSIPC_TEST_NAME)};
#undef ROSIPC_TEST_NAME

#define ROSIPC_TEST_CASE(Class, api, position, ...) \
    DeliveryCase { #Class, api, position, std::make_shared<const Class>(__VA_ARGS__) }

// The name-resolution request of the node family holds position 27, between the action
// requests; it is delivered by its own family's tests.
std::vector<DeliveryCase> deliveryCases()
{
    const std::vector<foundation::varlokdata::Array> data{createCharArray("goal")};
    return {
        ROSIPC_TEST_CASE(CreateActClientMessage, Bound::Service, 20, 1, "/a", "n", "C", "active", "feedback",
                         "result", "q", data),
        ROSIPC_TEST_CASE(WaitForActServerMessage, Bound::Service, 21, 2, 20UL, data),
        ROSIPC_TEST_CASE(SendGoalToActServerMessage, Bound::Service, 22, 3, data),
        ROSIPC_TEST_CASE(CancelGoalMessage, Bound::Service, 23, 4, data),
        ROSIPC_TEST_CASE(CancelAllGoalMessage, Bound::Service, 24, 5, data),
        ROSIPC_TEST_CASE(DeleteActClientMessage, Bound::Service, 25, 6, data),
        ROSIPC_TEST_CASE(CreateTestActServerMessage, Bound::Service, 26, 7, "/t", "n", "S"),
        ROSIPC_TEST_CASE(IsServerConnectedMessage, Bound::Service, 28, 8, data),
        ROSIPC_TEST_CASE(GetStateMessage, Bound::Service, 29, 9, data),
        ROSIPC_TEST_CASE(GetResultMessage, Bound::Service, 30, 10, data),
        ROSIPC_TEST_CASE(ActClientCallbackMessage, Bound::Receive, 4, 11, "onFeedback", data),
    };
}

#undef ROSIPC_TEST_CASE

template <class P>
class ActionDelivery : public ::testing::Test {};
TYPED_TEST_SUITE(ActionDelivery, AllArchivePairs, ArchivePairNames);

TYPED_TEST(ActionDelivery, EachLoadedClassRunsItsOwnOperationOnceWithItself)
{
    for (const DeliveryCase& c : deliveryCases()) {
        SCOPED_TRACE(c.operation);
        const std::unique_ptr<Message> loaded =
            loadMessage(saveMessage(*c.sample, TypeParam::kind), TypeParam::kind);
        ASSERT_NE(loaded, nullptr);

        // A class is bound to exactly one interface.
        auto* request = dynamic_cast<ActorMessageAPI<RosServiceAPI>*>(loaded.get());
        auto* callback = dynamic_cast<ActorMessageAPI<RosReceiveServiceAPI>*>(loaded.get());
        ASSERT_EQ(request != nullptr, c.api == Bound::Service);
        ASSERT_EQ(callback != nullptr, c.api == Bound::Receive);

        auto service = std::make_shared<RecordingService>();
        auto receiver = std::make_shared<RecordingReceiver>();
        const DeliveryResult answer = std::make_shared<ServerReplyMessage>(0, c.operation);
        service->result = answer;
        receiver->result = answer;
        const DeliveryResult result = request != nullptr
                                          ? request->deliver(std::shared_ptr<RosServiceAPI>(service))
                                          : callback->deliver(std::shared_ptr<RosReceiveServiceAPI>(receiver));
        const std::vector<Call>& calls = request != nullptr ? service->calls : receiver->calls;
        const std::vector<Call>& others = request != nullptr ? receiver->calls : service->calls;
        const std::vector<std::string>& order = request != nullptr ? kServiceOperations : kReceiveOperations;

        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(others.empty());
        EXPECT_EQ(calls[0].operation, c.operation);
        ASSERT_LE(c.position, order.size());
        EXPECT_EQ(calls[0].operation, order[c.position - 1]) << "handler operation " << c.position;
        EXPECT_EQ(calls[0].message, dynamic_cast<const void*>(loaded.get()));
        EXPECT_EQ(result.get(), answer.get());
    }
}

} // namespace
} // namespace rosipc_test
