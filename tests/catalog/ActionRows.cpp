// Action messages.
#include "Catalog.hpp"

#include <rosipc/messages/ActionMessages.hpp>

namespace rosipc_test {

std::vector<CatalogRow> actionRows() { return {}; }

} // namespace rosipc_test
