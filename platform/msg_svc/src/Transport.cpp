// Saving and loading through a base pointer in each archive kind.
#include <foundation/msg_svc/exchange/Transport.hpp>
#include <foundation/msg_svc/exchange/TextSource.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/basic_iserializer.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/archive/impl/basic_xml_grammar.hpp>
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
#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/nvp.hpp>

#include <array>
#include <cstring>
#include <ios>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>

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

template <class OArchive>
constexpr bool kBinaryWriter = std::is_same_v<OArchive, boost::archive::binary_oarchive> ||
                               std::is_same_v<OArchive, boost::archive::polymorphic_binary_oarchive>;

// Boost's text and XML writers write an archive's last bytes while the archive is
// destroyed, and none of their writes is checked: a stream that stops taking bytes left
// a cut archive behind a save that returned normally. So the stream is checked once the
// archive is gone; a stream that was failed before the save took nothing either. Binary
// writers check every write themselves.
template <class OArchive, class Interface, class Base>
void saveWith(std::ostream& os, const Base& object)
{
    {
        OArchive oa(os);
        saveThrough(static_cast<Interface&>(oa), object);
    }
    if constexpr (!kBinaryWriter<OArchive>) {
        if (os.fail()) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error,
                                                    "the stream did not take the whole archive");
        }
    }
}

template <class IArchive>
constexpr bool kXmlReader = std::is_base_of_v<boost::archive::xml_iarchive, IArchive>;

// Boost's XML reader checks an end tag against the name it expects by reading the name
// as far as the tag is long, past the name's end when the tag is longer: a hostile tag
// reads out of bounds. So the transport's XML readers leave end tags unchecked; like
// Boost's text and binary readers they read the fields by their place in the archive.
//
// Binary and text readers read the archive's header themselves (see readHeader), so Boost
// is told there is none.
template <class IArchive>
constexpr unsigned int kReaderFlags =
    kXmlReader<IArchive> ? boost::archive::no_xml_tag_checking : boost::archive::no_header;

// Text and XML readers lend their stream to the fields (TextSource); binary readers read
// through the stream's buffer alone and lend nothing.
template <class Reader>
constexpr bool kTextualReader = !std::is_same_v<Reader, boost::archive::binary_iarchive>;

class NoTextSource {};

template <class Reader, bool = kTextualReader<Reader>>
class LentStream : public NoTextSource {
public:
    explicit LentStream(std::istream&) noexcept {}
};

template <class Reader>
class LentStream<Reader, true> : public TextSource {
public:
    explicit LentStream(std::istream& stream) noexcept : stream_(stream) {}
    std::istream& textStream() noexcept final { return stream_; }

protected:
    std::istream& stream_;
};

// What a binary or text archive begins with: the length of Boost's signature, the
// signature, the library version. Boost reads the signature as a string, sized to the
// length the archive claims before a byte of it is read, so the transport reads the
// header itself, in Boost's format, and refuses any other length first.
const char* const kSignature = boost::archive::BOOST_ARCHIVE_SIGNATURE();
const std::size_t kSignatureLength = std::strlen(kSignature);

[[noreturn]] void invalidSignature(const char* what)
{
    throw boost::archive::archive_exception(boost::archive::archive_exception::invalid_signature, what);
}

// Before a byte of the signature is read.
void checkSignatureLength(std::size_t length)
{
    if (length != kSignatureLength) invalidSignature("the signature's length");
}

void checkSignature(const char* signature)
{
    if (std::memcmp(signature, kSignature, kSignatureLength) != 0) invalidSignature("the signature");
}

// The class key of an archive is at most this long; Boost refuses a longer one only after
// it has read it into a string of the length claimed.
constexpr std::size_t kMaxClassKeyLength = BOOST_SERIALIZATION_MAX_KEY_SIZE - 1;

// An XML root element without a class id or an object id leaves the value that Boost's
// reader never initialised. The transport sets both before the root is read: a root
// without a class id names no class and is refused like any other id that names none; a
// root without an object id reads as the first object, which it always is.
constexpr std::int_least16_t kNoClassId = -2;

// The archive a transport reads with: IArchive, watched where Boost reads the header and
// the class of the one object that a transport archive holds through a pointer.
// `Interface` is the archive type the classes are registered for (IArchive, or
// polymorphic_iarchive); `Reader` is the archive that reads: IArchive itself, or the one
// behind a polymorphic archive.
template <class IArchive, class Interface, class Reader>
class TransportReader final : public LentStream<Reader>, public IArchive {
public:
    explicit TransportReader(std::istream& stream)
        : LentStream<Reader>(stream), IArchive(stream, kReaderFlags<IArchive>)
    {
        if constexpr (std::is_same_v<Reader, boost::archive::xml_iarchive>) {
            this->gimpl->rv.class_id = kNoClassId;
            this->gimpl->rv.object_id = 0;
        } else {
            readHeader();
        }
    }

    // The class of the object, once Boost has read its key.
    const boost::serialization::extended_type_info* objectClass() const noexcept { return objectClass_; }

private:
    static constexpr bool kBinary = std::is_same_v<Reader, boost::archive::binary_iarchive>;

    Reader& reader() noexcept { return *this; }

    // Boost's own header reading, but for the length check ahead of the signature.
    void readHeader()
    {
        using boost::serialization::library_version_type;
        library_version_type version;
        if constexpr (kBinary) {
            std::size_t length = 0;
            reader().load_binary(&length, sizeof length);
            checkSignatureLength(length);
            std::array<char, 64> signature{};
            reader().load_binary(signature.data(), kSignatureLength);
            checkSignature(signature.data());
            // One byte of version; after it a zero byte that Boost skips, except before
            // version 6 and for version 7, whose next byte is skipped only when it is zero.
            const int v = this->m_sb.sbumpc();
            if (v >= 8 || v == 6) {
                this->m_sb.sbumpc();
            } else if (v == 7 && this->m_sb.sgetc() == 0) {
                this->m_sb.sbumpc();
            }
            // The end of the input reads as a version beyond any, as it does for Boost.
            version = library_version_type(v < 0 ? 0xffffu : static_cast<unsigned int>(v));
        } else {
            std::size_t length = 0;
            reader() >> length;
            checkSignatureLength(length);
            std::array<char, 64> signature{};
            this->stream_.get();
            this->stream_.read(signature.data(), static_cast<std::streamsize>(kSignatureLength));
            checkSignature(signature.data());
            reader() >> version;
        }
        this->boost::archive::detail::basic_iarchive::set_library_version(version);
        if (boost::archive::BOOST_ARCHIVE_VERSION() < version) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::unsupported_version);
        }
        if constexpr (kBinary) {
            this->boost::archive::basic_binary_iprimitive<Reader, char, std::char_traits<char>>::init();
        }
    }

    // A class key, in Boost's format for strings, refused when it claims more than a key
    // can be before anything is read for it.
    void readClassKey(boost::archive::class_name_type& key)
    {
        std::size_t length = 0;
        if constexpr (kBinary) {
            reader().load_binary(&length, sizeof length);
        } else {
            reader() >> length;
        }
        if (length > kMaxClassKeyLength) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::invalid_class_name);
        }
        char* const text = key.t;
        if constexpr (kBinary) {
            reader().load_binary(text, length);
        } else {
            this->stream_.get();
            this->stream_.read(text, static_cast<std::streamsize>(length));
            if (static_cast<std::size_t>(this->stream_.gcount()) != length) {
                throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                                        "the class key");
            }
        }
        text[length] = '\0';
    }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    // Boost takes the class id of a pointer from the archive as an index into its table
    // of the archive's classes without checking it, so an id that no class of the archive
    // has reads out of bounds. The first class id of a transport archive is that of its
    // first class, 0, or that of the null pointer, -1; anything else is refused before
    // Boost uses it.
    void vload(boost::archive::class_id_type& id) override
    {
        reader() >> id;
        if (classIdRead_) return;
        classIdRead_ = true;
        const boost::archive::class_id_type& read = id;
        const int value = read;
        if (value != 0 && value != -1) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::unregistered_class,
                                                    "class id of no class in the archive");
        }
    }

    // Boost dereferences the pointer serializer of the class a key names without checking
    // that there is one for this archive kind: a class exported for other kinds only, or
    // one whose library is still being loaded, has none. Such a key is refused.
    void vload(boost::archive::class_name_type& key) override
    {
        if constexpr (std::is_same_v<Reader, boost::archive::xml_iarchive>) {
            reader() >> key;
        } else {
            readClassKey(key);
        }
        const char* const read = key.t;
        const boost::serialization::extended_type_info* type = boost::serialization::extended_type_info::find(read);
        if (type != nullptr && boost::archive::detail::archive_serializer_map<Interface>::find(*type) == nullptr) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::unregistered_class, read,
                                                    "has no serializer for this archive kind");
        }
        if (objectClass_ == nullptr) objectClass_ = type;
    }
#pragma GCC diagnostic pop

    bool classIdRead_ = false;
    const boost::serialization::extended_type_info* objectClass_ = nullptr;
};

// Boost 1.74 creates the object of a pointer and stores its address in the pointer before
// it reads the object's fields; when they fail, or when the class turns out not to derive
// from the base asked for, it neither frees the object nor hands it over. The object is
// then one of the class whose key Boost read, and constructed: Boost runs the default
// constructor, which for the classes a transport carries cannot fail, before it reads
// anything. Every such class derives from its base alone, so the pointer holds the
// object's own address whether or not Boost got to cast it to the base. Its class's
// serializer for the archive kind destroys it.
template <class Interface, class Base>
void destroyCreated(const boost::serialization::extended_type_info* type, Base* pointer) noexcept
{
    if (pointer == nullptr || type == nullptr) return;
    const auto* serializer = static_cast<const boost::archive::detail::basic_pointer_iserializer*>(
        boost::archive::detail::archive_serializer_map<Interface>::find(*type));
    if (serializer != nullptr) serializer->get_basic_serializer().destroy(static_cast<void*>(pointer));
}

template <class Interface, class Base, class IArchive, class Reader>
std::unique_ptr<Base> loadThrough(TransportReader<IArchive, Interface, Reader>& ia)
{
    Base* pointer = nullptr;
    try {
        static_cast<Interface&>(ia) >> boost::serialization::make_nvp(rootName<Base>(), pointer);
    } catch (...) {
        destroyCreated<Interface>(ia.objectClass(), pointer);
        throw;
    }
    // An archive written by a transport always holds an object.
    if (pointer == nullptr) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::unregistered_class,
                                                "the archive holds a null pointer");
    }
    return std::unique_ptr<Base>(pointer);
}

// Boost's XML reader reads the closing tag of the archive in its destructor, and raises
// from there when the input ends before the tag does: the process terminates. So the
// transport reads that tag itself while the archive is alive, up to and including its
// '>' as Boost would, and an archive cut inside it is an input stream error like any
// other cut. The stream is then failed while the archive is destroyed, which has Boost
// read nothing more, and given back in the state the tag left it.
void readClosingTag(std::istream& is)
{
    using traits = std::istream::traits_type;
    if (is.fail()) return;  // Boost reads nothing from a failed stream either
    for (;;) {
        const traits::int_type c = is.get();
        if (traits::eq_int_type(c, traits::eof())) {
            throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
        }
        if (traits::eq_int_type(c, traits::to_int_type('>'))) return;
    }
}

template <class IArchive, class Interface, class Base, class Reader = IArchive>
std::unique_ptr<Base> loadWith(std::istream& is)
{
    std::unique_ptr<Base> loaded;
    std::ios::iostate after = std::ios::goodbit;
    {
        TransportReader<IArchive, Interface, Reader> ia(is);
        loaded = loadThrough<Interface, Base>(ia);
        if constexpr (kXmlReader<IArchive>) {
            readClosingTag(is);
            after = is.rdstate();
            is.setstate(std::ios::failbit);
        }
    }
    if constexpr (kXmlReader<IArchive>) is.clear(after);
    return loaded;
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
        return loadWith<ba::polymorphic_binary_iarchive, ba::polymorphic_iarchive, Base, ba::binary_iarchive>(is);
    case ArchiveKind::PolymorphicText:
        return loadWith<ba::polymorphic_text_iarchive, ba::polymorphic_iarchive, Base, ba::text_iarchive>(is);
    case ArchiveKind::PolymorphicXml:
        return loadWith<ba::polymorphic_xml_iarchive, ba::polymorphic_iarchive, Base, ba::xml_iarchive>(is);
    }
    unknownKind();
}

// Appends what an archive writes to a string the caller owns, so the finished archive is
// not copied out of a string stream.
class StringSink final : public std::streambuf {
public:
    explicit StringSink(std::string& out) : out_(out) {}

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) out_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        out_.append(data, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::string& out_;
};

// Lets an archive read a string in place, without a copy of it. Nothing is ever written
// through the get area: putting back a character other than the one read fails.
class StringSource final : public std::streambuf {
public:
    explicit StringSource(const std::string& in)
    {
        char* begin = const_cast<char*>(in.data());
        setg(begin, begin, begin + in.size());
    }
};

// A caller's stream is read and written through its buffer by a stream of the
// transport's own. Boost's archives do not survive a stream that raises: its first
// exception unwinds through an archive whose destructor uses the stream again, raises a
// second time and ends the process. The transport's stream raises nothing, so a failure
// reaches the caller as an archive_exception, and the caller's stream is then given the
// state the archive left it in (eofbit, failbit, badbit) without raising, its exception
// mask as it was. The transport's stream starts in the caller's stream's state, with its
// locale and tied stream, so that it reads and writes as the caller's stream would.
template <class Stream>
class BorrowedStream {
public:
    explicit BorrowedStream(Stream& caller) : caller_(caller), own_(caller.rdbuf())
    {
        if (caller.rdbuf() == nullptr) {
            throw boost::archive::archive_exception(std::is_base_of_v<std::istream, Stream>
                                                        ? boost::archive::archive_exception::input_stream_error
                                                        : boost::archive::archive_exception::output_stream_error,
                                                    "the stream has no buffer");
        }
        if (own_.getloc() != caller.getloc()) own_.imbue(caller.getloc());
        own_.tie(caller.tie());
        own_.clear(caller.rdstate());
    }

    BorrowedStream(const BorrowedStream&) = delete;
    BorrowedStream& operator=(const BorrowedStream&) = delete;

    ~BorrowedStream()
    {
        if (own_.rdstate() == caller_.rdstate()) return;
        try {
            caller_.clear(own_.rdstate());
        } catch (const std::ios_base::failure&) {
            // The state is set before the stream raises; what the load or save met is
            // reported by its own outcome.
        }
    }

    Stream& stream() noexcept { return own_; }

private:
    Stream& caller_;
    Stream own_;
};

template <class Base>
void saveToStream(std::ostream& os, const Base& object, ArchiveKind kind)
{
    BorrowedStream<std::ostream> borrowed(os);
    saveAny(borrowed.stream(), object, kind);
}

template <class Base>
std::unique_ptr<Base> loadFromStream(std::istream& is, ArchiveKind kind)
{
    BorrowedStream<std::istream> borrowed(is);
    return loadAny<Base>(borrowed.stream(), kind);
}

template <class Base>
std::string saveToString(const Base& object, ArchiveKind kind)
{
    std::string archive;
    StringSink sink(archive);
    std::ostream os(&sink);
    saveAny(os, object, kind);
    return archive;
}

template <class Base>
std::unique_ptr<Base> loadFromString(const std::string& archive, ArchiveKind kind)
{
    StringSource source(archive);
    std::istream is(&source);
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
    saveToStream(os, message, kind);
}

std::unique_ptr<Message> loadMessage(std::istream& is, ArchiveKind kind)
{
    return loadFromStream<Message>(is, kind);
}

void saveReply(std::ostream& os, const Reply& reply, ArchiveKind kind) { saveToStream(os, reply, kind); }

std::unique_ptr<Reply> loadReply(std::istream& is, ArchiveKind kind) { return loadFromStream<Reply>(is, kind); }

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
