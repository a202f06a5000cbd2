#include "CatalogueFixture.h"

#include "content/SituationsFile.h"

namespace {

SituationsFile::Angle angle(const QString& id, const QString& title,
                            const QString& goal = QStringLiteral("Goal {s}")) {
    return {id, Words::verbatim(title, QStringLiteral("ع ") + title),
            Words::verbatim(goal, QStringLiteral("هدف 5 {s}")),
            Words::verbatim(QStringLiteral("why ") + id, QStringLiteral("لماذا"))};
}

SituationsFile::Pack pack(const QStringList& situations, const QList<SituationsFile::Angle>& angles,
                          std::optional<QString> kind = std::nullopt,
                          std::optional<QString> category = std::nullopt) {
    SituationsFile::Pack p;
    p.kind = std::move(kind);
    p.category = std::move(category);
    for (const QString& s : situations)
        p.situations.append(Words::verbatim(s, QStringLiteral("م ") + s));
    p.angles = angles;
    return p;
}

class GeneratedTemplatesTest : public CatalogueFixture {
protected:
    void ship(const SituationsFile& file) { shipSituations(file.encode()); }
};

TEST_F(GeneratedTemplatesTest, EveryAngleMeetsEverySituationGroupedByAngle) {
    SituationsFile file;
    file.kinds.insert("email", pack({"s1", "s2", "s3"},
                                    {angle("a", "A {s}"), angle("b", "B {s} and {s}"), angle("c", "C plain"),
                                     angle("d", "D {s}")},
                                    std::nullopt, QStringLiteral("Work")));
    ship(file);
    const QList<Template> made = Library::generated();
    ASSERT_EQ(made.size(), 12);
    EXPECT_EQ(titles(made).mid(0, 7),
              (QStringList{"A s1", "A s2", "A s3", "B s1 and s1", "B s2 and s2", "B s3 and s3", "C plain"}));
    const Template& first = made[0];
    EXPECT_EQ(first.kind, QStringLiteral("email"));
    EXPECT_EQ(first.title.ar, QStringLiteral("ع A م s1"));
    EXPECT_EQ(first.goal, Words("Goal s1", "هدف 5 م s1"));
    EXPECT_EQ(first.goal->ar, QStringLiteral("هدف ٥ م s1"));  // pairs made here write Arabic digits
    EXPECT_EQ(first.situation, Words::verbatim("s1", "م s1"));
    EXPECT_EQ(first.why.en, QStringLiteral("why a"));
    for (const Template& t : made) {
        EXPECT_EQ(t.prompt, Words::verbatim("", ""));
        EXPECT_FALSE(t.fields);
        EXPECT_EQ(t.category, QStringLiteral("Work"));
        EXPECT_FALSE(t.isFeatured());
    }
}

TEST_F(GeneratedTemplatesTest, KindsInCatalogueOrderThenPacksInFileOrder) {
    SituationsFile file;
    // Written as a map, so the file lists "video" before "code" only by name;
    // the catalogue's order decides.
    file.kinds.insert("video", pack({"v"}, {angle("x", "video {s}")}));
    file.kinds.insert("code", pack({"c"}, {angle("x", "code {s}")}));
    file.kinds.insert("astrology", pack({"z"}, {angle("x", "unknown {s}")}));
    file.kinds.insert("image", pack({}, {angle("x", "no situations {s}")}));
    file.kinds.insert("email", pack({"e"}, {}));
    file.packs = QList<SituationsFile::Pack>{
        pack({"p1"}, {angle("x", "pack code {s}")}, QStringLiteral("code")),
        pack({"p2"}, {angle("x", "kindless {s}")}),
        pack({"p3"}, {angle("x", "pack unknown {s}")}, QStringLiteral("Code")),
        pack({"p4"}, {angle("x", "pack code again {s}")}, QStringLiteral("code"), QStringLiteral("More")),
        pack({"g"}, {angle("x", "general {s}")}, QStringLiteral("general")),
    };
    ship(file);
    const QList<Template> made = Library::generated();
    EXPECT_EQ(titles(made),
              (QStringList{"video v", "code c", "pack code p1", "pack code again p4", "general g"}));
    EXPECT_EQ(made[3].category, QStringLiteral("More"));
}

TEST_F(GeneratedTemplatesTest, NoCatalogueGivesNothingAndIsTriedAgain) {
    EXPECT_TRUE(Library::generated().isEmpty());
    shipSituations(R"({"version":1,"kinds":{"image":{"situations":[{"en":"x"}],"angles":[]}}})");
    EXPECT_TRUE(Library::generated().isEmpty());
    SituationsFile file;
    file.kinds.insert("image", pack({"x"}, {angle("a", "A {s}")}));
    ship(file);
    EXPECT_EQ(titles(Library::generated()), QStringList{"A x"});
    // Built once: the resource is not watched.
    file.kinds.insert("video", pack({"y"}, {angle("a", "B {s}")}));
    ship(file);
    EXPECT_EQ(titles(Library::generated()), QStringList{"A x"});
}

TEST_F(GeneratedTemplatesTest, EverythingIsTheTemplatesThenTheGeneratedOnes) {
    shipLibrary({templateOf("image", "Hand 1"), templateOf("email", "Hand 2")});
    SituationsFile file;
    file.kinds.insert("image", pack({"x", "y"}, {angle("a", "A {s}")}));
    ship(file);
    EXPECT_EQ(titles(Library::everything()), (QStringList{"Hand 1", "Hand 2", "A x", "A y"}));
    downloadLibrary({templateOf("code", "Downloaded")});
    EXPECT_EQ(titles(Library::everything()), (QStringList{"Hand 1", "Hand 2", "Downloaded", "A x", "A y"}));
}

}  // namespace
