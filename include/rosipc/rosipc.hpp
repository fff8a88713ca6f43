// rosipc: the messages a host process and a ROS process exchange. Including this header
// gives every message family, the reply, the handler interfaces and the transport helpers.
#pragma once

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/HandlerInterfaces.hpp>
#include <rosipc/core/ServerReplyMessage.hpp>
#include <rosipc/messages/ActionMessages.hpp>
#include <rosipc/messages/NodeMessages.hpp>
#include <rosipc/messages/ParameterMessages.hpp>
#include <rosipc/messages/PublisherMessages.hpp>
#include <rosipc/messages/ServiceMessages.hpp>
#include <rosipc/messages/SubscriberMessages.hpp>
#include <rosipc/messages/TransformMessages.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>
#include <foundation/varlokdata/Array.hpp>

namespace ros {
namespace interprocess {
namespace util {

// The registration entry point. librosipc registers every message class with
// Boost.Serialization from its static initializers, so loading by export key needs the
// library loaded and nothing more. A program that only loads through the transport and
// calls virtual operations names no symbol of librosipc, and a linker that drops unneeded
// libraries (--as-needed, the default on Debian) leaves it out: the program then knows no
// class at all. Every translation unit that includes this header calls this function
// while the program starts, which makes the program need librosipc. It returns true;
// the registrations are complete before any caller can reach it, and nobody has to call
// it by hand.
bool linkMessageRegistrations() noexcept;

namespace detail {
inline const bool messageRegistrationsLinked = linkMessageRegistrations();
} // namespace detail

} // namespace util
} // namespace interprocess
} // namespace ros
