// Service messages: what the catalog does not cover: the default state as printed, lines
// whose values run into the next label, and the callbacks' handle taken by reference.
#include "support/ArchiveKinds.hpp"
#include "support/MessageTesting.hpp"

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
using foundation::msg_svc::exchange::Message;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

// Pins the printed lines of the service messages, with values and without, and checks that
// callback messages hold their own copy of a handle. Tables of base pointers let one loop print
// different classes through the same helper. Expected lines are written out in full, because the
// text has no separators between a value and the next label.
struct LineCase {
    const char* what;
    std::shared_ptr<const Message> message;
    std::string line;
};

TEST(ServiceMessages, DefaultConstructedMessagesPrintZerosAndEmptyTexts)
{
    // The labels are not uniform: the two callback messages print "Handle" with a capital letter
    // and the others that have one print "handle". With an empty queue value, "queue" and "call: "
    // meet as "queuecall: ".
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
    // The printed lines say nothing about the vectors, so their empty start has to be checked
    // through the getters.
    EXPECT_TRUE(server.qos().empty());
    EXPECT_TRUE(server.dependentLibs().empty());
    EXPECT_TRUE(ClientRequestTimeoutMessage().data().empty());
    EXPECT_TRUE(SvcClientCallbackMessage().data().empty());
}

TEST(ServiceMessages, ValuesRunStraightIntoTheNextLabel)
{
    // The queue label has no colon or blank of its own. An empty queue therefore prints
    // "queuecall: cb", and the value "q" in the second message prints "queueqcall: cb".
    const CreateSvcServerMessage emptyQueue(1, "/a", "b", "C", "cb", {}, "", {});
    EXPECT_EQ(line(emptyQueue), "  node: 1path: /aname: bclass: Cqueuecall: cb\n");
    const CreateSvcServerMessage emptyPathAndName(2, "", "", "C", "cb", {createScalar(1.0)}, "q", {});
    // Indent 1 gives three leading spaces, and the empty path and name leave their labels standing
    // side by side.
    EXPECT_EQ(line(emptyPathAndName, 1), "   node: 2path: name: class: Cqueueqcall: cb\n");
}

TEST(ServiceMessages, HandleAndDataClassesPrintTheHandleWhateverTheirData)
{
    const std::vector<foundation::varlokdata::Array> some{createScalar(1.0), createCharArray("x")};
    const std::vector<foundation::varlokdata::Array> none;
    // Some of the classes get two arrays and the others none, yet the same line is expected from
    // all five, so data that leaked into the text would show.
    const std::shared_ptr<const Message> messages[] = {
        std::make_shared<RequestFromVkForSvcServerMessage>(-5, some),
        std::make_shared<ResponseFromVkForSvcServerMessage>(-5, none),
        std::make_shared<ResponseFromVkOnErrorMessage>(-5, some),
        std::make_shared<DeleteSvcServerMessage>(-5, none),
        std::make_shared<DeleteSvcClientMessage>(-5, some),
    };
    for (const auto& m : messages) {
        // Dereferenced into a reference first, so that typeid in the failure text works on a plain
        // name and still reports the object's own class.
        const auto& message = *m;
        EXPECT_EQ(line(message), "  handle: -5\n") << typeid(message).name();
    }
}

TEST(ServiceMessages, CallbacksKeepTheHandleTheVariableHadAtConstruction)
{
    // Must be a variable and not a literal, since the test changes it after both messages are
    // built. A message that kept a reference would then report -1; 41 shows that the value was
    // copied at construction.
    long handle = 41;
    const SvcServerCallbackMessage server(handle, "onRequest", {});
    const SvcClientCallbackMessage client(handle, "onResponse", {});
    handle = -1;
    EXPECT_EQ(server.handle(), 41);
    EXPECT_EQ(client.handle(), 41);
    // The printed line must agree with the getter: it also shows 41, after the variable has become
    // -1.
    EXPECT_EQ(line(client), "  Handle: 41Callback: onResponse\n");
}

} // namespace
} // namespace rosipc_test
