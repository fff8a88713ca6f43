// Conversion of data arrays to and from their Protocol Buffers message, VARLOK_Array.
#pragma once

#include <foundation/varlokdata/Array.hpp>
#include <foundation/varlokdata/ArrayFactory.hpp>

#include <memory>

namespace foundation {
namespace varlokdata {
namespace protobuf {

class VARLOK_Array;

// Writers and readers of data frames (tables) that travel beside arrays. Client
// processes exchange plain arrays only, and pass none.
class DataFrameWriter {
public:
    virtual ~DataFrameWriter();
};

class DataFrameReader {
public:
    virtual ~DataFrameReader();
};

// A new, empty message, owned by the caller.
VARLOK_Array* createVARLOK_Array();

class SerializationContext {
public:
    // `factory` must outlive the context. The two flags ask for shared-memory transfer
    // and for data frames, the writer and reader carry data frames; client processes
    // support none of them and pass false, false and empty pointers. Anything else raises
    // ArrayError.
    SerializationContext(ArrayFactory& factory, bool useSharedMemory, bool allowDataFrames,
                         std::shared_ptr<DataFrameWriter> frameWriter,
                         std::shared_ptr<DataFrameReader> frameReader);
    SerializationContext(const SerializationContext&) = delete;
    SerializationContext& operator=(const SerializationContext&) = delete;
    ~SerializationContext();

    // A new message describing `array`.
    std::unique_ptr<VARLOK_Array> convertToProtobuf(const Array& array) const;

    // The array `message` describes; its element bytes are moved, not copied. Throws
    // ArrayError for a message that does not describe a consistent array: an unknown
    // element type, or dimensions that do not match the byte count or overflow.
    Array convertFromProtobuf(std::unique_ptr<VARLOK_Array> message) const;

private:
    ArrayFactory& factory_;
};

} // namespace protobuf
} // namespace varlokdata
} // namespace foundation
