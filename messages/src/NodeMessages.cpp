/*
 * Builds the five node messages from their arguments, unchecked, then defines the serializers
 * inside the namespace and exports each class at global scope under its full name. Both lists must
 * name the same classes.
 */
#include <rosipc/messages/NodeMessages.hpp>

// Every archive header before the exports, so each class gets its serializers for all
// eight kinds.
#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <utility>

namespace ros {
namespace interprocess {
namespace util {

// Carries no handle. Name and namespace share a type, as do mode and log level, so swapped
// arguments compile.
CreateNodeMessage::CreateNodeMessage(const std::string& name, const std::string& nameSpace, int mode,
                                     int logLevel, const std::string& logPath)
    : name_(name), nameSpace_(nameSpace), mode_(mode), logLevel_(logLevel), logPath_(logPath)
{
}

NodeInfoMessage::NodeInfoMessage(long handle, const DataArrayVector& data) : handle_(handle), data_(data)
{
}

// Any number converts to the flag: 0 gives false, everything else true.
GetCurrentTimeMessage::GetCurrentTimeMessage(long handle, bool wallClockTime)
    : handle_(handle), wallClockTime_(wallClockTime)
{
}

NodeIntrospectionMessage::NodeIntrospectionMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// Identified by a name instead of a handle; the by-value string is moved, so a temporary isn't
// copied.
ResolveNameMessage::ResolveNameMessage(std::string name, const DataArrayVector& data)
    : name_(std::move(name)), data_(data)
{
}

ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreateNodeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(NodeInfoMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(GetCurrentTimeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(NodeIntrospectionMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(ResolveNameMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreateNodeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::NodeInfoMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::GetCurrentTimeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::NodeIntrospectionMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::ResolveNameMessage)
