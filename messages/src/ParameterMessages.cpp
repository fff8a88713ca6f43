/*
 * Builds the requests that concern a node's parameters and ties them to Boost serialization. The
 * constructors only store their arguments: a node handle goes into every message, and the name or
 * value beside it is kept without a check. The two macro lists then cover the same six classes, so
 * that each can be saved and loaded through a pointer to its base.
 */
#include <rosipc/messages/ParameterMessages.hpp>

// Every archive header before the exports, so each class gets its serializers for all
// eight kinds.
#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

namespace ros {
namespace interprocess {
namespace util {

GetParamMessage::GetParamMessage(long nodeHandle, const std::string& paramName)
    : nodeHandle_(nodeHandle), paramName_(paramName)
{
}

// An empty value is stored like any other and raises nothing here.
SetParamMessage::SetParamMessage(long nodeHandle, const std::string& paramName, const DataArrayVector& value)
    : nodeHandle_(nodeHandle), paramName_(paramName), value_(value)
{
}

GetParamNamesMessage::GetParamNamesMessage(long nodeHandle) : nodeHandle_(nodeHandle) {}

HasParamMessage::HasParamMessage(long nodeHandle, const std::string& paramName)
    : nodeHandle_(nodeHandle), paramName_(paramName)
{
}

SearchParamMessage::SearchParamMessage(long nodeHandle, const std::string& partialName)
    : nodeHandle_(nodeHandle), partialName_(partialName)
{
}

DeleteParamMessage::DeleteParamMessage(long nodeHandle, const std::string& paramName)
    : nodeHandle_(nodeHandle), paramName_(paramName)
{
}

// These lines stand inside the namespace, so the class names need no qualification; a new message
// needs a line here and one in the export list below.
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(GetParamMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SetParamMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(GetParamNamesMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(HasParamMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SearchParamMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(DeleteParamMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::GetParamMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SetParamMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::GetParamNamesMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::HasParamMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SearchParamMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::DeleteParamMessage)
