// The reply: its text and its equality.
#include <rosipc/core/ServerReplyMessage.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace rosipc_test {
namespace {

using foundation::msg_svc::exchange::Reply;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;
using ros::interprocess::util::ServerReplyMessage;

// Checks a reply's printed text, its equality and its text archive. This helper prints through the
// Reply base into a string, which the printing test compares whole. The equality test sets
// variants against one base reply, changing code, text or arrays, and asks in both directions. The
// archive test compares a saved reply with a handwritten archive token by token, then loads the
// handwritten one, so writing and reading are checked separately.
std::string text(const Reply& reply, int indent = 0)
{
    std::ostringstream os;
    reply.toString(os, indent);
    return os.str();
}

TEST(Reply, PrintsCodeTextAndTheNumberOfArraysWithoutIndentation)
{
    // The indent of 4 leaves no trace in the line, unlike a message's, which starts with spaces.
    EXPECT_EQ(text(ServerReplyMessage(0, "ok"), 4), "Ret: 0ErrorInfo: okDataLen: 0\n");
    // DataLen counts arrays, not elements or bytes: two scalars give 2. The empty error text lets
    // DataLen follow its label directly.
    EXPECT_EQ(text(ServerReplyMessage(-1, "", {createScalar(1.0), createScalar(2.0)})),
              "Ret: -1ErrorInfo: DataLen: 2\n");
}

// A second class derived from Reply, needed to compare a server reply with something of another
// class.
class OtherReply : public Reply {};

TEST(Reply, EqualityComparesCodeTextAndArrayCountOnly)
{
    const ServerReplyMessage base(5, "text", {createScalar(1.0)});
    struct Case {
        ServerReplyMessage other;
        bool equal;
        const char* why;
    };
    const Case cases[] = {
        {ServerReplyMessage(5, "text", {createScalar(1.0)}), true, "the same"},
        {ServerReplyMessage(5, "text", {createCharArray("different")}), true, "other array contents"},
        {ServerReplyMessage(6, "text", {createScalar(1.0)}), false, "another code"},
        {ServerReplyMessage(5, "texT", {createScalar(1.0)}), false, "one byte of text"},
        {ServerReplyMessage(5, "text!", {createScalar(1.0)}), false, "longer text"},
        {ServerReplyMessage(5, "text", {createScalar(1.0), createScalar(1.0)}), false, "one array more"},
        {ServerReplyMessage(5, "text"), false, "no arrays"},
    };
    for (const Case& c : cases) {
        // Asked both ways round, since a comparison that looked at one side only, for instance at
        // a common prefix of "text" and "text!", could answer differently when the sides are
        // exchanged.
        EXPECT_EQ(base.protectedEquals(c.other), c.equal) << c.why;
        EXPECT_EQ(c.other.protectedEquals(base), c.equal) << c.why;
    }
    EXPECT_TRUE(ServerReplyMessage(0, "").protectedEquals(ServerReplyMessage(0, "")));
    // A different class makes the replies unequal, even against a default-constructed reply.
    EXPECT_FALSE(ServerReplyMessage().protectedEquals(OtherReply()));
}

// Splits at any whitespace, so two archives that differ only in spaces or line breaks compare
// equal. This suits the reply below because its text, "no", contains no blank.
std::vector<std::string> tokens(const std::string& text)
{
    std::istringstream is(text);
    std::vector<std::string> out;
    for (std::string t; is >> t;) out.push_back(t);
    return out;
}

// A text archive written by hand: the pointer's class id 0, the key with its length,
// tracking level 1, class version 1, object id 0; the Reply part, which is never tracked,
// with tracking level 0 and version 1; "ReturnCode"; "ErrorInfo" as length and bytes; the
// "Data" wrapper's tracking level 0 and version 0, then "numel" 0.
const char* const kReplyText =
    "22 serialization::archive 18 0 43 ros::interprocess::util::ServerReplyMessage 1 1\n"
    "0 0 1 7 2 no 0 0 0\n";

TEST(Reply, TravelsInTheDocumentedTextLayout)
{
    using foundation::msg_svc::exchange::ArchiveKind;
    // The handwritten line "0 0 1 7 2 no 0 0 0" fixes the order of the fields: 7 is the code and 2
    // the length of "no".
    EXPECT_EQ(tokens(foundation::msg_svc::exchange::saveReply(ServerReplyMessage(7, "no"), ArchiveKind::Text)),
              tokens(kReplyText));
    const std::unique_ptr<Reply> loaded =
        foundation::msg_svc::exchange::loadReply(std::string(kReplyText), ArchiveKind::Text);
    // The load returns the Reply base, so the cast both proves the class and gives access to the
    // getters; loaded keeps ownership.
    const auto* reply = dynamic_cast<const ServerReplyMessage*>(loaded.get());
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->returnCode(), 7);
    EXPECT_EQ(reply->errorInfo(), "no");
}

} // namespace
} // namespace rosipc_test
