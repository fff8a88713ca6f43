#include <rosipc/messages/ActionMessages.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
