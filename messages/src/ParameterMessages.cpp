#include <rosipc/messages/ParameterMessages.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
