// Subscriber messages.
#include "Catalog.hpp"

#include <rosipc/messages/SubscriberMessages.hpp>

namespace rosipc_test {

std::vector<CatalogRow> subscriberRows() { return {}; }

} // namespace rosipc_test
