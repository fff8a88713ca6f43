/*
 * Implements a reply made of a return code, an error text and data arrays; the shorter constructor
 * leaves the arrays empty. Equality goes in layers: the base class compares its own part first,
 * and the fields held here are looked at only if that succeeds.
 */
#include <rosipc/core/ServerReplyMessage.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

namespace ros {
namespace interprocess {
namespace util {

ServerReplyMessage::ServerReplyMessage(int returnCode, const std::string& errorInfo)
    : returnCode_(returnCode), errorInfo_(errorInfo)
{
}

ServerReplyMessage::ServerReplyMessage(int returnCode, const std::string& errorInfo,
                                       const DataArrayVector& data)
    : returnCode_(returnCode), errorInfo_(errorInfo), data_(data)
{
}

bool ServerReplyMessage::protectedEquals(const Reply& other) const
{
    if (!Reply::protectedEquals(other)) return false;
    // The cast gives null for another kind of Reply, so the null test has to stay first in the
    // condition below.
    const auto* reply = dynamic_cast<const ServerReplyMessage*>(&other);
    return reply != nullptr && returnCode_ == reply->returnCode_ && errorInfo_ == reply->errorInfo_ &&
           data_.size() == reply->data_.size();
}

ROSIPC_DEFINE_SERIALIZE_EXPLICIT(ServerReplyMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::ServerReplyMessage)
