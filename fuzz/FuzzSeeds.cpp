// Writes the fuzz targets' seed corpora and dictionaries from the catalog, so both follow
// the classes as families are added: one valid archive of every class for each target,
// and for the text and XML readers the words their archives spell out (export keys with
// their lengths, element and attribute names).
//
//   rosipc_fuzz_seeds DIRECTORY
// writes DIRECTORY/{binary,text,xml,polymorphic}/ and DIRECTORY/{text,xml,polymorphic}.dict.
#include "catalog/Catalog.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using rosipc_test::ArchiveKind;

void write(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// "ros::interprocess::util::NodeInfoMessage" as a file name.
std::string fileName(std::string key)
{
    for (char& c : key) {
        if (c == ':') c = '_';
    }
    return key;
}

// One dictionary entry in libFuzzer's syntax.
std::string entry(const std::string& word)
{
    std::string out = "\"";
    for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void writeDictionary(const fs::path& file, const std::set<std::string>& words)
{
    std::string text;
    for (const std::string& w : words) text += entry(w) + "\n";
    write(file, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rosipc_fuzz_seeds DIRECTORY\n";
        return 2;
    }
    const fs::path root = argv[1];
    for (const char* target : {"binary", "text", "xml", "polymorphic"}) {
        fs::remove_all(root / target);
        fs::create_directories(root / target);
    }

    // Boost's own words: the archive signature, the XML prolog, elements and attributes.
    std::set<std::string> textWords{"22 serialization::archive 18", "serialization::archive"};
    std::set<std::string> xmlWords{
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>",
        "<!DOCTYPE boost_serialization>",
        "<boost_serialization signature=\"serialization::archive\" version=\"18\">",
        "</boost_serialization>",
        "<Message", "</Message>", "<Reply", "</Reply>",
        "class_id=\"", "class_name=\"", "tracking_level=\"", "version=\"", "object_id=\"_", "\">",
        "<numel>", "</numel>", "<PayLoadLength>", "</PayLoadLength>"};

    for (const rosipc_test::CatalogRow& row : rosipc_test::catalog()) {
        const std::string name = fileName(row.exportKey);
        write(root / "binary" / name, row.saveSample(ArchiveKind::Binary));
        write(root / "text" / name, row.saveSample(ArchiveKind::Text));
        write(root / "xml" / name, row.saveSample(ArchiveKind::Xml));
        // The polymorphic target's first byte chooses the archive behind the interface.
        write(root / "polymorphic" / (name + "-binary"), '\0' + row.saveSample(ArchiveKind::PolymorphicBinary));
        write(root / "polymorphic" / (name + "-text"), '\1' + row.saveSample(ArchiveKind::PolymorphicText));
        write(root / "polymorphic" / (name + "-xml"), '\2' + row.saveSample(ArchiveKind::PolymorphicXml));

        textWords.insert(std::to_string(row.exportKey.size()) + " " + row.exportKey);
        textWords.insert(row.exportKey);
        xmlWords.insert("class_name=\"" + row.exportKey + "\"");
        xmlWords.insert("<" + row.basePair);
        xmlWords.insert("</" + row.basePair + ">");
        for (const rosipc_test::CatalogField& f : row.fields) {
            xmlWords.insert("<" + f.name + (f.arrays ? "" : ">"));
            xmlWords.insert("</" + f.name + ">");
        }
    }
    writeDictionary(root / "text.dict", textWords);
    writeDictionary(root / "xml.dict", xmlWords);
    std::set<std::string> both = textWords;
    both.insert(xmlWords.begin(), xmlWords.end());
    writeDictionary(root / "polymorphic.dict", both);
    std::cout << "seeds for " << rosipc_test::catalog().size() << " classes in " << root.string() << "\n";
    return 0;
}
