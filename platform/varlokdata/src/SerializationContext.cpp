#include <foundation/varlokdata/SerializationContext.hpp>
#include <foundation/varlokdata/protobuf/VARLOK_Array.pb.h>

#include <utility>

namespace foundation {
namespace varlokdata {
namespace protobuf {

namespace {

// A 0-by-0 array travels without dimensions, so that the empty message and the empty
// array are the same thing.
bool isZeroByZero(const std::vector<std::size_t>& dimensions)
{
    return dimensions.size() == 2 && dimensions[0] == 0 && dimensions[1] == 0;
}

} // namespace

DataFrameWriter::~DataFrameWriter() = default;
DataFrameReader::~DataFrameReader() = default;

VARLOK_Array* createVARLOK_Array() { return new VARLOK_Array(); }

SerializationContext::SerializationContext(ArrayFactory& factory, bool useSharedMemory,
                                           bool allowDataFrames,
                                           std::shared_ptr<DataFrameWriter> frameWriter,
                                           std::shared_ptr<DataFrameReader> frameReader)
    : factory_(factory)
{
    if (useSharedMemory || allowDataFrames || frameWriter || frameReader) {
        throw ArrayError("client processes exchange plain arrays only: no shared memory, "
                         "no data frames");
    }
}

SerializationContext::~SerializationContext() = default;

std::unique_ptr<VARLOK_Array> SerializationContext::convertToProtobuf(const Array& array) const
{
    auto message = std::make_unique<VARLOK_Array>();
    message->set_type(static_cast<VARLOK_ElementType>(array.type()));
    if (!isZeroByZero(array.dimensions())) {
        auto* dimensions = message->mutable_dimensions();
        dimensions->Reserve(static_cast<int>(array.dimensions().size()));
        for (std::size_t d : array.dimensions()) dimensions->Add(d);
    }
    message->set_elements(array.bytes());
    return message;
}

Array SerializationContext::convertFromProtobuf(std::unique_ptr<VARLOK_Array> message) const
{
    if (!message) throw ArrayError("no message to convert");
    const int type = message->type();
    if (type < 0 || type >= kElementTypeCount) {
        throw ArrayError("unknown element type " + std::to_string(type));
    }
    std::vector<std::size_t> dimensions(message->dimensions().begin(), message->dimensions().end());
    // The array takes the parsed element bytes over; they are not copied again.
    std::string bytes = std::move(*message->mutable_elements());
    return factory_.createArray(static_cast<ElementType>(type), std::move(dimensions),
                                std::move(bytes));
}

} // namespace protobuf
} // namespace varlokdata
} // namespace foundation
