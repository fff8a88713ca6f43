// What the processes need of a transport: save a message or a reply through a pointer to
// its base in a chosen archive kind, load one back, and an actor that delivers what it
// receives to its handler.
#pragma once

#include <foundation/msg_svc/exchange/Message.hpp>
#include <foundation/msg_svc/exchange/Reply.hpp>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace foundation {
namespace msg_svc {
namespace exchange {

// The archive a transport writes and reads. The polymorphic kinds go through
// `polymorphic_oarchive` / `polymorphic_iarchive` with the named archive behind them.
enum class ArchiveKind {
    Binary,
    Text,
    Xml,
    PolymorphicBinary,
    PolymorphicText,
    PolymorphicXml,
};

// "binary", "text", "xml", "polymorphic-binary", "polymorphic-text", "polymorphic-xml".
std::string_view archiveKindName(ArchiveKind kind) noexcept;
std::optional<ArchiveKind> archiveKindFromName(std::string_view name) noexcept;

// Saving writes one complete archive holding the object through a base pointer; loading
// reads one such archive and returns the object Boost created from its export key.
// Failures are Boost's exceptions (boost::archive::archive_exception and others) or
// whatever the object's own serialization raises; a save into a stream that does not
// take the whole archive raises archive_exception (output_stream_error).
//
// A caller's stream is read and written through its buffer: its exception mask never
// raises inside these helpers, so a failure reaches the caller as the exception above,
// never as std::ios_base::failure. Afterwards the stream holds the state the archive left
// it in (failbit after a text or XML archive that was cut, for instance; binary archives
// use the buffer alone and leave the state as it was), set without raising, and its mask
// is unchanged. The stream's locale is used; its format flags are not.
void saveMessage(std::ostream& os, const Message& message, ArchiveKind kind);
std::unique_ptr<Message> loadMessage(std::istream& is, ArchiveKind kind);
void saveReply(std::ostream& os, const Reply& reply, ArchiveKind kind);
std::unique_ptr<Reply> loadReply(std::istream& is, ArchiveKind kind);

// The same, to and from a string of archive bytes.
std::string saveMessage(const Message& message, ArchiveKind kind);
std::unique_ptr<Message> loadMessage(const std::string& archive, ArchiveKind kind);
std::string saveReply(const Reply& reply, ArchiveKind kind);
std::unique_ptr<Reply> loadReply(const std::string& archive, ArchiveKind kind);

// An actor owns its handler and delivers each message it receives to it. `Api` is a
// handler interface; the message decides which of its operations runs.
template <class Api>
class Actor {
public:
    explicit Actor(std::shared_ptr<Api> handler) : handler_(std::move(handler)) {}

    const std::shared_ptr<Api>& handler() const noexcept { return handler_; }

    // `Delivery` is the message-side interface that accepts a holder of `Api`; the
    // message must be bound to `Api`.
    template <class Delivery>
    DeliveryResult receive(Delivery& message) const
    {
        return message.deliver(handler_);
    }

private:
    std::shared_ptr<Api> handler_;
};

} // namespace exchange
} // namespace msg_svc
} // namespace foundation
