/*
 * Builds the eleven action messages from their arguments and gives each one its serializers and
 * its export. The constructors only store what they are given: they check nothing and send
 * nothing. Each class then appears twice more, first in the list inside the namespace, where its
 * short name resolves, and then in the export list at global scope under its full name. A class
 * added to one list belongs in the other too.
 */
#include <rosipc/messages/ActionMessages.hpp>

// Every archive header before the exports, so each class gets its serializers for all
// eight kinds.
#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <utility>

namespace ros {
namespace interprocess {
namespace util {

// Five strings of the same type stand in a row before the queue name, so the compiler can't catch
// swapped callbacks: the order is goal active, feedback, result. The queue name is taken by value
// and moved, which spares a second copy when the caller passes a temporary. The moved-from
// parameter is not read again.
CreateActClientMessage::CreateActClientMessage(long nodeHandle, const std::string& actionPath,
                                               const std::string& actionName,
                                               const std::string& clientClassName,
                                               const std::string& onGoalActive,
                                               const std::string& onFeedbackReceived,
                                               const std::string& onResultReceived, std::string queueName,
                                               const DataArrayVector& dependentLibs)
    : nodeHandle_(nodeHandle), actionPath_(actionPath), actionName_(actionName),
      clientClassName_(clientClassName), onGoalActive_(onGoalActive), onFeedbackReceived_(onFeedbackReceived),
      onResultReceived_(onResultReceived), queueName_(std::move(queueName)), dependentLibs_(dependentLibs)
{
}

// The time-out is stored without conversion or limit. It is unsigned, so a caller's -1 would
// arrive as the largest unsigned long, not as a negative number.
WaitForActServerMessage::WaitForActServerMessage(long handle, unsigned long timeout, const DataArrayVector& data)
    : handle_(handle), timeout_(timeout), data_(data)
{
}

// Seven of the messages here, this one included, are built from just a handle and arrays. Their
// constructors are interchangeable to the compiler, so the class name at the call is what selects
// the request.
SendGoalToActServerMessage::SendGoalToActServerMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

CancelGoalMessage::CancelGoalMessage(long handle, const DataArrayVector& data) : handle_(handle), data_(data)
{
}

CancelAllGoalMessage::CancelAllGoalMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

IsServerConnectedMessage::IsServerConnectedMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

GetStateMessage::GetStateMessage(long handle, const DataArrayVector& data) : handle_(handle), data_(data) {}

GetResultMessage::GetResultMessage(long handle, const DataArrayVector& data) : handle_(handle), data_(data) {}

DeleteActClientMessage::DeleteActClientMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// The only message here with a single callback name, set between the handle and the arrays.
ActClientCallbackMessage::ActClientCallbackMessage(const long& handle, const std::string& callback,
                                                   const DataArrayVector& data)
    : handle_(handle), callback_(callback), data_(data)
{
}

// Takes no array vector, unlike the other ten messages.
CreateTestActServerMessage::CreateTestActServerMessage(long nodeHandle, const std::string& actionPath,
                                                       const std::string& actionName,
                                                       const std::string& serverClassName)
    : nodeHandle_(nodeHandle), actionPath_(actionPath), actionName_(actionName), serverClassName_(serverClassName)
{
}

ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreateActClientMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(WaitForActServerMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SendGoalToActServerMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CancelGoalMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CancelAllGoalMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(IsServerConnectedMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(GetStateMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(GetResultMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(DeleteActClientMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(ActClientCallbackMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreateTestActServerMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

// The export key lets a message saved through a base pointer be rebuilt as its own class on
// loading.
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreateActClientMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::WaitForActServerMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SendGoalToActServerMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CancelGoalMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CancelAllGoalMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::IsServerConnectedMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::GetStateMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::GetResultMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::DeleteActClientMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::ActClientCallbackMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreateTestActServerMessage)
