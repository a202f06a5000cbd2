#include "content/Library.h"
#include "content/LibraryFile.h"
#include "content/SituationsFile.h"
#include "content/StoreFile.h"
#include "content/TrendsFile.h"
#include "vocabulary/Kinds.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The catalogues the program ships, straight from the source tree.
QString shipped(const QString& name) {
    return QStringLiteral(ZV_SOURCE_RESOURCES) + u'/' + name;
}

bool knownKind(const QString& id) {
    for (const Kind& kind : Kinds::everything())
        if (kind.id == id)
            return true;
    return false;
}

class ShippedCataloguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const bool any = QFileInfo::exists(shipped("Library.json")) ||
                         QFileInfo::exists(shipped("Situations.json")) ||
                         QFileInfo::exists(shipped("Trends.json"));
        if (!any)
            GTEST_SKIP() << "the shipped catalogues are not written yet";
    }

    template <class File>
    std::optional<File> read(const QString& name) {
        const std::optional<QByteArray> bytes = StoreFile::read(shipped(name));
        EXPECT_TRUE(bytes) << name.toStdString() << " is missing";
        if (!bytes)
            return std::nullopt;
        QString why;
        std::optional<File> file = File::decode(*bytes, &why);
        EXPECT_TRUE(file) << name.toStdString() << ": " << why.toStdString();
        return file;
    }
};

TEST_F(ShippedCataloguesTest, LibraryReadsAndItsTemplatesHaveKnownKindsAndOwnTitles) {
    const auto file = read<LibraryFile>("Library.json");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->templates.isEmpty());
    QSet<QString> titles;
    for (const Template& t : file->templates) {
        EXPECT_TRUE(knownKind(t.kind)) << t.title.en.toStdString() << ": kind " << t.kind.toStdString();
        EXPECT_FALSE(titles.contains(t.title.en)) << "two templates titled " << t.title.en.toStdString();
        titles.insert(t.title.en);
    }
}

TEST_F(ShippedCataloguesTest, SituationsReadAndGenerateTemplates) {
    const auto file = read<SituationsFile>("Situations.json");
    ASSERT_TRUE(file);
    Library::setResources(QStringLiteral(ZV_SOURCE_RESOURCES));
    EXPECT_FALSE(Library::generated().isEmpty());
    Library::setResources(std::nullopt);
}

TEST_F(ShippedCataloguesTest, TrendsReadWithDistinctIds) {
    const auto file = read<TrendsFile>("Trends.json");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->items.isEmpty());
    QSet<QString> ids;
    for (const Trend& trend : file->items) {
        EXPECT_FALSE(ids.contains(trend.id)) << "two trends with the id " << trend.id.toStdString();
        ids.insert(trend.id);
        EXPECT_TRUE(knownKind(trend.kind)) << trend.id.toStdString() << ": kind " << trend.kind.toStdString();
    }
}

}  // namespace
