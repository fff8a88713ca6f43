// The two class templates through which every request and callback message derives from
// Message: ActorMessageAPI<Api> adds delivery to a handler of interface Api, and
// ActorMessage<Msg, Api> implements it for message class Msg. Delivery is double
// dispatch: the message's own virtual `deliver` picks the handler's `onMessage` overload
// for its class, with no table or lookup.
#pragma once

#include <foundation/msg_svc/exchange/Message.hpp>
#include <foundation/msg_svc/exchange/Routing.hpp>

#include <memory>
#include <sstream>

namespace foundation {
namespace msg_svc {
namespace exchange {

template <class Api>
class ActorMessageAPI : public Message {
public:
    using Message::deliver;

    // Hands this message to the `onMessage` overload of `handler` for its class and
    // returns that operation's result. `handler` must hold a handler.
    virtual DeliveryResult deliver(const std::shared_ptr<Api>& handler) = 0;
};

template <class Msg, class Api>
class ActorMessage : public ActorMessageAPI<Api> {
public:
    // Messages are delivered with a handler, never by routing alone: this runs no handler
    // and returns the empty result. The text it composes is not reported anywhere; it
    // stays as the record of what was asked.
    DeliveryResult deliver(Routing& routing) override
    {
        std::ostringstream text;
        text << "Never call ActorMessage::deliver" << std::endl << ' ';
        routing.toString(text, 0) << std::endl;
        return DeliveryResult();
    }

    DeliveryResult deliver(const std::shared_ptr<Api>& handler) override
    {
        return handler->onMessage(static_cast<const Msg&>(*this));
    }
};

} // namespace exchange
} // namespace msg_svc
} // namespace foundation
