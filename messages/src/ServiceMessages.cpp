/*
 * Builds the messages that set up, drive and remove service servers and clients, and those that
 * name a callback to run. Creation messages are addressed by node handle and hold the whole
 * description; the later ones hold a handle with a data vector, plus a request id, timeout or
 * callback name where needed. The constructors keep no shared state and decide nothing: the class
 * of a message tells its receiver what is asked. Each class then gets its serializers and its
 * export, which a load through the base pointer depends on.
 */
#include <rosipc/messages/ServiceMessages.hpp>

// Every archive header before the exports, so each class gets its serializers for all
// eight kinds.
#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <utility>

namespace ros {
namespace interprocess {
namespace util {

// The queue name is taken by value and moved into the member, so a caller that passes a temporary
// pays for no extra copy. The parameter must not be read after that move, should a body ever be
// added here.
CreateSvcServerMessage::CreateSvcServerMessage(long nodeHandle, const std::string& servicePath,
                                               const std::string& serviceName,
                                               const std::string& serverClassName,
                                               const std::string& serverCallback, const DataArrayVector& qos,
                                               std::string queueName, const DataArrayVector& dependentLibs)
    : nodeHandle_(nodeHandle), servicePath_(servicePath), serviceName_(serviceName),
      serverClassName_(serverClassName), serverCallback_(serverCallback), qos_(qos),
      queueName_(std::move(queueName)), dependentLibs_(dependentLibs)
{
}

// The argument types match those of CreateSvcServerMessage one for one, so a call that names the
// wrong class of the two still compiles. The four strings in a row can be swapped unnoticed as
// well.
CreateSvcClientMessage::CreateSvcClientMessage(long nodeHandle, const std::string& servicePath,
                                               const std::string& serviceName,
                                               const std::string& clientClassName,
                                               const std::string& clientCallback, const DataArrayVector& qos,
                                               std::string queueName, const DataArrayVector& dependentLibs)
    : nodeHandle_(nodeHandle), servicePath_(servicePath), serviceName_(serviceName),
      clientClassName_(clientClassName), clientCallback_(clientCallback), qos_(qos),
      queueName_(std::move(queueName)), dependentLibs_(dependentLibs)
{
}

RequestFromVkForSvcServerMessage::RequestFromVkForSvcServerMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// Its arguments have the same types as those of the request message above and of the error message
// below. The handle does not say which kind it belongs to, so the sender must choose the right
// class.
ResponseFromVkForSvcServerMessage::ResponseFromVkForSvcServerMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

ResponseFromVkOnErrorMessage::ResponseFromVkOnErrorMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// The handle and the request id are both long and stand next to each other: (7, 3, data) gives
// handle 7 and request 3, and the reverse order compiles just as well.
ClientRequestTimeoutMessage::ClientRequestTimeoutMessage(long handle, long requestId, const DataArrayVector& data)
    : handle_(handle), requestId_(requestId), data_(data)
{
}

DeleteSvcServerMessage::DeleteSvcServerMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// The timeout is unsigned, so a negative argument is not refused but wraps: -1 becomes the largest
// unsigned long. The unit is not fixed here, and zero is stored like any other value.
IfSvcServerAvailableMessage::IfSvcServerAvailableMessage(long handle, unsigned long timeout,
                                                         const DataArrayVector& data)
    : handle_(handle), timeout_(timeout), data_(data)
{
}

DeleteSvcClientMessage::DeleteSvcClientMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// The callback is held as text only; building the message neither looks it up nor runs it.
SvcServerCallbackMessage::SvcServerCallbackMessage(const long& handle, const std::string& callback,
                                                   const DataArrayVector& data)
    : handle_(handle), callback_(callback), data_(data)
{
}

SvcClientCallbackMessage::SvcClientCallbackMessage(const long& handle, const std::string& callback,
                                                   const DataArrayVector& data)
    : handle_(handle), callback_(callback), data_(data)
{
}

// Each of the eleven classes must stand both here and in the export list; when adding a message,
// extend the two together.
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreateSvcServerMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreateSvcClientMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(RequestFromVkForSvcServerMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(ResponseFromVkForSvcServerMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(ResponseFromVkOnErrorMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(ClientRequestTimeoutMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(DeleteSvcServerMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(IfSvcServerAvailableMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(DeleteSvcClientMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SvcServerCallbackMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SvcClientCallbackMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

// The exports stand outside the namespaces with full names, because Boost's export machinery
// specializes templates in its own namespaces. A load finds the class to create by its export key.
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreateSvcServerMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreateSvcClientMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::RequestFromVkForSvcServerMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::ResponseFromVkForSvcServerMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::ResponseFromVkOnErrorMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::ClientRequestTimeoutMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::DeleteSvcServerMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::IfSvcServerAvailableMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::DeleteSvcClientMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SvcServerCallbackMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SvcClientCallbackMessage)
