// The bases' own parts: empty in every archive kind, but present, so that the class
// information Boost writes for them and the frame of every message are complete.
#include <foundation/msg_svc/exchange/Message.hpp>
#include <foundation/msg_svc/exchange/Reply.hpp>
#include <foundation/msg_svc/exchange/Routing.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <utility>

namespace foundation {
namespace msg_svc {
namespace exchange {

Routing::Routing(std::string source, std::string destination)
    : source_(std::move(source)), destination_(std::move(destination))
{
}

Routing::~Routing() = default;

std::ostream& Routing::toString(std::ostream& os, int indent) const
{
    os.width(indent > 0 ? indent : 0);
    return os << "" << "Routing: " << source_ << " -> " << destination_;
}

Reply::~Reply() = default;

std::ostream& Reply::toString(std::ostream& os, int /*indent*/) const { return os; }

bool Reply::protectedEquals(const Reply& /*other*/) const { return true; }

Message::~Message() = default;

std::ostream& Message::toString(std::ostream& os, int /*indent*/) const { return os; }

bool Message::protectedEquals(const Message& /*other*/) const { return true; }

#define FOUNDATION_EMPTY_PART(Class, Archive, direction) \
    void Class::serializeExplicit(Archive& /*ar*/, unsigned int /*version*/) {}

FOUNDATION_FOR_EACH_ARCHIVE(FOUNDATION_EMPTY_PART, Message)
FOUNDATION_FOR_EACH_ARCHIVE(FOUNDATION_EMPTY_PART, Reply)

#undef FOUNDATION_EMPTY_PART

} // namespace exchange
} // namespace msg_svc
} // namespace foundation
