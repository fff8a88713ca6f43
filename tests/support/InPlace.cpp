/*
 * Saves a held object through its base pointer or in place, loads it again in place, and can note
 * where each pair of the archive lies. Subject forwards to a Holder, whose template Held knows the
 * base; for work in place it hands out a DynamicObject, a view of the object's address and
 * run-time type. Saves end in saveNamed, or in recordWith when spans are wanted, and loads in
 * place end in loadNamed. Each builds one archive on a string stream, so no archive state passes
 * from call to call. The spans then tell withNumber which bytes to replace.
 */
#include "InPlace.hpp"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/archive/detail/basic_pointer_oserializer.hpp>
#include <boost/archive/detail/polymorphic_oarchive_route.hpp>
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
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/tracking.hpp>

#include <cctype>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace rosipc_test {

namespace {

namespace ba = boost::archive;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::Reply;

// Stands in the archive for an object of a class known only at run time: hands the
// object to the serializer that Boost registered for that class in the archive's kind.
// It writes nothing of its own, so the archive holds exactly what the class writes.
struct DynamicObject {
    // Start of the complete object, not of its base part, because the registered serializer casts
    // it back to the object's own class.
    void* address;
    const boost::serialization::extended_type_info* type;

    // Each archive type has a map of its own, so Archive has to be the type the class was
    // registered with: for the polymorphic kinds the interface, such as polymorphic_oarchive, not
    // the concrete archive. A class absent from that map raises logic_error.
    template <class Archive>
    const ba::detail::basic_serializer& serializerIn() const
    {
        const ba::detail::basic_serializer* found = ba::detail::archive_serializer_map<Archive>::find(*type);
        if (found == nullptr) {
            throw std::logic_error(std::string("no serializer for ") + type->get_key());
        }
        return *found;
    }

    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        // The map holds the pointer serializers registered for an archive, which is what makes the
        // downcast valid. The object serializer inside it writes the object's content without
        // treating it as a pointer.
        const auto& pointer = static_cast<const ba::detail::basic_pointer_oserializer&>(serializerIn<Archive>());
        ar.save_object(address, pointer.get_basic_serializer());
    }

    template <class Archive>
    void load(Archive& ar, unsigned int)
    {
        // The pointer serializer itself would create a new object; the object serializer taken
        // from it fills the one already at the address.
        const auto& pointer = static_cast<const ba::detail::basic_pointer_iserializer&>(serializerIn<Archive>());
        ar.load_object(address, pointer.get_basic_serializer());
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

} // namespace
} // namespace rosipc_test

// These traits keep Boost from adding a class id, a version or an object id for the wrapper
// itself. They specialise Boost templates, so they stand at global scope, ahead of the first use
// of the class with an archive.
BOOST_CLASS_IMPLEMENTATION(rosipc_test::DynamicObject, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(rosipc_test::DynamicObject, boost::serialization::track_never)

namespace rosipc_test {

namespace {

// The name becomes the outermost XML tag, so it has to match between saving and loading.
const char* rootName(Base base) { return base == Base::Message ? "Message" : "Reply"; }

// A polymorphic archive that notes where each pair begins and ends; it writes what the
// archive behind it writes.
template <class Impl>
class SpanRecorder : public ba::detail::polymorphic_oarchive_route<Impl> {
public:
    SpanRecorder(std::ostringstream& stream, std::vector<PairSpan>& spans)
        : ba::detail::polymorphic_oarchive_route<Impl>(stream, 0), stream_(stream), spans_(spans)
    {
    }

private:
    std::size_t position() { return static_cast<std::size_t>(stream_.tellp()); }

    void save_start(const char* name) override
    {
        if (name != nullptr) {
            // Keeps an index, since a pointer into spans_ would dangle once a nested pair makes
            // the vector grow.
            open_.push_back(spans_.size());
            // The depth is taken after the push: the outermost pair sees a stack of one and gets
            // 0, a pair inside it gets 1. The position is read before the start tag is written, so
            // an XML span includes that tag. The end stays 0 until save_end fills it.
            spans_.push_back({name, static_cast<int>(open_.size()) - 1, position(), 0});
        }
        this->Impl::save_start(name);
    }

    void save_end(const char* name) override
    {
        // Runs before the position is read, so that an XML end tag falls inside the span.
        this->Impl::save_end(name);
        if (name != nullptr) {
            spans_[open_.back()].end = position();
            open_.pop_back();
        }
    }

    std::ostringstream& stream_;
    std::vector<PairSpan>& spans_;
    // Indices into spans_ of the pairs begun but not yet ended, innermost last; pairs nest, so the
    // last one is the one to close.
    std::vector<std::size_t> open_;
};

// As the transport does: Boost's XML reader reads the archive's closing tag in its
// destructor and terminates the process if the input ends inside it, so the tag is read
// here, while the archive is alive, and the stream failed before the archive goes.
template <class IArchive, class IInterface, class T>
void loadNamed(const std::string& archive, const char* name, T& value)
{
    std::istringstream is(archive, std::ios::binary);
    IArchive ia(is);
    // The cast selects the archive type that the serializers are instantiated for and looked up
    // under.
    static_cast<IInterface&>(ia) >> boost::serialization::make_nvp(name, value);
    // Tests for a base, not for equality, so that an archive built on xml_iarchive takes this
    // branch too.
    if constexpr (std::is_base_of_v<ba::xml_iarchive, IArchive>) {
        for (int c = is.get(); c != '>'; c = is.get()) {
            // The get that met the end has already set failbit, so the archive's destructor finds
            // a failed stream on this path as well.
            if (c == std::istringstream::traits_type::eof()) {
                throw ba::archive_exception(ba::archive_exception::input_stream_error);
            }
        }
        is.setstate(std::ios::failbit);
    }
}

template <class OArchive, class OInterface, class T>
std::string saveNamed(const char* name, const T& value)
{
    std::ostringstream os(std::ios::binary);
    {
        // The inner scope destroys the archive before the string is taken, because the XML archive
        // writes its closing tag in its destructor.
        OArchive oa(os);
        static_cast<OInterface&>(oa) << boost::serialization::make_nvp(name, value);
    }
    return std::move(os).str();
}

template <class T>
std::string saveIn(ArchiveKind kind, const char* name, const T& value)
{
    switch (kind) {
    case ArchiveKind::Binary: return saveNamed<ba::binary_oarchive, ba::binary_oarchive>(name, value);
    case ArchiveKind::Text: return saveNamed<ba::text_oarchive, ba::text_oarchive>(name, value);
    case ArchiveKind::Xml: return saveNamed<ba::xml_oarchive, ba::xml_oarchive>(name, value);
    case ArchiveKind::PolymorphicBinary:
        return saveNamed<ba::polymorphic_binary_oarchive, ba::polymorphic_oarchive>(name, value);
    case ArchiveKind::PolymorphicText:
        return saveNamed<ba::polymorphic_text_oarchive, ba::polymorphic_oarchive>(name, value);
    case ArchiveKind::PolymorphicXml:
        return saveNamed<ba::polymorphic_xml_oarchive, ba::polymorphic_oarchive>(name, value);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    throw std::logic_error("unknown archive kind");
}

template <class T>
void loadIn(ArchiveKind kind, const std::string& archive, const char* name, T& value)
{
    switch (kind) {
    case ArchiveKind::Binary: return loadNamed<ba::binary_iarchive, ba::binary_iarchive>(archive, name, value);
    case ArchiveKind::Text: return loadNamed<ba::text_iarchive, ba::text_iarchive>(archive, name, value);
    case ArchiveKind::Xml: return loadNamed<ba::xml_iarchive, ba::xml_iarchive>(archive, name, value);
    case ArchiveKind::PolymorphicBinary:
        return loadNamed<ba::polymorphic_binary_iarchive, ba::polymorphic_iarchive>(archive, name, value);
    case ArchiveKind::PolymorphicText:
        return loadNamed<ba::polymorphic_text_iarchive, ba::polymorphic_iarchive>(archive, name, value);
    case ArchiveKind::PolymorphicXml:
        return loadNamed<ba::polymorphic_xml_iarchive, ba::polymorphic_iarchive>(archive, name, value);
    }
    throw std::logic_error("unknown archive kind");
}

template <class Impl, class T>
SpannedArchive recordWith(const char* name, const T& value)
{
    SpannedArchive out;
    std::ostringstream os(std::ios::binary);
    {
        // Fills out.spans by reference while it writes; as in saveNamed, it has to be gone before
        // the bytes are taken.
        SpanRecorder<Impl> oa(os, out.spans);
        static_cast<ba::polymorphic_oarchive&>(oa) << boost::serialization::make_nvp(name, value);
    }
    out.bytes = std::move(os).str();
    return out;
}

// A polymorphic kind shares the recorder of its plain kind, as the recorder is itself a
// polymorphic archive over that implementation.
template <class T>
SpannedArchive record(ArchiveKind kind, const char* name, const T& value)
{
    if (isBinary(kind)) return recordWith<ba::binary_oarchive>(name, value);
    if (isText(kind)) return recordWith<ba::text_oarchive>(name, value);
    return recordWith<ba::xml_oarchive>(name, value);
}

} // namespace

// Hides from Subject which base the object is held through. The destructor is virtual because
// Subject deletes a Held through this type.
struct Subject::Holder {
    virtual ~Holder() = default;
    virtual Base base() const noexcept = 0;
    virtual const void* address() const noexcept = 0;
    virtual DynamicObject dynamic() = 0;
    virtual std::string exportKey() const = 0;
    virtual std::string xml() const = 0;
    virtual std::string line() const = 0;
    virtual SpannedArchive recordThroughBase(ArchiveKind kind) const = 0;
};

namespace {

template <class B>
struct Held final : Subject::Holder {
    explicit Held(std::unique_ptr<B> o) : object(std::move(o)) {}

    Base base() const noexcept override { return std::is_same_v<B, Message> ? Base::Message : Base::Reply; }
    const void* address() const noexcept override { return object.get(); }

    const boost::serialization::extended_type_info& type() const
    {
        // Looks the class up by the object's run-time type, so a Held of Message finds the derived
        // class; null means that class was never registered.
        const auto* eti = boost::serialization::extended_type_info_typeid<B>::get_const_instance()
                              .get_derived_extended_type_info(*object);
        if (eti == nullptr) throw std::logic_error("the object's class is not registered");
        return *eti;
    }

    // A dynamic_cast to void* gives the start of the most derived object, which differs from
    // address() when the base part lies at an offset.
    DynamicObject dynamic() override { return {dynamic_cast<void*>(object.get()), &type()}; }

    std::string exportKey() const override
    {
        const char* key = type().get_key();
        return key != nullptr ? key : "";
    }

    std::string xml() const override { return saveIn(ArchiveKind::Xml, rootName(base()), pointer()); }

    std::string line() const override
    {
        std::ostringstream os;
        object->toString(os, 0);
        return os.str();
    }

    SpannedArchive recordThroughBase(ArchiveKind kind) const override
    {
        return record(kind, rootName(base()), pointer());
    }

    // Saving this pointer rather than the object makes Boost record which derived class it points
    // to.
    const B* pointer() const { return object.get(); }

    std::unique_ptr<B> object;
};

} // namespace

Subject::Subject(std::unique_ptr<Holder> holder) : holder_(std::move(holder)) {}
// Defaulted here, where Holder is a complete type, because unique_ptr has to be able to delete it.
// A moved-from Subject holds null, so it can only be assigned to or destroyed.
Subject::Subject(Subject&&) noexcept = default;
Subject& Subject::operator=(Subject&&) noexcept = default;
Subject::~Subject() = default;

Subject Subject::load(const std::string& archive, ArchiveKind kind, Base base)
{
    namespace ex = foundation::msg_svc::exchange;
    if (base == Base::Message) return Subject(std::make_unique<Held<Message>>(ex::loadMessage(archive, kind)));
    return Subject(std::make_unique<Held<Reply>>(ex::loadReply(archive, kind)));
}

Base Subject::base() const noexcept { return holder_->base(); }
std::string Subject::exportKey() const { return holder_->exportKey(); }
std::string Subject::xml() const { return holder_->xml(); }
std::string Subject::line() const { return holder_->line(); }
const void* Subject::address() const noexcept { return holder_->address(); }

std::string Subject::saveInPlace(ArchiveKind kind) const
{
    const DynamicObject object = holder_->dynamic();
    return saveIn(kind, "object", object);
}

// The object's own class, not the archive, picks the serializer, so the archive has to come from
// saveInPlace on the same class and kind. The local is only a view; the fields are read straight
// into the held object.
void Subject::loadInPlace(const std::string& archive, ArchiveKind kind)
{
    DynamicObject object = holder_->dynamic();
    loadIn(kind, archive, "object", object);
}

SpannedArchive Subject::saveSpanned(ArchiveKind kind, Placement placement) const
{
    if (placement == Placement::ThroughBase) return holder_->recordThroughBase(kind);
    const DynamicObject object = holder_->dynamic();
    return record(kind, "object", object);
}

// In a text archive, a span over " 12" with the value 7 skips the space, finds two digits and
// gives " 7". The result is one byte shorter, so spans recorded after that point no longer fit it;
// a binary archive keeps its length.
std::string withNumber(const std::string& archive, const PairSpan& span, ArchiveKind kind, std::uint64_t value)
{
    std::string out = archive;
    if (isBinary(kind)) {
        // Stops a span that covers a narrower number or several fields from being overwritten in
        // part or beyond its end.
        if (span.end - span.begin != sizeof value) throw std::logic_error(span.name + " is not 8 bytes");
        std::memcpy(&out[span.begin], &value, sizeof value);
        return out;
    }
    // Text: a delimiter, then the digits. XML: the start tag, the digits, the end tag.
    std::size_t at = span.begin;
    // Skips the start tag, so that digits in a tag name or an attribute are not taken for the
    // value.
    if (isXml(kind)) at = archive.find('>', at) + 1;
    while (at < span.end && !std::isdigit(static_cast<unsigned char>(archive[at]))) ++at;
    std::size_t digits = at;
    while (digits < span.end && std::isdigit(static_cast<unsigned char>(archive[digits]))) ++digits;
    // Also reached when the span is empty, as both scans stop at its end.
    if (digits == at) throw std::logic_error(span.name + " holds no number");
    out.replace(at, digits - at, std::to_string(value));
    return out;
}

} // namespace rosipc_test
