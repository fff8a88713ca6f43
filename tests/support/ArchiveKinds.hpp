// The archive kinds the tests run over: each output kind with its input kind, the
// polymorphic ones with each archive that can stand behind them. One typed test body
// covers all eight archive classes.
#pragma once

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/polymorphic_binary_iarchive.hpp>
#include <boost/archive/polymorphic_binary_oarchive.hpp>
#include <boost/archive/polymorphic_text_iarchive.hpp>
#include <boost/archive/polymorphic_text_oarchive.hpp>
#include <boost/archive/polymorphic_xml_iarchive.hpp>
#include <boost/archive/polymorphic_xml_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace rosipc_test {

using foundation::msg_svc::exchange::ArchiveKind;

// OArchive and IArchive are the concrete archives; OInterface and IInterface are what the
// objects are saved and loaded through (the polymorphic interfaces for polymorphic kinds).
template <ArchiveKind Kind, class O, class I, class OI = O, class II = I>
struct ArchivePair {
    static constexpr ArchiveKind kind = Kind;
    using OArchive = O;
    using IArchive = I;
    using OInterface = OI;
    using IInterface = II;
    static constexpr bool isXml = Kind == ArchiveKind::Xml || Kind == ArchiveKind::PolymorphicXml;
    static constexpr bool isBinary =
        Kind == ArchiveKind::Binary || Kind == ArchiveKind::PolymorphicBinary;
};

namespace ba = boost::archive;
using BinaryPair = ArchivePair<ArchiveKind::Binary, ba::binary_oarchive, ba::binary_iarchive>;
using TextPair = ArchivePair<ArchiveKind::Text, ba::text_oarchive, ba::text_iarchive>;
using XmlPair = ArchivePair<ArchiveKind::Xml, ba::xml_oarchive, ba::xml_iarchive>;
using PolyBinaryPair = ArchivePair<ArchiveKind::PolymorphicBinary, ba::polymorphic_binary_oarchive,
                                   ba::polymorphic_binary_iarchive, ba::polymorphic_oarchive,
                                   ba::polymorphic_iarchive>;
using PolyTextPair = ArchivePair<ArchiveKind::PolymorphicText, ba::polymorphic_text_oarchive,
                                 ba::polymorphic_text_iarchive, ba::polymorphic_oarchive,
                                 ba::polymorphic_iarchive>;
using PolyXmlPair = ArchivePair<ArchiveKind::PolymorphicXml, ba::polymorphic_xml_oarchive,
                                ba::polymorphic_xml_iarchive, ba::polymorphic_oarchive,
                                ba::polymorphic_iarchive>;

using AllArchivePairs =
    ::testing::Types<BinaryPair, TextPair, XmlPair, PolyBinaryPair, PolyTextPair, PolyXmlPair>;

struct ArchivePairNames {
    // "polymorphic_binary": a '-' in a test name would read as a negative filter when a
    // death test runs the test again in a child process.
    template <class P>
    static std::string GetName(int)
    {
        std::string name(foundation::msg_svc::exchange::archiveKindName(P::kind));
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    }
};

// Saves `value` as one object under `name` in a fresh archive of kind P, without the
// archive header when `flags` says so.
template <class P, class T>
std::string saveObject(T& value, const char* name = "object", unsigned int flags = 0)
{
    std::ostringstream os(std::ios::binary);
    {
        typename P::OArchive oa(os, flags);
        static_cast<typename P::OInterface&>(oa) << boost::serialization::make_nvp(name, value);
    }
    return os.str();
}

// Loads one object under `name` from `archive` into `value`, in place.
template <class P, class T>
void loadObject(const std::string& archive, T& value, const char* name = "object",
                unsigned int flags = 0)
{
    std::istringstream is(archive, std::ios::binary);
    typename P::IArchive ia(is, flags);
    static_cast<typename P::IInterface&>(ia) >> boost::serialization::make_nvp(name, value);
}

} // namespace rosipc_test
