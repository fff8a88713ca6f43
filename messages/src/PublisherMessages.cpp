/*
 * Builds the messages for creating, using and deleting a publisher, and ties them to Boost
 * serialization. Creation is addressed by node handle and describes the publisher in full; the
 * other two carry only a handle and a data vector. Nothing is checked or sent here, so bad input
 * shows up only where a message is handled.
 */
#include <rosipc/messages/PublisherMessages.hpp>

// Every archive header before the exports, so each class gets its serializers for all
// eight kinds.
#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

namespace ros {
namespace interprocess {
namespace util {

// Three strings stand side by side, so swapping path, topic and class name still compiles.
CreatePublisherMessage::CreatePublisherMessage(long nodeHandle, const std::string& path,
                                               const std::string& topic, const std::string& className,
                                               const DataArrayVector& qos,
                                               const DataArrayVector& dependentLibs)
    : nodeHandle_(nodeHandle),
      path_(path),
      topic_(topic),
      className_(className),
      qos_(qos),
      dependentLibs_(dependentLibs)
{
}

PublishMessage::PublishMessage(long handle, const DataArrayVector& data) : handle_(handle), data_(data) {}

// Takes the same arguments as PublishMessage; the class alone tells the two requests apart.
DeletePublisherMessage::DeletePublisherMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreatePublisherMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(PublishMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(DeletePublisherMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreatePublisherMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::PublishMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::DeletePublisherMessage)
