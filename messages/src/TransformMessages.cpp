/*
 * Builds the messages for working with a transform tree: creating and deleting it, sending and
 * looking up transforms, and asking for or setting its buffer time. Each one carries a handle and
 * a data vector, and the lookups add two frame names and two times. Times travel as separate
 * seconds and nanoseconds, which the constructors store without combining or normalizing them. No
 * transform is computed here; the receiver does the work.
 */
#include <rosipc/messages/TransformMessages.hpp>

// Every archive header before the exports, so each class gets its serializers for all
// eight kinds.
#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

namespace ros {
namespace interprocess {
namespace util {

CreateTfTreeMessage::CreateTfTreeMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

DeleteTfTreeMessage::DeleteTfTreeMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// The four time arguments share one type, so their order matters: target seconds, target
// nanoseconds, timeout seconds, timeout nanoseconds. With 10, 500000000, 2, 0 the target time is
// 10.5 s and the timeout 2 s. Swapping the target and source frame also compiles, but asks for the
// opposite direction.
LookupTransformMessage::LookupTransformMessage(long handle, const std::string& targetFrame,
                                               const std::string& sourceFrame, unsigned int targetTimeSec,
                                               unsigned int targetTimeNsec, unsigned int timeoutSec,
                                               unsigned int timeoutNsec, const DataArrayVector& data)
    : handle_(handle),
      targetFrame_(targetFrame),
      sourceFrame_(sourceFrame),
      targetTimeSec_(targetTimeSec),
      targetTimeNsec_(targetTimeNsec),
      timeoutSec_(timeoutSec),
      timeoutNsec_(timeoutNsec),
      data_(data)
{
}

SendTransformMessage::SendTransformMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

GetFramesMessage::GetFramesMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

GetBufferTimeMessage::GetBufferTimeMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// Nanoseconds are not carried over into seconds: 1 and 1500000000 stay as those two numbers and do
// not become 2 and 500000000. Being unsigned, a negative argument wraps to a large value.
SetBufferTimeMessage::SetBufferTimeMessage(long handle, unsigned int cacheTimeSec,
                                           unsigned int cacheTimeNsec, const DataArrayVector& data)
    : handle_(handle), cacheTimeSec_(cacheTimeSec), cacheTimeNsec_(cacheTimeNsec), data_(data)
{
}

// Takes the same arguments in the same order as LookupTransformMessage, so a change to the time or
// frame fields of one probably concerns the other.
CanTransformMessage::CanTransformMessage(long handle, const std::string& targetFrame,
                                         const std::string& sourceFrame, unsigned int targetTimeSec,
                                         unsigned int targetTimeNsec, unsigned int timeoutSec,
                                         unsigned int timeoutNsec, const DataArrayVector& data)
    : handle_(handle),
      targetFrame_(targetFrame),
      sourceFrame_(sourceFrame),
      targetTimeSec_(targetTimeSec),
      targetTimeNsec_(targetTimeNsec),
      timeoutSec_(timeoutSec),
      timeoutNsec_(timeoutNsec),
      data_(data)
{
}

LastUpdateMessage::LastUpdateMessage(long handle, const DataArrayVector& data)
    : handle_(handle), data_(data)
{
}

// All nine classes need their serializers, even those that hold just a handle and data, since the
// base's own serialized part is empty and writes none of their fields.
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CreateTfTreeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(DeleteTfTreeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(LookupTransformMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SendTransformMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(GetFramesMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(GetBufferTimeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(SetBufferTimeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CanTransformMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(LastUpdateMessage)

} // namespace util
} // namespace interprocess
} // namespace ros

// Full names are needed because the namespaces are closed by now.
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CreateTfTreeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::DeleteTfTreeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::LookupTransformMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SendTransformMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::GetFramesMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::GetBufferTimeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::SetBufferTimeMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::CanTransformMessage)
ROSIPC_MESSAGE_EXPORT(ros::interprocess::util::LastUpdateMessage)
