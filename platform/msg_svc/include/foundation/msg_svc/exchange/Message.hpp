// Message: the base of every request and callback message. It holds no data; the
// transport saves and loads messages through a pointer to it, and delivers them.
#pragma once

#include <foundation/msg_svc/exchange/ArchiveKinds.hpp>
#include <foundation/msg_svc/exchange/Reply.hpp>
#include <foundation/msg_svc/exchange/Routing.hpp>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/version.hpp>

#include <memory>
#include <ostream>

namespace foundation {
namespace msg_svc {
namespace exchange {

// What a delivery hands back to the actor: the handler's answer, if it made one.
// Two machine words; the empty result is both words zero.
using DeliveryResult = std::shared_ptr<Reply>;
static_assert(sizeof(DeliveryResult) == 2 * sizeof(void*),
              "a delivery result is two machine words");

class Message {
public:
    Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;

    // The virtual operations stand in this order; message classes and the handler
    // interfaces of the processes rely on the slots.
    virtual ~Message();
    virtual DeliveryResult deliver(Routing& routing) = 0;
    virtual std::ostream& toString(std::ostream& os, int indent) const;
    virtual bool protectedEquals(const Message& other) const;

    FOUNDATION_DECLARE_SERIALIZE_EXPLICIT()
};

} // namespace exchange
} // namespace msg_svc
} // namespace foundation

BOOST_CLASS_VERSION(foundation::msg_svc::exchange::Message, 1)
BOOST_CLASS_EXPORT_KEY(foundation::msg_svc::exchange::Message)
