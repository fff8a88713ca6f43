/*
 * Joins the rows of the eight families into one table, built on the first call and returned by
 * reference on every call.
 */
#include "Catalog.hpp"

namespace rosipc_test {

const std::vector<CatalogRow>& catalog()
{
    static const std::vector<CatalogRow> rows = [] {
        std::vector<CatalogRow> all;
        for (auto family : {nodeRows, replyRows, publisherRows, subscriberRows, serviceRows, actionRows,
                            parameterRows, transformRows}) {
            // The loop keeps the vector from family() alive until it ends, so its rows can be
            // moved out.
            for (CatalogRow& r : family()) all.push_back(std::move(r));
        }
        return all;
    }();
    return rows;
}

} // namespace rosipc_test
