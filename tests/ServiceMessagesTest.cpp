// Service messages: what the catalog does not cover: the default state as printed, lines
// whose values run into the next label, the callbacks' handle taken by reference, and
// delivery of every class to its own handler operation after a load through Message*.
#include "support/ArchiveKinds.hpp"
#include "support/RecordingHandlers.hpp"

#include <rosipc/core/ServerReplyMessage.hpp>
#include <rosipc/messages/ServiceMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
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

TEST(ServiceMessages, DefaultConstructedMessagesPrintZerosAndEmptyTexts)
{
    const LineCase cases[] = {
        {"CreateSvcServerMessage", std::make_shared<CreateSvcServerMessage>(),
         "  node: 0path: name: class: queuecall: \n"},
        {"CreateSvcClientMessage", std::make_shared<CreateSvcClientMessage>(),
         "  node: 0path: name: class: queuecall: \n"},
        {"RequestFromVkForSvcServerMessage", std::make_shared<RequestFromVkForSvcServerMessage>(),
         "  handle: 0\n"},
        {"ResponseFromVkForSvcServerMessage", std::make_shared<ResponseFromVkForSvcServerMessage>(),
         "  handle: 0\n"},
        {"ResponseFromVkOnErrorMessage", std::make_shared<ResponseFromVkOnErrorMessage>(), "  handle: 0\n"},
        {"ClientRequestTimeoutMessage", std::make_shared<ClientRequestTimeoutMessage>(),
         "  handle: 0requestId: 0\n"},
        {"DeleteSvcServerMessage", std::make_shared<DeleteSvcServerMessage>(), "  handle: 0\n"},
        {"IfSvcServerAvailableMessage", std::make_shared<IfSvcServerAvailableMessage>(),
         "  handle: 0timeout: 0\n"},
        {"DeleteSvcClientMessage", std::make_shared<DeleteSvcClientMessage>(), "  handle: 0\n"},
        {"SvcServerCallbackMessage", std::make_shared<SvcServerCallbackMessage>(), "  Handle: 0Callback: \n"},
        {"SvcClientCallbackMessage", std::make_shared<SvcClientCallbackMessage>(), "  Handle: 0Callback: \n"},
    };
    for (const LineCase& c : cases) EXPECT_EQ(line(*c.message), c.line) << c.what;

    // The vectors start empty too; a message Boost creates for a load holds only what it reads.
    const CreateSvcServerMessage server;
    EXPECT_TRUE(server.qos().empty());
    EXPECT_TRUE(server.dependentLibs().empty());
    EXPECT_TRUE(ClientRequestTimeoutMessage().data().empty());
    EXPECT_TRUE(SvcClientCallbackMessage().data().empty());
}

TEST(ServiceMessages, ValuesRunStraightIntoTheNextLabel)
{
    const CreateSvcServerMessage emptyQueue(1, "/a", "b", "C", "cb", {}, "", {});
    EXPECT_EQ(line(emptyQueue), "  node: 1path: /aname: bclass: Cqueuecall: cb\n");
    const CreateSvcServerMessage emptyPathAndName(2, "", "", "C", "cb", {createScalar(1.0)}, "q", {});
    EXPECT_EQ(line(emptyPathAndName, 1), "   node: 2path: name: class: Cqueueqcall: cb\n");
}

TEST(ServiceMessages, HandleAndDataClassesPrintTheHandleWhateverTheirData)
{
    const std::vector<foundation::varlokdata::Array> some{createScalar(1.0), createCharArray("x")};
    const std::vector<foundation::varlokdata::Array> none;
    const std::shared_ptr<const Message> messages[] = {
        std::make_shared<RequestFromVkForSvcServerMessage>(-5, some),
        std::make_shared<ResponseFromVkForSvcServerMessage>(-5, none),
        std::make_shared<ResponseFromVkOnErrorMessage>(-5, some),
        std::make_shared<DeleteSvcServerMessage>(-5, none),
        std::make_shared<DeleteSvcClientMessage>(-5, some),
    };
    for (const auto& m : messages) EXPECT_EQ(line(*m), "  handle: -5\n") << typeid(*m).name();
}

TEST(ServiceMessages, CallbacksKeepTheHandleTheVariableHadAtConstruction)
{
    long handle = 41;
    const SvcServerCallbackMessage server(handle, "onRequest", {});
    const SvcClientCallbackMessage client(handle, "onResponse", {});
    handle = -1;
    EXPECT_EQ(server.handle(), 41);
    EXPECT_EQ(client.handle(), 41);
    EXPECT_EQ(line(client), "  Handle: 41Callback: onResponse\n");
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

std::vector<DeliveryCase> deliveryCases()
{
    const std::vector<foundation::varlokdata::Array> data{createCharArray("payload")};
    return {
        ROSIPC_TEST_CASE(CreateSvcServerMessage, Bound::Service, 11, 1, "/p", "n", "S", "cb", data, "q", data),
        ROSIPC_TEST_CASE(CreateSvcClientMessage, Bound::Service, 12, 2, "/p", "n", "C", "cb", data, "q", data),
        ROSIPC_TEST_CASE(RequestFromVkForSvcServerMessage, Bound::Service, 13, 3, data),
        ROSIPC_TEST_CASE(ResponseFromVkForSvcServerMessage, Bound::Service, 14, 4, data),
        ROSIPC_TEST_CASE(ResponseFromVkOnErrorMessage, Bound::Service, 15, 5, data),
        ROSIPC_TEST_CASE(ClientRequestTimeoutMessage, Bound::Service, 16, 6, 60, data),
        ROSIPC_TEST_CASE(DeleteSvcServerMessage, Bound::Service, 17, 7, data),
        ROSIPC_TEST_CASE(IfSvcServerAvailableMessage, Bound::Service, 18, 8, 80UL, data),
        ROSIPC_TEST_CASE(DeleteSvcClientMessage, Bound::Service, 19, 9, data),
        ROSIPC_TEST_CASE(SvcServerCallbackMessage, Bound::Receive, 2, 10, "onRequest", data),
        ROSIPC_TEST_CASE(SvcClientCallbackMessage, Bound::Receive, 3, 11, "onResponse", data),
    };
}

#undef ROSIPC_TEST_CASE

template <class P>
class ServiceDelivery : public ::testing::Test {};
TYPED_TEST_SUITE(ServiceDelivery, AllArchivePairs, ArchivePairNames);

TYPED_TEST(ServiceDelivery, EachLoadedClassRunsItsOwnOperationOnceWithItself)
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
