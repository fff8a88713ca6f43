// Node messages: defaults, number limits, printing, and delivery.
#include "support/ArchiveKinds.hpp"
#include "support/RecordingHandlers.hpp"

#include <rosipc/messages/NodeMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace rosipc_test {
namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::ActorMessageAPI;
using foundation::msg_svc::exchange::loadMessage;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::saveMessage;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

template <class T>
std::string line(const T& message, int indent = 0)
{
    std::ostringstream os;
    message.toString(os, indent);
    return os.str();
}

template <class T, class P>
std::unique_ptr<T> roundTrip(const T& message)
{
    std::unique_ptr<Message> loaded = loadMessage(saveMessage(message, P::kind), P::kind);
    auto* typed = dynamic_cast<T*>(loaded.get());
    if (typed == nullptr) return nullptr;
    loaded.release();
    return std::unique_ptr<T>(typed);
}

TEST(NodeMessages, ADefaultCreateNodeMessageStartsAtLogLevelMinusOne)
{
    const CreateNodeMessage m;
    EXPECT_EQ(line(m), "  name: namespace: mode: 0log: -1logpath: \n");
}

TEST(NodeMessages, GetCurrentTimePrintsItsFlagAsTheStreamWritesABool)
{
    const GetCurrentTimeMessage m(4, true);
    EXPECT_EQ(line(m), "  handle: 4wallClockTime: 1\n");
    std::ostringstream os;
    os << std::boolalpha;
    m.toString(os, 0);
    EXPECT_EQ(os.str(), "  handle: 4wallClockTime: true\n");
}

TEST(NodeMessages, InfoAndIntrospectionPrintTheHandleOnlyWhateverTheirData)
{
    const NodeInfoMessage info(12, {createScalar(1.0), createCharArray("x")});
    const NodeIntrospectionMessage introspection(12, {});
    EXPECT_EQ(line(info, 1), "   handle: 12\n");
    EXPECT_EQ(line(introspection, 1), "   handle: 12\n");
}

template <class P>
class NodeMessagesInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(NodeMessagesInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(NodeMessagesInEveryKind, KeepDefaultsEmptyStringsAndTheLimitsOfTheirNumbers)
{
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<long>;
    const CreateNodeMessage nodes[] = {
        CreateNodeMessage(),
        CreateNodeMessage("", "", Int::min(), Int::max(), ""),
        CreateNodeMessage("a", "b", Int::max(), Int::min(), "c"),
    };
    for (const CreateNodeMessage& sent : nodes) {
        const auto loaded = roundTrip<CreateNodeMessage, TypeParam>(sent);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->name(), sent.name());
        EXPECT_EQ(loaded->nameSpace(), sent.nameSpace());
        EXPECT_EQ(loaded->mode(), sent.mode());
        EXPECT_EQ(loaded->logLevel(), sent.logLevel());
        EXPECT_EQ(loaded->logPath(), sent.logPath());
    }
    for (long handle : {Long::min(), -1L, 0L, Long::max()}) {
        const auto loaded = roundTrip<GetCurrentTimeMessage, TypeParam>(GetCurrentTimeMessage(handle, false));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->handle(), handle);
        EXPECT_FALSE(loaded->wallClockTime());
    }
    const auto empty = roundTrip<NodeInfoMessage, TypeParam>(NodeInfoMessage(3, {}));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->data().empty());
}

TYPED_TEST(NodeMessagesInEveryKind, ResolveNameReachesItsOwnHandlerOperationOnce)
{
    const ResolveNameMessage sent("/ns/name", {createCharArray("payload")});
    std::unique_ptr<Message> loaded = loadMessage(saveMessage(sent, TypeParam::kind), TypeParam::kind);
    auto handler = std::make_shared<RecordingService>();
    dynamic_cast<ActorMessageAPI<RosServiceAPI>&>(*loaded).deliver(std::shared_ptr<RosServiceAPI>(handler));
    ASSERT_EQ(handler->calls.size(), 1u);
    EXPECT_EQ(handler->calls[0].operation, "ResolveNameMessage");
    EXPECT_EQ(handler->calls[0].message, static_cast<const void*>(dynamic_cast<ResolveNameMessage*>(loaded.get())));
    EXPECT_EQ(dynamic_cast<const ResolveNameMessage&>(*loaded).data(), sent.data());
}

} // namespace
} // namespace rosipc_test
