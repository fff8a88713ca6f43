/*
 * Turns XML text into a tree of XmlElement values by recursive descent, and lists the child names
 * of a node. parseXml runs a Parser over the document; its methods share one read position that
 * moves forward past whatever they consume. Names, attributes and text are gathered in a single
 * pass, with entities decoded last, and markup that does not fit ends the parse with
 * std::runtime_error.
 */
#include "XmlElements.hpp"

#include <stdexcept>

namespace rosipc_test {

namespace {

// Knows the five named entities; any other, numeric references included, throws. For "a&lt;b", i
// is 1 and end is 4, so two characters, "lt", are taken.
std::string decodeEntities(const std::string& raw)
{
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        if (end == std::string::npos) throw std::runtime_error("unterminated entity");
        const std::string entity = raw.substr(i + 1, end - i - 1);
        if (entity == "lt") out += '<';
        else if (entity == "gt") out += '>';
        else if (entity == "amp") out += '&';
        else if (entity == "quot") out += '"';
        else if (entity == "apos") out += '\'';
        else throw std::runtime_error("unknown entity &" + entity + ";");
        // Lands on the ';', which the loop's own increment then steps over.
        i = end;
    }
    return out;
}

class Parser {
public:
    explicit Parser(const std::string& doc) : doc_(doc) {}

    // Reading stops at the root's end tag, so whatever follows it is not examined.
    XmlElement root()
    {
        skipProlog();
        XmlElement e = element();
        return e;
    }

private:
    void skipSpace()
    {
        while (pos_ < doc_.size() && std::isspace(static_cast<unsigned char>(doc_[pos_]))) ++pos_;
    }

    void skipProlog()
    {
        for (;;) {
            skipSpace();
            // At the end of the input both comparisons fail, so an empty document leaves the loop
            // and is rejected by element().
            if (doc_.compare(pos_, 2, "<?") == 0 || doc_.compare(pos_, 2, "<!") == 0) {
                const std::size_t end = doc_.find('>', pos_);
                if (end == std::string::npos) throw std::runtime_error("unterminated prolog");
                pos_ = end + 1;
            } else {
                return;
            }
        }
    }

    std::string name()
    {
        const std::size_t start = pos_;
        while (pos_ < doc_.size() && !std::isspace(static_cast<unsigned char>(doc_[pos_])) &&
               doc_[pos_] != '>' && doc_[pos_] != '/' && doc_[pos_] != '=')
            ++pos_;
        return doc_.substr(start, pos_ - start);
    }

    // Expects the position on '<' and leaves it just past the element's end, which lets the
    // recursive call for a child resume the parent's loop correctly.
    XmlElement element()
    {
        if (doc_.compare(pos_, 1, "<") != 0) throw std::runtime_error("expected an element");
        ++pos_;
        XmlElement e;
        e.name = name();
        for (;;) {
            skipSpace();
            if (pos_ >= doc_.size()) throw std::runtime_error("unterminated start tag");
            if (doc_.compare(pos_, 2, "/>") == 0) {
                pos_ += 2;
                return e;
            }
            if (doc_[pos_] == '>') {
                ++pos_;
                break;
            }
            std::string key = name();
            skipSpace();
            if (doc_.compare(pos_, 2, "=\"") != 0) throw std::runtime_error("bad attribute");
            pos_ += 2;
            const std::size_t end = doc_.find('"', pos_);
            if (end == std::string::npos) throw std::runtime_error("unterminated attribute");
            e.attributes[key] = decodeEntities(doc_.substr(pos_, end - pos_));
            pos_ = end + 1;
        }
        std::string raw;
        for (;;) {
            if (pos_ >= doc_.size()) throw std::runtime_error("unterminated element " + e.name);
            if (doc_.compare(pos_, 2, "</") == 0) {
                pos_ += 2;
                const std::string closing = name();
                if (closing != e.name) throw std::runtime_error("mismatched end tag " + closing);
                skipSpace();
                if (doc_.compare(pos_, 1, ">") != 0) throw std::runtime_error("bad end tag");
                ++pos_;
                // Decoding waits until the markup has been split, so an encoded '<' cannot open a
                // child. Text around children is joined: "<a>x<b/>y</a>" gives "xy".
                e.text = decodeEntities(raw);
                return e;
            }
            if (doc_[pos_] == '<') {
                e.children.push_back(element());
            } else {
                raw += doc_[pos_++];
            }
        }
    }

    // Held by reference, so the document must outlive the parser.
    const std::string& doc_;
    std::size_t pos_ = 0;
};

} // namespace

XmlElement parseXml(const std::string& document) { return Parser(document).root(); }

std::vector<std::string> childNames(const XmlElement& element)
{
    std::vector<std::string> names;
    for (const XmlElement& child : element.children) names.push_back(child.name);
    return names;
}

} // namespace rosipc_test
