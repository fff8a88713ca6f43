// Small helpers the message tests share: a message's diagnostic line, and a round trip
// through a pointer to Message in one archive kind.
#pragma once

#include <foundation/msg_svc/exchange/Message.hpp>
#include <foundation/msg_svc/exchange/Transport.hpp>

#include <memory>
#include <sstream>
#include <string>

namespace rosipc_test {

inline std::string line(const foundation::msg_svc::exchange::Message& message, int indent = 0)
{
    std::ostringstream os;
    message.toString(os, indent);
    return os.str();
}

// The message saved and loaded back through Message* in `kind`; null when the loaded
// object is not a T.
template <class T>
std::unique_ptr<T> roundTrip(const T& message, foundation::msg_svc::exchange::ArchiveKind kind)
{
    std::unique_ptr<foundation::msg_svc::exchange::Message> loaded =
        foundation::msg_svc::exchange::loadMessage(foundation::msg_svc::exchange::saveMessage(message, kind), kind);
    auto* typed = dynamic_cast<T*>(loaded.get());
    if (typed == nullptr) return nullptr;
    loaded.release();
    return std::unique_ptr<T>(typed);
}

} // namespace rosipc_test
