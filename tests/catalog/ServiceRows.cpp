// Service messages.
#include "Catalog.hpp"

#include <rosipc/messages/ServiceMessages.hpp>

namespace rosipc_test {

std::vector<CatalogRow> serviceRows() { return {}; }

} // namespace rosipc_test
