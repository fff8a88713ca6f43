/*
 * Gives each message class in the service list an override that returns a default-constructed
 * result, and hands the handler out only as a shared pointer to its interface.
 */
#include "NullService.hpp"

namespace rosipc_bench {
namespace {

using ros::interprocess::util::DeliveryResult;

#define ROSIPC_BENCH_IGNORE(Class) \
    DeliveryResult onMessage(const ros::interprocess::util::Class&) override { return DeliveryResult(); }

class NullService final : public ros::interprocess::util::RosServiceAPI {
public:
    ROSIPC_FOR_EACH_SERVICE_MESSAGE(ROSIPC_BENCH_IGNORE)
};

#undef ROSIPC_BENCH_IGNORE

} // namespace

std::shared_ptr<ros::interprocess::util::RosServiceAPI> makeNullService()
{
    return std::make_shared<NullService>();
}

} // namespace rosipc_bench
