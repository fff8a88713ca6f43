// Saving and loading through a base pointer in each archive kind.
#include <foundation/msg_svc/exchange/Transport.hpp>

#include <boost/archive/archive_exception.hpp>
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

#include <array>
#include <istream>
#include <ostream>
#include <sstream>

namespace foundation {
namespace msg_svc {
namespace exchange {

namespace {

constexpr std::array<std::pair<ArchiveKind, std::string_view>, 6> kKindNames{{
    {ArchiveKind::Binary, "binary"},
    {ArchiveKind::Text, "text"},
    {ArchiveKind::Xml, "xml"},
    {ArchiveKind::PolymorphicBinary, "polymorphic-binary"},
    {ArchiveKind::PolymorphicText, "polymorphic-text"},
    {ArchiveKind::PolymorphicXml, "polymorphic-xml"},
}};

// The element under which the pointer stands in XML archives.
template <class Base>
const char* rootName();
template <>
const char* rootName<Message>() { return "Message"; }
template <>
const char* rootName<Reply>() { return "Reply"; }

// `Archive` is a concrete archive or the polymorphic interface it is used through.
template <class Archive, class Base>
void saveThrough(Archive& oa, const Base& object)
{
    const Base* pointer = &object;
    oa << boost::serialization::make_nvp(rootName<Base>(), pointer);
}

template <class Archive, class Base>
std::unique_ptr<Base> loadThrough(Archive& ia)
{
    Base* pointer = nullptr;
    ia >> boost::serialization::make_nvp(rootName<Base>(), pointer);
    return std::unique_ptr<Base>(pointer);
}

template <class OArchive, class Interface, class Base>
void saveWith(std::ostream& os, const Base& object)
{
    OArchive oa(os);
    saveThrough(static_cast<Interface&>(oa), object);
}

template <class IArchive, class Interface, class Base>
std::unique_ptr<Base> loadWith(std::istream& is)
{
    IArchive ia(is);
    return loadThrough<Interface, Base>(static_cast<Interface&>(ia));
}

[[noreturn]] void unknownKind()
{
    throw boost::archive::archive_exception(boost::archive::archive_exception::other_exception);
}

template <class Base>
void saveAny(std::ostream& os, const Base& object, ArchiveKind kind)
{
    namespace ba = boost::archive;
    switch (kind) {
    case ArchiveKind::Binary: return saveWith<ba::binary_oarchive, ba::binary_oarchive>(os, object);
    case ArchiveKind::Text: return saveWith<ba::text_oarchive, ba::text_oarchive>(os, object);
    case ArchiveKind::Xml: return saveWith<ba::xml_oarchive, ba::xml_oarchive>(os, object);
    case ArchiveKind::PolymorphicBinary:
        return saveWith<ba::polymorphic_binary_oarchive, ba::polymorphic_oarchive>(os, object);
    case ArchiveKind::PolymorphicText:
        return saveWith<ba::polymorphic_text_oarchive, ba::polymorphic_oarchive>(os, object);
    case ArchiveKind::PolymorphicXml:
        return saveWith<ba::polymorphic_xml_oarchive, ba::polymorphic_oarchive>(os, object);
    }
    unknownKind();
}

template <class Base>
std::unique_ptr<Base> loadAny(std::istream& is, ArchiveKind kind)
{
    namespace ba = boost::archive;
    switch (kind) {
    case ArchiveKind::Binary: return loadWith<ba::binary_iarchive, ba::binary_iarchive, Base>(is);
    case ArchiveKind::Text: return loadWith<ba::text_iarchive, ba::text_iarchive, Base>(is);
    case ArchiveKind::Xml: return loadWith<ba::xml_iarchive, ba::xml_iarchive, Base>(is);
    case ArchiveKind::PolymorphicBinary:
        return loadWith<ba::polymorphic_binary_iarchive, ba::polymorphic_iarchive, Base>(is);
    case ArchiveKind::PolymorphicText:
        return loadWith<ba::polymorphic_text_iarchive, ba::polymorphic_iarchive, Base>(is);
    case ArchiveKind::PolymorphicXml:
        return loadWith<ba::polymorphic_xml_iarchive, ba::polymorphic_iarchive, Base>(is);
    }
    unknownKind();
}

template <class Base>
std::string saveToString(const Base& object, ArchiveKind kind)
{
    std::ostringstream os(std::ios::binary);
    saveAny(os, object, kind);
    return std::move(os).str();
}

template <class Base>
std::unique_ptr<Base> loadFromString(const std::string& archive, ArchiveKind kind)
{
    std::istringstream is(archive, std::ios::binary);
    return loadAny<Base>(is, kind);
}

} // namespace

std::string_view archiveKindName(ArchiveKind kind) noexcept
{
    for (const auto& [k, name] : kKindNames) {
        if (k == kind) return name;
    }
    return "unknown";
}

std::optional<ArchiveKind> archiveKindFromName(std::string_view name) noexcept
{
    for (const auto& [kind, n] : kKindNames) {
        if (n == name) return kind;
    }
    return std::nullopt;
}

void saveMessage(std::ostream& os, const Message& message, ArchiveKind kind)
{
    saveAny(os, message, kind);
}

std::unique_ptr<Message> loadMessage(std::istream& is, ArchiveKind kind)
{
    return loadAny<Message>(is, kind);
}

void saveReply(std::ostream& os, const Reply& reply, ArchiveKind kind) { saveAny(os, reply, kind); }

std::unique_ptr<Reply> loadReply(std::istream& is, ArchiveKind kind) { return loadAny<Reply>(is, kind); }

std::string saveMessage(const Message& message, ArchiveKind kind) { return saveToString(message, kind); }

std::unique_ptr<Message> loadMessage(const std::string& archive, ArchiveKind kind)
{
    return loadFromString<Message>(archive, kind);
}

std::string saveReply(const Reply& reply, ArchiveKind kind) { return saveToString(reply, kind); }

std::unique_ptr<Reply> loadReply(const std::string& archive, ArchiveKind kind)
{
    return loadFromString<Reply>(archive, kind);
}

} // namespace exchange
} // namespace msg_svc
} // namespace foundation
