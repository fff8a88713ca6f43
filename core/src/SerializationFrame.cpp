#include <rosipc/core/SerializationFrame.hpp>

namespace ros {
namespace interprocess {
namespace util {

std::ostream& writeIndent(std::ostream& os, const int& count)
{
    // The formatted write pads " " to the field width and then resets the width, so the
    // indentation takes the stream's fill and leaves no width behind for the first value.
    os.width(count);
    return os << " ";
}

} // namespace util
} // namespace interprocess
} // namespace ros
