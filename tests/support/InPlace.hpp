// A message or the reply of any registered class, held through its base, that the tests
// can save and load in place as well as through the base pointer. In place, the object is
// read through the serializer Boost registered for its own class, so a load that fails
// part-way leaves the object alive to be inspected. Also records where each name-value
// pair of an archive lies, so a test can cut an archive at a field or rewrite one number.
#pragma once

#include "support/KindPredicates.hpp"

#include <foundation/msg_svc/exchange/Message.hpp>
#include <foundation/msg_svc/exchange/Reply.hpp>
#include <foundation/msg_svc/exchange/Transport.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rosipc_test {

using foundation::msg_svc::exchange::ArchiveKind;

// Which base an object travels through.
enum class Base { Message, Reply };

// Where one name-value pair lies in an archive: from the stream position at which the
// archive begins the pair to the position after it. `depth` counts the pairs it stands in;
// the object itself is at depth 0, its base part and fields at depth 1.
struct PairSpan {
    std::string name;
    int depth;
    std::size_t begin;
    std::size_t end;
};

struct SpannedArchive {
    std::string bytes;
    std::vector<PairSpan> spans;  // in the order the archive begins them
};

enum class Placement { InPlace, ThroughBase };

class Subject {
public:
    Subject(Subject&&) noexcept;
    Subject& operator=(Subject&&) noexcept;
    ~Subject();

    // Loads an archive that the transport wrote, through a pointer to `base`; raises what
    // the load raises.
    static Subject load(const std::string& archive, ArchiveKind kind, Base base);

    Base base() const noexcept;
    // The export key of the object's class.
    std::string exportKey() const;
    // The object through its base pointer in an XML archive: every field as XML shows it.
    std::string xml() const;
    // The diagnostic line at indent 0.
    std::string line() const;
    // The base part of the object: a Message or a Reply.
    const void* address() const noexcept;

    std::string saveInPlace(ArchiveKind kind) const;
    // Raises what the load raises; the object keeps what was read before.
    void loadInPlace(const std::string& archive, ArchiveKind kind);

    // The archive of `kind` with the spans of its pairs. The bytes are those that the
    // archive kind writes (saveInPlace, or the transport's save for ThroughBase).
    SpannedArchive saveSpanned(ArchiveKind kind, Placement placement) const;

    struct Holder;

private:
    explicit Subject(std::unique_ptr<Holder> holder);
    std::unique_ptr<Holder> holder_;
};

// `archive` with the number that the span stands for replaced by `value`, written as the
// archive kind writes an unsigned 64-bit number (8 bytes in binary archives, decimal in
// text and XML archives).
std::string withNumber(const std::string& archive, const PairSpan& span, ArchiveKind kind,
                       std::uint64_t value);

} // namespace rosipc_test
