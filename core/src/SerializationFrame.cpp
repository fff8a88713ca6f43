#include <rosipc/core/SerializationFrame.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <boost/archive/polymorphic_binary_iarchive.hpp>
#include <boost/archive/polymorphic_binary_oarchive.hpp>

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

namespace frame {

bool carriesRawBytes(const boost::archive::polymorphic_oarchive& ar) noexcept
{
    return dynamic_cast<const boost::archive::polymorphic_binary_oarchive*>(&ar) != nullptr;
}

bool carriesRawBytes(const boost::archive::polymorphic_iarchive& ar) noexcept
{
    return dynamic_cast<const boost::archive::polymorphic_binary_iarchive*>(&ar) != nullptr;
}

} // namespace frame
} // namespace util
} // namespace interprocess
} // namespace ros
