// A small reader of the element structure of an XML archive: enough to check element
// names, their order, their attributes and their text, without trusting the code under
// test to read its own output.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace rosipc_test {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // character data directly inside the element, entities decoded
    std::vector<XmlElement> children;
};

// The document's root element (boost_serialization for an archive). Throws
// std::runtime_error on markup it cannot follow.
XmlElement parseXml(const std::string& document);

// The names of the children of `element`, in order.
std::vector<std::string> childNames(const XmlElement& element);

} // namespace rosipc_test
