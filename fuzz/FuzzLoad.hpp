// What every fuzz target does with its input: loads it as an archive of the target's kind
// through a pointer to Message and through a pointer to Reply. A load either raises one
// of the errors that reading an archive can raise, or yields an object that is then
// delivered to a recording handler, printed, saved again in every archive kind (which
// reads every field, data arrays included) and carried once more through a binary archive,
// which must give it back unchanged; nor may it have come from an archive cut short.
// Anything else stops the fuzzer: another exception escapes (std::bad_alloc included),
// and a broken promise traps.
#pragma once

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <cstddef>
#include <cstdint>

namespace rosipc_fuzz {

void loadEveryWay(const std::uint8_t* data, std::size_t size,
                  foundation::msg_svc::exchange::ArchiveKind kind);

} // namespace rosipc_fuzz
