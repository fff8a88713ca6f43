// A handler of every request that does nothing and answers with the empty result: what
// delivery costs on its own. Made in its own source, so that the benchmark's compiler
// cannot see which handler it calls.
#pragma once

#include <rosipc/core/HandlerInterfaces.hpp>

#include <memory>

namespace rosipc_bench {

std::shared_ptr<ros::interprocess::util::RosServiceAPI> makeNullService();

} // namespace rosipc_bench
