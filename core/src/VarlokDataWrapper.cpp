#include <rosipc/core/VarlokDataWrapper.hpp>

#include <rosipc/core/SerializationFrame.hpp>

#include "ReaderTraits.hpp"

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>
#include <foundation/varlokdata/protobuf/VARLOK_Array.pb.h>

#include <boost/archive/iterators/binary_from_base64.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>
#include <boost/archive/iterators/istream_iterator.hpp>
#include <boost/archive/iterators/remove_whitespace.hpp>
#include <boost/archive/iterators/transform_width.hpp>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <istream>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace ros {
namespace interprocess {
namespace util {

namespace pb = foundation::varlokdata::protobuf;
using foundation::varlokdata::Array;

DataArrayBlobError::DataArrayBlobError(std::string message)
    : boost::archive::archive_exception(other_exception), message_(std::move(message))
{
}

DataArrayBlobError::~DataArrayBlobError() = default;

const char* DataArrayBlobError::what() const noexcept { return message_.c_str(); }

namespace {

template <class Archive>
const char* archiveName();
#define ROSIPC_ARCHIVE_NAME(unused, Archive, direction) \
    template <>                              \
    const char* archiveName<Archive>() { return #Archive; }
FOUNDATION_FOR_EACH_ARCHIVE(ROSIPC_ARCHIVE_NAME, _)
#undef ROSIPC_ARCHIVE_NAME

// "data array 2 of 3 (::boost::archive::binary_iarchive)": where in which archive.
template <class Archive>
std::string where(std::size_t index, std::size_t count)
{
    return "data array " + std::to_string(index + 1) + " of " + std::to_string(count) + " (" +
           archiveName<Archive>() + ")";
}

// --- Saving ---------------------------------------------------------------------------

// Hands protobuf's output to a binary archive as protobuf produces it, so the encoding is
// never assembled in a string of its own. Aliasing lets protobuf pass a large byte field
// straight from the message to the archive; everything else goes through a small buffer.
// An archive error is kept and raised once protobuf has stopped, so that no exception
// crosses protobuf's own code.
template <class Archive>
class ArchiveOutputStream final : public google::protobuf::io::ZeroCopyOutputStream {
public:
    explicit ArchiveOutputStream(Archive& ar) : ar_(ar) {}

    bool Next(void** data, int* size) override
    {
        if (!flush()) return false;
        *data = buffer_;
        *size = static_cast<int>(sizeof buffer_);
        pending_ = *size;
        byteCount_ += *size;
        return true;
    }

    void BackUp(int count) override
    {
        pending_ -= count;
        byteCount_ -= count;
    }

    int64_t ByteCount() const override { return byteCount_; }

    bool AllowsAliasing() const override { return true; }

    bool WriteAliasedRaw(const void* data, int size) override
    {
        if (!flush() || !write(data, static_cast<std::size_t>(size))) return false;
        byteCount_ += size;
        return true;
    }

    // Writes what protobuf has left in the buffer, then raises the archive's error if
    // there was one.
    void finish()
    {
        flush();
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    bool flush()
    {
        const int pending = pending_;
        pending_ = 0;
        return pending == 0 || write(buffer_, static_cast<std::size_t>(pending));
    }

    bool write(const void* data, std::size_t size)
    {
        if (failure_) return false;
        try {
            ar_.save_binary(data, size);
            return true;
        } catch (...) {
            failure_ = std::current_exception();
            return false;
        }
    }

    Archive& ar_;
    std::exception_ptr failure_;
    char buffer_[8192];
    int pending_ = 0;
    int64_t byteCount_ = 0;
};

// Writes the `length`-byte encoding of `message` into a binary archive.
template <class Archive>
bool writeStreamed(Archive& ar, const pb::VARLOK_Array& message, std::size_t length)
{
    ArchiveOutputStream<Archive> stream(ar);
    bool encoded = false;
    {
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.EnableAliasing(true);
        encoded = message.SerializeToCodedStream(&coded);
    } // hands back the part of the buffer that protobuf did not fill
    stream.finish();
    return encoded && static_cast<std::size_t>(stream.ByteCount()) == length;
}

// --- Loading --------------------------------------------------------------------------

// Feeds a binary archive's bytes to the protobuf parser as the parser asks for them,
// through one small buffer: the raw encoding is never held whole, and a length that claims
// far more than the archive holds fails at the archive's end. An archive error is kept and
// raised once protobuf has stopped, so that no exception crosses protobuf's own code.
template <class Archive>
class ArchiveInputStream final : public google::protobuf::io::ZeroCopyInputStream {
public:
    ArchiveInputStream(Archive& ar, std::size_t length)
        : ar_(ar), remaining_(length), buffer_(new char[std::min(length, kPiece)])
    {
    }

    bool Next(const void** data, int* size) override
    {
        if (backedUp_ == 0) {
            if (remaining_ == 0 || !read(std::min(remaining_, kPiece))) return false;
        }
        *data = buffer_.get() + (filled_ - backedUp_);
        *size = backedUp_;
        byteCount_ += backedUp_;
        backedUp_ = 0;
        return true;
    }

    void BackUp(int count) override
    {
        backedUp_ += count;
        byteCount_ -= count;
    }

    bool Skip(int count) override
    {
        const void* data = nullptr;
        int size = 0;
        while (count > 0) {
            if (!Next(&data, &size)) return false;
            if (size > count) {
                BackUp(size - count);
                return true;
            }
            count -= size;
        }
        return true;
    }

    int64_t ByteCount() const override { return byteCount_; }

    // Reads what the parser left of the encoding, then raises the archive's error if there
    // was one: an archive that ends inside an encoding is reported as such, whatever the
    // parser made of the bytes before.
    void finish()
    {
        while (remaining_ > 0 && read(std::min(remaining_, kPiece))) {
        }
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    static constexpr std::size_t kPiece = std::size_t{256} << 10;

    bool read(std::size_t piece)
    {
        if (failure_) return false;
        try {
            ar_.load_binary(buffer_.get(), piece);
        } catch (...) {
            failure_ = std::current_exception();
            return false;
        }
        remaining_ -= piece;
        filled_ = static_cast<int>(piece);
        backedUp_ = filled_;
        return true;
    }

    Archive& ar_;
    std::size_t remaining_;
    std::unique_ptr<char[]> buffer_;
    std::exception_ptr failure_;
    int filled_ = 0;
    int backedUp_ = 0;
    int64_t byteCount_ = 0;
};

// Protobuf reserves a byte field that reaches it in pieces at its full size only up to
// 50,000,000 bytes; a larger one it grows by doubling, copying it once more and holding
// up to 2.25 times its size. An encoding above this is read into one block instead, from
// which protobuf sizes every field exactly.
constexpr std::size_t kLargestEncodingParsedInPieces = 50000000;

// One block holding a whole encoding, for protobuf to parse in place.
class EncodingBuffer {
public:
    EncodingBuffer() = default;
    EncodingBuffer(const EncodingBuffer&) = delete;
    EncodingBuffer& operator=(const EncodingBuffer&) = delete;
    ~EncodingBuffer() { std::free(data_); }

    const char* data() const noexcept { return data_ == nullptr ? "" : data_; }
    char* data() noexcept { return data_; }

    // Keeps the bytes held so far. The allocator grows a large block by remapping its
    // pages, not by copying them.
    void resize(std::size_t size)
    {
        void* grown = std::realloc(data_, size);
        if (grown == nullptr) throw std::bad_alloc();
        data_ = static_cast<char*>(grown);
    }

private:
    char* data_ = nullptr;
};

// In binary archives the block starts at the size protobuf itself would reserve for a
// field and then grows with what has arrived, by at most 16 MiB at a time, so a length
// that claims far more than the archive holds fails at the archive's end, not at an
// allocation of the claimed size. A block this large is mapped memory from the start,
// which the allocator grows by remapping its pages, never by copying them.
constexpr std::size_t kLargestChunk = std::size_t{16} << 20;

template <class Archive>
void readGrowing(Archive& ar, std::size_t length, EncodingBuffer& buffer)
{
    std::size_t read = 0;
    while (read < length) {
        const std::size_t chunk = std::min(
            length - read, read == 0 ? kLargestEncodingParsedInPieces : std::min(read, kLargestChunk));
        buffer.resize(read + chunk);
        ar.load_binary(buffer.data() + read, chunk);
        read += chunk;
    }
}

// Text and XML archives decode one base64 run per binary operation. Through the archive
// alone the run has to be read in one piece, into a block of the claimed length.
template <class Archive>
void readWhole(Archive& ar, std::size_t length, EncodingBuffer& buffer)
{
    if (length == 0) return;
    buffer.resize(length);
    ar.load_binary(buffer.data(), length);
}

// Whether the base64 decoder stopped because the run ended, not at a character that has
// no place in base64: the stream is at its end, or, in XML, at the '<' that closes the
// element.
bool runEnded(std::istream& is, bool xml)
{
    using traits = std::istream::traits_type;
    if (is.eof()) return true;
    const traits::int_type next = is.rdbuf()->sgetc();
    return traits::eq_int_type(next, traits::eof()) || (xml && traits::eq_int_type(next, traits::to_int_type('<')));
}

// The first block for a base64 run from a stream: a run of this size or less is decoded
// into a block of its claimed length, as from the archive.
constexpr std::size_t kFirstDecodedBlock = std::size_t{64} << 10;

// Decodes the base64 run at the stream as Boost's text and XML readers do, with the same
// iterator and the same checks before and after, but into a block that grows with what is
// decoded: a length that claims far more than the run holds fails where the run ends. A
// run that ends short is an input stream error; a character that has no place in base64
// raises Boost's own dataflow_exception, as it always has.
void decodeGrowing(std::istream& is, bool xml, std::size_t length, std::size_t index, std::size_t count,
                   EncodingBuffer& buffer)
{
    namespace it = boost::archive::iterators;
    if (length == 0) return;
    if (is.fail()) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
    }
    using Decoder = it::transform_width<
        it::binary_from_base64<it::remove_whitespace<it::istream_iterator<char>>, std::istream::int_type>, 8, 6,
        char>;
    // Boost's stream iterator leaves a member that it never reads unset, and copies it as
    // the decoder is built from it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    Decoder decoder = Decoder(it::istream_iterator<char>(is));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    std::size_t decoded = 0;
    try {
        while (decoded < length) {
            const std::size_t chunk =
                std::min(length - decoded, decoded == 0 ? kFirstDecodedBlock : std::min(decoded, kLargestChunk));
            buffer.resize(decoded + chunk);
            char* out = buffer.data() + decoded;
            for (std::size_t k = 0; k < chunk; ++k) {
                *out++ = static_cast<char>(*decoder++);
            }
            decoded += chunk;
        }
    } catch (const it::dataflow_exception&) {
        if (!runEnded(is, xml)) throw;
        // Boost's exception holds 128 characters: the array and the claim, not the kind.
        const std::string array = "data array " + std::to_string(index + 1) + " of " + std::to_string(count);
        const std::string claim = "claims " + std::to_string(length) + " bytes, more than its base64 run holds";
        throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                                array.c_str(), claim.c_str());
    }
    // What is left of the run, up to a blank or the end, as Boost skips it.
    for (;;) {
        const std::istream::int_type c = is.get();
        if (is.eof()) break;
        if (std::isspace(static_cast<unsigned char>(std::istream::traits_type::to_char_type(c))) != 0) break;
    }
}

// Reads the `length`-byte encoding of array `index` of `count` from the archive into
// `message`; false when it does not parse. The raw bytes are gone on return, before an
// array is made of the parsed ones.
template <class Archive>
bool readEncoding(Archive& ar, std::size_t length, std::size_t index, std::size_t count,
                  pb::VARLOK_Array& message)
{
    const int size = static_cast<int>(length);
    const bool rawBytes = frame::carriesRawBytes(ar);
    if (rawBytes && length <= kLargestEncodingParsedInPieces) {
        ArchiveInputStream<Archive> stream(ar, length);
        const bool parsed = message.ParseFromBoundedZeroCopyStream(&stream, size);
        stream.finish();
        return parsed;
    }
    EncodingBuffer buffer;
    if (rawBytes) {
        readGrowing(ar, length, buffer);
    } else if (const frame::detail::ReaderTraits traits = frame::detail::readerTraits(ar); traits.lentStream) {
        decodeGrowing(*traits.lentStream, traits.xml, length, index, count, buffer);
    } else {
        readWhole(ar, length, buffer);
    }
    return message.ParseFromArray(std::as_const(buffer).data(), size);
}

} // namespace

VarlokDataWrapper::VarlokDataWrapper(std::vector<Array>& data)
    : data_(data), factory_(), context_(factory_, false, false, nullptr, nullptr)
{
}

template <class Archive>
void VarlokDataWrapper::save(Archive& ar, unsigned int /*version*/) const
{
    const std::size_t count = data_.size();
    ar << boost::serialization::make_nvp("numel", count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto doesNotEncode = [&] {
            return DataArrayBlobError(where<Archive>(i, count) +
                                      " does not encode: one encoded array holds at most " +
                                      std::to_string(kMaxEncodedArrayLength) + " bytes");
        };
        const std::unique_ptr<pb::VARLOK_Array> message = context_.convertToProtobuf(data_[i]);
        if (!message) throw doesNotEncode();
        if (frame::carriesRawBytes(ar)) {
            // The length is known before a byte is written, so the encoding goes into the
            // archive as protobuf makes it.
            const std::size_t length = message->ByteSizeLong();
            if (length > kMaxEncodedArrayLength) throw doesNotEncode();
            ar << boost::serialization::make_nvp("PayLoadLength", length);
            if (!writeStreamed(ar, *message, length)) throw doesNotEncode();
        } else {
            std::string encoding;
            if (!message->SerializeToString(&encoding)) throw doesNotEncode();
            const std::size_t length = encoding.size();
            ar << boost::serialization::make_nvp("PayLoadLength", length);
            ar.save_binary(encoding.data(), length);
        }
    }
}

template <class Archive>
void VarlokDataWrapper::load(Archive& ar, unsigned int /*version*/)
{
    std::size_t count = 0;
    ar >> boost::serialization::make_nvp("numel", count);
    // No reserve from the count: it is only as good as the archive, and each array that
    // is really there costs at least its length in the archive.
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t length = 0;
        ar >> boost::serialization::make_nvp("PayLoadLength", length);
        if (length > kMaxEncodedArrayLength) {
            throw DataArrayBlobError("\"PayLoadLength\" of " + where<Archive>(i, count) +
                                     " claims " + std::to_string(length) +
                                     " bytes; one encoded array holds at most " +
                                     std::to_string(kMaxEncodedArrayLength));
        }
        std::unique_ptr<pb::VARLOK_Array> message(pb::createVARLOK_Array());
        const bool parsed = readEncoding(ar, length, i, count, *message);
        if (!parsed) {
            throw DataArrayBlobError("the " + std::to_string(length) + "-byte encoding of " +
                                     where<Archive>(i, count) +
                                     " does not parse as a data array");
        }
        data_.push_back(context_.convertFromProtobuf(std::move(message)));
    }
}

// Output kinds get `save`, input kinds `load`.
#define ROSIPC_WRAPPER_HOOK_save(Archive) \
    template void VarlokDataWrapper::save<Archive>(Archive&, unsigned int) const;
#define ROSIPC_WRAPPER_HOOK_load(Archive) \
    template void VarlokDataWrapper::load<Archive>(Archive&, unsigned int);
#define ROSIPC_WRAPPER_HOOK(unused, Archive, direction) ROSIPC_WRAPPER_HOOK_##direction(Archive)
FOUNDATION_FOR_EACH_ARCHIVE(ROSIPC_WRAPPER_HOOK, _)
#undef ROSIPC_WRAPPER_HOOK
#undef ROSIPC_WRAPPER_HOOK_load
#undef ROSIPC_WRAPPER_HOOK_save

} // namespace util
} // namespace interprocess
} // namespace ros
