#include <rosipc/messages/PublisherMessages.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
