// Publisher messages.
#include "Catalog.hpp"

#include <rosipc/messages/PublisherMessages.hpp>

namespace rosipc_test {

std::vector<CatalogRow> publisherRows() { return {}; }

} // namespace rosipc_test
