#include <rosipc/messages/TransformMessages.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
