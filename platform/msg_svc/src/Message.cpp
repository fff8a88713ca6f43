// The bases' own parts: empty in every archive kind, but present, so that the class
// information Boost writes for them and the frame of every message are complete.
#include <foundation/msg_svc/exchange/Message.hpp>
#include <foundation/msg_svc/exchange/Reply.hpp>
#include <foundation/msg_svc/exchange/Routing.hpp>

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/archive/detail/iserializer.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/type_info_implementation.hpp>

#include <memory>
#include <vector>

#include <utility>

namespace foundation {
namespace msg_svc {
namespace exchange {

Routing::Routing(std::string source, std::string destination)
    : source_(std::move(source)), destination_(std::move(destination))
{
}

Routing::~Routing() = default;

std::ostream& Routing::toString(std::ostream& os, int indent) const
{
    os.width(indent > 0 ? indent : 0);
    return os << "" << "Routing: " << source_ << " -> " << destination_;
}

Reply::~Reply() = default;

std::ostream& Reply::toString(std::ostream& os, int /*indent*/) const { return os; }

bool Reply::protectedEquals(const Reply& /*other*/) const { return true; }

Message::~Message() = default;

std::ostream& Message::toString(std::ostream& os, int /*indent*/) const { return os; }

bool Message::protectedEquals(const Message& /*other*/) const { return true; }

#define FOUNDATION_EMPTY_PART(Class, Archive, direction) \
    void Class::serializeExplicit(Archive& /*ar*/, unsigned int /*version*/) {}

FOUNDATION_FOR_EACH_ARCHIVE(FOUNDATION_EMPTY_PART, Message)
FOUNDATION_FOR_EACH_ARCHIVE(FOUNDATION_EMPTY_PART, Reply)

#undef FOUNDATION_EMPTY_PART

namespace {

// Message and Reply have type keys, but no object of either can be created. Boost looks
// an archive's class name up by key and then expects a pointer serializer for the type
// it found; for a base it finds none and dereferences the missing serializer, so an
// archive that names a base's key would crash the loader. This stands in as the bases'
// pointer serializer for each input kind and refuses, before anything is allocated, with
// the exception Boost raises for any class it cannot create.
class Guard {
public:
    virtual ~Guard() = default;
};

template <class Archive, class Base>
class UncreatableBase final : public boost::archive::detail::basic_pointer_iserializer, public Guard {
public:
    UncreatableBase()
        : basic_pointer_iserializer(boost::serialization::singleton<
                                    typename boost::serialization::type_info_implementation<Base>::type>::
                                        get_const_instance())
    {
        boost::archive::detail::archive_serializer_map<Archive>::insert(this);
    }
    UncreatableBase(const UncreatableBase&) = delete;
    UncreatableBase& operator=(const UncreatableBase&) = delete;
    ~UncreatableBase() override { boost::archive::detail::archive_serializer_map<Archive>::erase(this); }

    void* heap_allocation() const override
    {
        refuse();
        return nullptr;
    }

    const boost::archive::detail::basic_iserializer& get_basic_serializer() const override
    {
        return boost::serialization::singleton<boost::archive::detail::iserializer<Archive, Base>>::get_const_instance();
    }

    void load_object_ptr(boost::archive::detail::basic_iarchive&, void*, const unsigned int) const override
    {
        refuse();
    }

private:
    [[noreturn]] void refuse() const
    {
        throw boost::archive::archive_exception(boost::archive::archive_exception::unregistered_class,
                                                get_eti().get_key());
    }
};

#define FOUNDATION_GUARD_BASES_load(Archive)                               \
    guards.push_back(std::make_unique<UncreatableBase<Archive, Message>>()); \
    guards.push_back(std::make_unique<UncreatableBase<Archive, Reply>>());
#define FOUNDATION_GUARD_BASES_save(Archive)
#define FOUNDATION_GUARD_BASES(unused, Archive, direction) FOUNDATION_GUARD_BASES_##direction(Archive)

// Made when the library is loaded, undone when it is unloaded.
struct BaseGuards {
    BaseGuards() { FOUNDATION_FOR_EACH_ARCHIVE(FOUNDATION_GUARD_BASES, _) }
    std::vector<std::unique_ptr<Guard>> guards;
};
const BaseGuards baseGuards;

#undef FOUNDATION_GUARD_BASES
#undef FOUNDATION_GUARD_BASES_save
#undef FOUNDATION_GUARD_BASES_load

} // namespace

} // namespace exchange
} // namespace msg_svc
} // namespace foundation
