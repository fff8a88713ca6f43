/*
 * Builds the messages that create, feed, switch and delete a subscriber, and ties them to Boost
 * serialization. Creation goes by node handle, while the other messages go by a handle of their
 * own. The constructors only store what they get, leaving the handling to the receiver.
 */
#include <rosipc/messages/SubscriberMessages.hpp>

// Every archive header before the exports, so each class gets its serializers for all
// eight kinds.
#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

namespace ros {
namespace interprocess {
namespace util {

// The final flag is a plain bool, so an integer passed by mistake converts silently: 2 becomes
// true. The four strings before it can likewise be swapped without a compile error.
CreateSubscriberMessage::CreateSubscriberMessage(long nodeHandle, const std::string& path,
                                                 const std::string& topic, const std::string& className,
                                                 const std::string& callback, const DataArrayVector& qos,
                                                 const DataArrayVector& dependentLibs, bool incPubGid)
    : nodeHandle_(nodeHandle),
      path_(path),
      topic_(topic),
      className_(className),
      callback_(callback),
      qos_(qos),
      dependentLibs_(dependentLibs),
      incPubGid_(incPubGid)
{
}

SubscribeMessage::SubscribeMessage(const long& handle, const std::string& callback,
                                   const DataArrayVector& data)
    : handle_(handle), callback_(callback), data_(data)
{
}

// The command is a bare int and no range is enforced, so an unknown number travels on as it is.
// Unlike its neighbours, this message has a queue name in place of a data vector.
StartStopSubscribeMessage::StartStopSubscribeMessage(const long& handle, const int& command,
                                                     const std::string& queue)
    : handle_(handle), command_(command), queue_(queue)
{
}

DeleteSubscriberMessage::DeleteSubscriberMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreateSubscriberMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SubscribeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(StartStopSubscribeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(DeleteSubscriberMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

// Keep this list in step with the serializer list above: a class left out here has no export of
// its own in this source.
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreateSubscriberMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SubscribeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::StartStopSubscribeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::DeleteSubscriberMessage)
