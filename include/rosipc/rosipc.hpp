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
