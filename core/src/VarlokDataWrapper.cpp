#include <rosipc/core/VarlokDataWrapper.hpp>

#include <foundation/msg_svc/exchange/ArchiveKinds.hpp>
#include <foundation/varlokdata/protobuf/VARLOK_Array.pb.h>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <boost/archive/polymorphic_binary_iarchive.hpp>
#include <boost/archive/polymorphic_binary_oarchive.hpp>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <algorithm>
#include <exception>
#include <memory>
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

// Binary archives take and give the encoding as raw bytes, so consecutive binary
// operations make one run of bytes there. Text and XML archives turn each binary operation
// into a base64 run of its own, so there an encoding must pass in one operation.
template <class Archive>
bool carriesRawBytes(Archive& ar)
{
    if constexpr (std::is_same_v<Archive, boost::archive::binary_oarchive> ||
                  std::is_same_v<Archive, boost::archive::binary_iarchive>) {
        return true;
    } else if constexpr (std::is_same_v<Archive, boost::archive::polymorphic_oarchive>) {
        return dynamic_cast<boost::archive::polymorphic_binary_oarchive*>(&ar) != nullptr;
    } else if constexpr (std::is_same_v<Archive, boost::archive::polymorphic_iarchive>) {
        return dynamic_cast<boost::archive::polymorphic_binary_iarchive*>(&ar) != nullptr;
    } else {
        (void)ar;
        return false;
    }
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

// The bytes of one encoding as read from the archive, in one or more chunks.
class EncodingChunks {
public:
    char* append(std::size_t size)
    {
        chunks_.emplace_back(new char[size], size);
        return chunks_.back().first.get();
    }

    std::size_t chunkCount() const noexcept { return chunks_.size(); }
    const char* data(std::size_t i) const noexcept { return chunks_[i].first.get(); }
    std::size_t size(std::size_t i) const noexcept { return chunks_[i].second; }
    void release(std::size_t i) noexcept { chunks_[i].first.reset(); }

private:
    std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> chunks_;
};

// Hands the chunks to the protobuf parser in place, and frees each chunk as soon as the
// parser has moved past it, so the raw bytes and the parsed array overlap by one chunk.
class ChunkInputStream final : public google::protobuf::io::ZeroCopyInputStream {
public:
    explicit ChunkInputStream(EncodingChunks& chunks) : chunks_(chunks) {}

    bool Next(const void** data, int* size) override
    {
        if (backedUp_ > 0) {
            *data = chunks_.data(current_) + chunks_.size(current_) - backedUp_;
            *size = backedUp_;
            byteCount_ += backedUp_;
            backedUp_ = 0;
            return true;
        }
        const std::size_t next = started_ ? current_ + 1 : 0;
        if (next >= chunks_.chunkCount()) return false;
        if (started_) chunks_.release(current_);
        started_ = true;
        current_ = next;
        *data = chunks_.data(current_);
        *size = static_cast<int>(chunks_.size(current_));
        byteCount_ += *size;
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

private:
    EncodingChunks& chunks_;
    std::size_t current_ = 0;
    bool started_ = false;
    int backedUp_ = 0;
    int64_t byteCount_ = 0;
};

// Binary archives deliver the encoding as raw bytes, so it can be read in chunks that grow
// with what has arrived: a length that claims far more than the archive holds fails at
// the archive's end, not at an allocation of the claimed size.
constexpr std::size_t kFirstChunk = std::size_t{64} << 10;
constexpr std::size_t kLargestChunk = std::size_t{16} << 20;

template <class Archive>
void readChunked(Archive& ar, std::size_t length, EncodingChunks& chunks)
{
    std::size_t read = 0;
    while (read < length) {
        const std::size_t chunk =
            std::min(length - read, std::clamp(read, kFirstChunk, kLargestChunk));
        ar.load_binary(chunks.append(chunk), chunk);
        read += chunk;
    }
}

// Text and XML archives decode one base64 run per binary operation, so the encoding has
// to be read in one piece.
template <class Archive>
void readWhole(Archive& ar, std::size_t length, EncodingChunks& chunks)
{
    if (length != 0) ar.load_binary(chunks.append(length), length);
}

template <class Archive>
void readEncoding(Archive& ar, std::size_t length, EncodingChunks& chunks)
{
    if constexpr (std::is_same_v<Archive, boost::archive::binary_iarchive>) {
        readChunked(ar, length, chunks);
    } else if constexpr (std::is_same_v<Archive, boost::archive::polymorphic_iarchive>) {
        if (dynamic_cast<boost::archive::polymorphic_binary_iarchive*>(&ar) != nullptr) {
            readChunked(ar, length, chunks);
        } else {
            readWhole(ar, length, chunks);
        }
    } else {
        readWhole(ar, length, chunks);
    }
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
        if (carriesRawBytes(ar)) {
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
        EncodingChunks chunks;
        readEncoding(ar, length, chunks);

        std::unique_ptr<pb::VARLOK_Array> message(pb::createVARLOK_Array());
        ChunkInputStream stream(chunks);
        if (!message->ParseFromZeroCopyStream(&stream)) {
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
