/*
 * Fills the probe's four fields from the constructor's arguments and applies the serialize and
 * export macros to both probe classes.
 */
#include "ProbeMessages.hpp"

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

namespace rosipc_test {

ProbeMessage::ProbeMessage(long handle_, const std::string& name_, const std::vector<Array>& data_,
                           const std::vector<Array>& extra_)
    : handle(handle_), name(name_), data(data_), extra(extra_)
{
}

ROSIPC_DEFINE_SERIALIZE_EXPLICIT(ProbeMessage)
ROSIPC_DEFINE_SERIALIZE_EXPLICIT(OtherProbeMessage)

} // namespace rosipc_test

// Used at global scope, so each class is named in full.
ROSIPC_MESSAGE_EXPORT(rosipc_test::ProbeMessage)
ROSIPC_MESSAGE_EXPORT(rosipc_test::OtherProbeMessage)
