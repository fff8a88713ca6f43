#include <rosipc/messages/ServiceMessages.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
