#include <rosipc/messages/SubscriberMessages.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
