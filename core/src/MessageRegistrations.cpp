// The registration entry point that every message header references.
#include <rosipc/core/Registrations.hpp>

namespace ros {
namespace interprocess {
namespace util {

bool linkMessageRegistrations() noexcept
{
    // The family sources and the reply's source register their classes from their static
    // initializers, which the dynamic loader runs before anything can call into this
    // library; what matters is that a program calls it at all, and so needs librosipc.
    return true;
}

} // namespace util
} // namespace interprocess
} // namespace ros
