// Parameter messages.
#include "Catalog.hpp"

#include <rosipc/messages/ParameterMessages.hpp>

namespace rosipc_test {

std::vector<CatalogRow> parameterRows() { return {}; }

} // namespace rosipc_test
