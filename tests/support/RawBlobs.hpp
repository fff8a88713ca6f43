// Writes what a data-array vector looks like in an archive, with any count, lengths and
// bytes: the way to make truncated, corrupt and hostile vectors in every archive kind.
// Its class traits are the wrapper's, so an archive of it reads back as a wrapper.
#pragma once

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace rosipc_test {

struct RawEntry {
    std::size_t claimedLength;  // written as "PayLoadLength"
    std::string bytes;          // written through the binary operation, whatever its size
};

struct RawBlobs {
    std::size_t numel = 0;
    std::vector<RawEntry> entries;

    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("numel", numel);
        for (const RawEntry& e : entries) {
            ar << boost::serialization::make_nvp("PayLoadLength", e.claimedLength);
            ar.save_binary(e.bytes.data(), e.bytes.size());
        }
    }
    template <class Archive>
    void load(Archive&, unsigned int)
    {
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

} // namespace rosipc_test

BOOST_CLASS_VERSION(rosipc_test::RawBlobs, 0)
BOOST_CLASS_TRACKING(rosipc_test::RawBlobs, boost::serialization::track_selectively)
