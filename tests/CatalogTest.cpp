// Every class of the catalog, in every archive kind: saved through its base, it loads back
// as its own class with the same fields; its XML archive holds the documented elements in
// order; an archive of another class version loads the default state; its diagnostic line
// is the documented one.
#include "catalog/Catalog.hpp"
#include "support/ArchiveKinds.hpp"
#include "support/ExportedClasses.hpp"
#include "support/XmlElements.hpp"

#include <gtest/gtest.h>

namespace rosipc_test {
namespace {

template <class P>
class CatalogInEveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(CatalogInEveryKind, AllArchivePairs, ArchivePairNames);

TYPED_TEST(CatalogInEveryKind, LoadsBackAsTheSameClassWithTheSameFields)
{
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        const Loaded loaded = row.load(row.saveSample(TypeParam::kind), TypeParam::kind);
        EXPECT_EQ(loaded.exportKey, row.exportKey);
        EXPECT_EQ(loaded.line, row.line);
        // Every field, the data arrays' blobs included, as XML sees them.
        EXPECT_EQ(loaded.xml, row.saveSample(ArchiveKind::Xml));
    }
}

// A message loaded through its base is bound to the one interface that receives its
// class, and delivering it runs exactly that class's handler operation, once, with the
// loaded object, and returns the handler's result unchanged. (Where each operation sits in
// its interface is checked against the virtual table elsewhere.)
TYPED_TEST(CatalogInEveryKind, ReachesTheHandlerOperationOfItsOwnClassOnce)
{
    for (const CatalogRow& row : catalog()) {
        if (!row.loadAndDeliver) continue;
        SCOPED_TRACE(row.exportKey);
        const std::string className = row.exportKey.substr(row.exportKey.rfind(':') + 1);
        const Exported* exported = findExported(className);
        ASSERT_NE(exported, nullptr);
        const Delivery d = row.loadAndDeliver(row.saveSample(TypeParam::kind), TypeParam::kind);
        EXPECT_EQ(d.boundToService, exported->receiver == Receiver::Service);
        EXPECT_EQ(d.boundToReceiver, exported->receiver == Receiver::Callback);
        EXPECT_EQ(d.operations, std::vector<std::string>{className});
        EXPECT_TRUE(d.withTheLoadedObject);
        EXPECT_TRUE(d.resultUnchanged);
    }
}

template <class P>
class CatalogXml : public ::testing::Test {};
using XmlPairs = ::testing::Types<XmlPair, PolyXmlPair>;
TYPED_TEST_SUITE(CatalogXml, XmlPairs, ArchivePairNames);

TYPED_TEST(CatalogXml, HoldsTheBasePartThenEachFieldUnderItsNameInOrder)
{
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        const XmlElement root = parseXml(row.saveSample(TypeParam::kind));
        ASSERT_EQ(root.children.size(), 1u);
        const XmlElement& object = root.children[0];
        EXPECT_EQ(object.attributes.at("class_name"), row.exportKey);
        EXPECT_EQ(object.attributes.at("version"), "1");

        std::vector<std::string> expected{row.basePair};
        for (const CatalogField& f : row.fields) expected.push_back(f.name);
        ASSERT_EQ(childNames(object), expected);
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            const CatalogField& f = row.fields[i];
            const XmlElement& element = object.children[i + 1];
            if (f.arrays) {
                ASSERT_FALSE(element.children.empty()) << f.name;
                EXPECT_EQ(element.children[0].name, "numel") << f.name;
                EXPECT_EQ(element.children[0].text, f.value) << f.name;
            } else {
                EXPECT_EQ(element.text, f.value) << f.name;
            }
        }
    }
}

// In a text archive the class of an object saved through a pointer is introduced by its
// key's length, the key, its tracking level 1 and its class version 1.
std::string atClassVersion(std::string archive, const std::string& key, const std::string& version)
{
    const std::string introduced = std::to_string(key.size()) + " " + key + " 1 1";
    const std::size_t at = archive.find(introduced);
    if (at == std::string::npos) return "";
    archive.replace(at, introduced.size(), std::to_string(key.size()) + " " + key + " 1 " + version);
    return archive;
}

TEST(Catalog, AnotherClassVersionLoadsTheDefaultState)
{
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        for (const char* version : {"0", "2"}) {
            const std::string archive =
                atClassVersion(row.saveSample(ArchiveKind::Text), row.exportKey, version);
            ASSERT_FALSE(archive.empty());
            const Loaded loaded = row.load(archive, ArchiveKind::Text);
            EXPECT_EQ(loaded.exportKey, row.exportKey);
            EXPECT_EQ(loaded.xml, row.defaultXml());
        }
    }
}

TEST(Catalog, PrintsTheDocumentedLine)
{
    for (const CatalogRow& row : catalog()) {
        SCOPED_TRACE(row.exportKey);
        EXPECT_EQ(row.printSample(0), row.line);
        // Requests and callbacks indent by the indent plus two; the reply adds none.
        EXPECT_EQ(row.printSample(3), (row.indented ? "   " : "") + row.line);
    }
}

} // namespace
} // namespace rosipc_test
