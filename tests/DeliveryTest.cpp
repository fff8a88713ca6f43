// Delivery by double dispatch: the message picks its handler operation.
#include "support/ArchiveKinds.hpp"
#include "support/ProbeMessages.hpp"

#include <rosipc/core/HandlerInterfaces.hpp>
#include <rosipc/core/ServerReplyMessage.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace rosipc_test {
namespace {

using foundation::msg_svc::exchange::ActorMessageAPI;
using foundation::msg_svc::exchange::Actor;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::Reply;
using foundation::msg_svc::exchange::Routing;

struct HandlerFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RecordingHandler : public ProbeApi {
public:
    DeliveryResult onMessage(const ProbeMessage& message) override
    {
        ++probeCalls;
        lastProbe = &message;
        if (fail) throw HandlerFailure("handler refused");
        return result;
    }
    DeliveryResult onMessage(const OtherProbeMessage& message) override
    {
        ++otherCalls;
        lastOther = &message;
        return result;
    }

    int probeCalls = 0;
    int otherCalls = 0;
    const ProbeMessage* lastProbe = nullptr;
    const OtherProbeMessage* lastOther = nullptr;
    DeliveryResult result;
    bool fail = false;
};

bool bothWordsZero(const DeliveryResult& result)
{
    const unsigned char zero[sizeof(DeliveryResult)] = {};
    return std::memcmp(&result, zero, sizeof result) == 0;
}

TEST(Delivery, RunsTheOperationOfTheMessageClassOnceWithTheMessageItself)
{
    auto handler = std::make_shared<RecordingHandler>();
    ProbeMessage probe(4, "n", {});
    OtherProbeMessage other;

    probe.deliver(std::shared_ptr<ProbeApi>(handler));
    EXPECT_EQ(handler->probeCalls, 1);
    EXPECT_EQ(handler->otherCalls, 0);
    EXPECT_EQ(handler->lastProbe, &probe);

    Actor<ProbeApi> actor(handler);
    actor.receive(other);
    EXPECT_EQ(handler->probeCalls, 1);
    EXPECT_EQ(handler->otherCalls, 1);
    EXPECT_EQ(handler->lastOther, &other);
}

TEST(Delivery, ReturnsTheHandlersResultUnchanged)
{
    auto handler = std::make_shared<RecordingHandler>();
    const std::shared_ptr<ProbeApi> holder = handler;
    ProbeMessage probe;

    EXPECT_TRUE(bothWordsZero(probe.deliver(holder)));

    handler->result = std::make_shared<ros::interprocess::util::ServerReplyMessage>(1, "answer");
    const long before = handler->result.use_count();
    const DeliveryResult result = probe.deliver(holder);
    EXPECT_EQ(result.get(), handler->result.get());
    EXPECT_EQ(result.use_count(), before + 1);
}

TEST(Delivery, LetsTheHandlersExceptionPass)
{
    auto handler = std::make_shared<RecordingHandler>();
    handler->fail = true;
    ProbeMessage probe;
    EXPECT_THROW(probe.deliver(std::shared_ptr<ProbeApi>(handler)), HandlerFailure);
    EXPECT_EQ(handler->probeCalls, 1);
}

TEST(Delivery, WithARoutingRecordReturnsTheEmptyResultAndRunsNoHandler)
{
    ProbeMessage probe(1, "x", {});
    OtherProbeMessage other;
    Routing routing("host", "ros");
    Message& asMessage = probe;
    EXPECT_TRUE(bothWordsZero(asMessage.deliver(routing)));
    EXPECT_TRUE(bothWordsZero(other.deliver(routing)));
    EXPECT_EQ(probe.handle, 1);
    EXPECT_EQ(probe.name, "x");
}

template <class P>
class DeliveryAfterLoad : public ::testing::Test {};
TYPED_TEST_SUITE(DeliveryAfterLoad, AllArchivePairs, ArchivePairNames);

TYPED_TEST(DeliveryAfterLoad, ReachesTheLoadedObjectThroughItsBasePointer)
{
    using foundation::msg_svc::exchange::loadMessage;
    using foundation::msg_svc::exchange::saveMessage;
    const ProbeMessage sent(9, "loaded", {});
    std::unique_ptr<Message> loaded = loadMessage(saveMessage(sent, TypeParam::kind), TypeParam::kind);
    ASSERT_NE(loaded, nullptr);

    auto handler = std::make_shared<RecordingHandler>();
    auto& receiver = dynamic_cast<ActorMessageAPI<ProbeApi>&>(*loaded);
    receiver.deliver(std::shared_ptr<ProbeApi>(handler));
    EXPECT_EQ(handler->probeCalls, 1);
    EXPECT_EQ(static_cast<const Message*>(handler->lastProbe), loaded.get());
    EXPECT_EQ(handler->lastProbe->handle, 9);
}

// Under the Itanium C++ ABI a pointer to a virtual member function holds 1 plus the byte
// offset of its slot in the virtual table.
template <class MemberFunction>
std::size_t slotOf(MemberFunction f)
{
    static_assert(sizeof(f) == 2 * sizeof(std::uintptr_t), "Itanium member function pointer");
    std::uintptr_t words[2];
    std::memcpy(words, &f, sizeof f);
    EXPECT_EQ(words[0] % 2, 1u) << "not a virtual function";
    return (words[0] - 1) / sizeof(void*);
}

TEST(Delivery, MessageOperationsStandAtTheirSlots)
{
    using Probe = ActorMessageAPI<ProbeApi>;
    EXPECT_EQ(slotOf(static_cast<DeliveryResult (Message::*)(Routing&)>(&Message::deliver)), 2u);
    EXPECT_EQ(slotOf(&Message::toString), 3u);
    EXPECT_EQ(slotOf(&Message::protectedEquals), 4u);
    EXPECT_EQ(slotOf(static_cast<DeliveryResult (Probe::*)(const std::shared_ptr<ProbeApi>&)>(
                  &Probe::deliver)),
              5u);
    EXPECT_EQ(slotOf(&Reply::toString), 2u);
    EXPECT_EQ(slotOf(&Reply::protectedEquals), 3u);
}

#define SERVICE_SLOT(Class, position)                                                       \
    {#Class,                                                                                 \
     slotOf(static_cast<DeliveryResult (ros::interprocess::util::RosServiceAPI::*)(          \
                const ros::interprocess::util::Class&)>(                                     \
         &ros::interprocess::util::RosServiceAPI::onMessage)),                               \
     position}
#define RECEIVE_SLOT(Class, position)                                                       \
    {#Class,                                                                                 \
     slotOf(static_cast<DeliveryResult (ros::interprocess::util::RosReceiveServiceAPI::*)(   \
                const ros::interprocess::util::Class&)>(                                     \
         &ros::interprocess::util::RosReceiveServiceAPI::onMessage)),                        \
     position}

struct SlotRow {
    const char* name;
    std::size_t slot;
    std::size_t position;
};

// The handler operations in their binding order; slots 0 and 1 are the destructor's.
TEST(Delivery, HandlerOperationsStandAtTheirBindingPositions)
{
    const SlotRow rows[] = {
        SERVICE_SLOT(CreateNodeMessage, 1),
        SERVICE_SLOT(NodeInfoMessage, 2),
        SERVICE_SLOT(GetCurrentTimeMessage, 3),
        SERVICE_SLOT(NodeIntrospectionMessage, 4),
        SERVICE_SLOT(CreatePublisherMessage, 5),
        SERVICE_SLOT(PublishMessage, 6),
        SERVICE_SLOT(DeletePublisherMessage, 7),
        SERVICE_SLOT(CreateSubscriberMessage, 8),
        SERVICE_SLOT(StartStopSubscribeMessage, 9),
        SERVICE_SLOT(DeleteSubscriberMessage, 10),
        SERVICE_SLOT(CreateSvcServerMessage, 11),
        SERVICE_SLOT(CreateSvcClientMessage, 12),
        SERVICE_SLOT(RequestFromVkForSvcServerMessage, 13),
        SERVICE_SLOT(ResponseFromVkForSvcServerMessage, 14),
        SERVICE_SLOT(ResponseFromVkOnErrorMessage, 15),
        SERVICE_SLOT(ClientRequestTimeoutMessage, 16),
        SERVICE_SLOT(DeleteSvcServerMessage, 17),
        SERVICE_SLOT(IfSvcServerAvailableMessage, 18),
        SERVICE_SLOT(DeleteSvcClientMessage, 19),
        SERVICE_SLOT(CreateActClientMessage, 20),
        SERVICE_SLOT(WaitForActServerMessage, 21),
        SERVICE_SLOT(SendGoalToActServerMessage, 22),
        SERVICE_SLOT(CancelGoalMessage, 23),
        SERVICE_SLOT(CancelAllGoalMessage, 24),
        SERVICE_SLOT(DeleteActClientMessage, 25),
        SERVICE_SLOT(CreateTestActServerMessage, 26),
        SERVICE_SLOT(ResolveNameMessage, 27),
        SERVICE_SLOT(IsServerConnectedMessage, 28),
        SERVICE_SLOT(GetStateMessage, 29),
        SERVICE_SLOT(GetResultMessage, 30),
        SERVICE_SLOT(GetParamMessage, 31),
        SERVICE_SLOT(SetParamMessage, 32),
        SERVICE_SLOT(GetParamNamesMessage, 33),
        SERVICE_SLOT(HasParamMessage, 34),
        SERVICE_SLOT(SearchParamMessage, 35),
        SERVICE_SLOT(DeleteParamMessage, 36),
        SERVICE_SLOT(CreateTfTreeMessage, 37),
        SERVICE_SLOT(DeleteTfTreeMessage, 38),
        SERVICE_SLOT(LookupTransformMessage, 39),
        SERVICE_SLOT(SendTransformMessage, 40),
        SERVICE_SLOT(GetFramesMessage, 41),
        SERVICE_SLOT(GetBufferTimeMessage, 42),
        SERVICE_SLOT(SetBufferTimeMessage, 43),
        SERVICE_SLOT(CanTransformMessage, 44),
        SERVICE_SLOT(LastUpdateMessage, 45),
        RECEIVE_SLOT(SubscribeMessage, 1),
        RECEIVE_SLOT(SvcServerCallbackMessage, 2),
        RECEIVE_SLOT(SvcClientCallbackMessage, 3),
        RECEIVE_SLOT(ActClientCallbackMessage, 4),
    };
    for (const SlotRow& row : rows) EXPECT_EQ(row.slot, row.position + 1) << row.name;
}

// The delivery result is two machine words with a copy constructor of its own.
static_assert(sizeof(DeliveryResult) == 2 * sizeof(void*));
static_assert(!std::is_trivially_copyable_v<DeliveryResult>);

} // namespace
} // namespace rosipc_test
