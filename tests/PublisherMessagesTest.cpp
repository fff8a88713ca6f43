// Publisher messages: what the catalog does not cover: printing of defaults and of
// whatever the vectors hold, the limits of the handles in every archive kind, and
// delivery of each class after a load.
#include "support/ArchiveKinds.hpp"
#include "support/RecordingHandlers.hpp"

#include <rosipc/core/ServerReplyMessage.hpp>
#include <rosipc/messages/PublisherMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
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
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

std::string line(const Message& message, int indent = 0)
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

TEST(PublisherMessages, PrintTheirLabelsBackToBackAndNoneOfTheirVectors)
{
    const DataArrayVector several{createScalar(1.0), createCharArray("x"), createScalar(true)};
    struct Case {
        const char* what;
        std::string printed;
        std::string expected;
    };
    const Case cases[] = {
        {"default create", line(CreatePublisherMessage()), "  node: 0path: topic: class: \n"},
        {"create, vectors full",
         line(CreatePublisherMessage(-1, "p", "t", "c", several, several)), "  node: -1path: ptopic: tclass: c\n"},
        {"publish at indent 3", line(PublishMessage(5, several), 3), "     handle: 5\n"},
        {"publish, no data, at indent 3", line(PublishMessage(5, {}), 3), "     handle: 5\n"},
        {"delete, negative", line(DeletePublisherMessage(-7, several)), "  handle: -7\n"},
        {"default delete", line(DeletePublisherMessage()), "  handle: 0\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.printed, c.expected) << c.what;
}

template <class P>
class PublisherMessagesInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(PublisherMessagesInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(PublisherMessagesInEveryKind, KeepDefaultsEmptyValuesAndTheLimitsOfTheHandles)
{
    using Long = std::numeric_limits<long>;
    const DataArrayVector three{createCharArray("a"), createArray<std::int64_t>({1, 2}, {Long::min(), Long::max()}),
                                createScalar(0.5)};
    const CreatePublisherMessage creates[] = {
        CreatePublisherMessage(),
        CreatePublisherMessage(Long::min(), "", "", "", {}, three),
        CreatePublisherMessage(Long::max(), "/p", "/t", "C", three, {}),
    };
    for (const CreatePublisherMessage& sent : creates) {
        const auto loaded = roundTrip<CreatePublisherMessage, TypeParam>(sent);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->nodeHandle(), sent.nodeHandle());
        EXPECT_EQ(loaded->path(), sent.path());
        EXPECT_EQ(loaded->topic(), sent.topic());
        EXPECT_EQ(loaded->className(), sent.className());
        EXPECT_EQ(loaded->qos(), sent.qos());
        EXPECT_EQ(loaded->dependentLibs(), sent.dependentLibs());
    }
    for (long handle : {Long::min(), -1L, 0L, Long::max()}) {
        const auto publish = roundTrip<PublishMessage, TypeParam>(PublishMessage(handle, three));
        ASSERT_NE(publish, nullptr);
        EXPECT_EQ(publish->handle(), handle);
        EXPECT_EQ(publish->data(), three);
        const auto remove = roundTrip<DeletePublisherMessage, TypeParam>(DeletePublisherMessage(handle, {}));
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(remove->handle(), handle);
        EXPECT_TRUE(remove->data().empty());
    }
}

// Each class of the family, loaded through Message, reaches the RosServiceAPI operation
// of its own class once, with the loaded object itself, and hands back its result.
struct DeliveryCase {
    const char* operation;
    std::function<std::unique_ptr<Message>()> make;
};

const std::vector<DeliveryCase>& deliveryCases()
{
    static const std::vector<DeliveryCase> cases{
        {"CreatePublisherMessage",
         [] { return std::make_unique<CreatePublisherMessage>(3, "/p", "/t", "C", DataArrayVector{}, DataArrayVector{}); }},
        {"PublishMessage", [] { return std::make_unique<PublishMessage>(4, DataArrayVector{createCharArray("hi")}); }},
        {"DeletePublisherMessage", [] { return std::make_unique<DeletePublisherMessage>(4, DataArrayVector{}); }},
    };
    return cases;
}

TYPED_TEST(PublisherMessagesInEveryKind, ReachTheirOwnHandlerOperationOnceAfterALoad)
{
    for (const DeliveryCase& c : deliveryCases()) {
        SCOPED_TRACE(c.operation);
        std::unique_ptr<Message> loaded = loadMessage(saveMessage(*c.make(), TypeParam::kind), TypeParam::kind);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(dynamic_cast<ActorMessageAPI<RosReceiveServiceAPI>*>(loaded.get()), nullptr);
        auto* receiver = dynamic_cast<ActorMessageAPI<RosServiceAPI>*>(loaded.get());
        ASSERT_NE(receiver, nullptr);

        auto handler = std::make_shared<RecordingService>();
        handler->result = std::make_shared<ServerReplyMessage>(0, "done");
        const DeliveryResult result = receiver->deliver(std::shared_ptr<RosServiceAPI>(handler));
        ASSERT_EQ(handler->calls.size(), 1u);
        EXPECT_EQ(handler->calls[0].operation, c.operation);
        EXPECT_EQ(handler->calls[0].message, dynamic_cast<const void*>(loaded.get()));
        EXPECT_EQ(result, handler->result);
    }
}

} // namespace
} // namespace rosipc_test
