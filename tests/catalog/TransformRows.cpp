// Transform messages.
#include "Catalog.hpp"

#include <rosipc/messages/TransformMessages.hpp>

namespace rosipc_test {

std::vector<CatalogRow> transformRows() { return {}; }

} // namespace rosipc_test
