// The headers of the eight archive kinds, for the sources that define serializeExplicit
// overloads and exports: the overloads need the archive classes complete, and Boost
// registers an exported class's serializers only for the archive kinds whose headers
// stand before the export.
#pragma once

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/polymorphic_iarchive.hpp>
#include <boost/archive/polymorphic_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
