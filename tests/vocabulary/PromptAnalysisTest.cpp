#include "vocabulary/FoldedText.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/PromptWriter.h"
#include "vocabulary/Regex.h"
#include "vocabulary/TextScan.h"

#include "vocabulary/RandomText.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Answers = QHash<QString, QString>;

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// ---- Language and folding -------------------------------------------------

TEST(PromptAnalysis, LanguageGoesByTheShareOfArabicLetters) {
    struct Case {
        const char* text;
        Lang expected;
    } cases[] = {
        {"123 !!", Lang::en},  // no letters
        {"", Lang::en},
        {"abcdefg قصة", Lang::en},  // 3 of 10 letters: not more than 0.3
        {"abcdef قصةم", Lang::ar},  // 4 of 10
        {"اكتب قصة قصيرة about a fox", Lang::ar},
        {"e\u0301te\u0301", Lang::en},  // marks count as letters
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::language(u8(c.text)), c.expected) << c.text;
}

TEST(PromptAnalysis, FoldingLowersAndMakesArabicSpellingsOne) {
    struct Case {
        const char* text;
        const char* folded;
    } cases[] = {
        {"أحمد", "احمد"},
        {"إسلام آمن", "اسلام امن"},
        {"مدرسة", "مدرسه"},
        {"على", "علي"},
        {"كـتـاب", "كتاب"},
        {"Hello WORLD", "hello world"},
        {"İstanbul ΣΑΣ", "i\u0307stanbul σασ"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::fold(u8(c.text)), u8(c.folded)) << c.text;
    EXPECT_EQ(PromptWriter::fold(u8("أحمد")), PromptWriter::fold(u8("احمد")));
}

TEST(PromptAnalysis, FoldedTextKnowsWhetherPositionsAndCaseHold) {
    EXPECT_TRUE(FoldedText(u8("Plain English, العربية.")).keepsPositions());
    EXPECT_FALSE(FoldedText(u8("كـتـاب")).keepsPositions());  // tatweel dropped
    EXPECT_FALSE(FoldedText(u8("İ")).keepsPositions());       // lower-cases to two characters
    EXPECT_TRUE(FoldedText(u8("Plain English, العربية.")).isCaseStable());
    EXPECT_FALSE(FoldedText(u8("ſome")).isCaseStable());  // long s folds to "s"
    EXPECT_FALSE(FoldedText(u8("straße")).isCaseStable());
    EXPECT_TRUE(FoldedText(u8("naïve café")).isCaseStable());
}

// ---- The keyword test -----------------------------------------------------

TEST(PromptAnalysis, KeywordTestMatchesWholeWordsAndPrefixes) {
    struct Case {
        const char* text;
        const char* word;
        bool found;
    } cases[] = {
        {"my app", "app", true},
        {"apple pie", "app", false},         // short ASCII: a whole word only
        {"marketing plan", "market", true},  // longer: a prefix at a word start
        {"supermarket", "market", false},
        {"a landing page", "landing page", true},
        {"send an e-mail", "e-mail", true},
        {"والعرض", "عرض", true},  // behind an attached prefix
        {"بالعرض", "عرض", true},
        {"معرض", "عرض", false},  // inside a longer word
        {"عرضها", "عرض", false},
        {"عرض.", "عرض", true},
        {"المقالات", "مقال", true},  // four letters or more: anywhere
        {"رَد", "رد", false},         // a mark between the letters
        {"رد\u064e", "رد", true},    // a mark after the word is no letter
        {"anything", "", false},     // an empty word is never found
        {"", "app", false},
        {"MY APP", "app", true},  // the text is folded first
        {"أحمد", "احمد", true},
    };
    for (const Case& c : cases) {
        const FoldedText folded(u8(c.text));
        EXPECT_EQ(folded.contains(FoldedText::keyword(u8(c.word))), c.found) << c.text << " / " << c.word;
    }
}

QString escaped(const QString& word) {
    QString result;
    for (QChar c : word) {
        if (c.unicode() < 0x80 && !c.isLetterOrNumber() && c != u' ')
            result += u'\\';
        result += c;
    }
    return result;
}

// The keyword test exactly as an expression, the way the engine describes it.
bool keywordByExpression(const QString& text, const QString& word) {
    const bool ascii = std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; });
    const qsizetype length = TextScan::graphemeCount(word);
    if (!ascii && length > 3)
        return text.contains(word);
    const QString pattern =
        ascii ? QStringLiteral("\\b") + escaped(word) + (length <= 4 ? "\\b" : "")
              : u8("(?<![\\p{L}\\p{Nd}])(وال|بال|لل|ال|و|ب|ل|ف)?") + word + u8("(?![\\p{L}\\p{Nd}])");
    return Regex(pattern).isFoundIn(text);
}

TEST(PromptAnalysis, KeywordTestAgreesWithItsExpressionOnRandomText) {
    const QStringList alphabet{"app",    "apple", "my ", " ",       "market", "ing", "super",  "e-mail",
                               "-",      "'",     "_",   "1",       "عرض",    "و",   "ال",     "بال",
                               "مع",     "رد",    "ود",  "مقال",    "ات",     ".",   "\u0301", "\u200e",
                               "\u200d", "😀",     "i'm", "so that", "\n",     "ai",  "a"};
    const QStringList words{"app", "market", "e-mail", "i'm", "so that", "ai", "عرض", "رد", "مقال", "1", "a"};
    RandomText random(105);
    for (int round = 0; round < 3000; ++round) {
        const QString text = random.from(alphabet, 1 + random.below(12));
        const QString& word = words[random.below(words.size())];
        ASSERT_EQ(FoldedText(text).contains(FoldedText::keyword(word)), keywordByExpression(text, word))
            << qPrintable(text) << " / " << qPrintable(word);
    }
}

TEST(PromptAnalysis, CharacterClassesAgreeWithIcu) {
    const Regex space(u"\\s"), word(u"\\w"), digit(u"\\d");
    for (char32_t c = 0; c <= 0x10FFFF; c += (c < 0x3100 ? 1 : 7)) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        ASSERT_EQ(TextScan::isWhiteSpace(c), space.prefixAt(one, 0).has_value()) << std::hex << uint32_t(c);
        ASSERT_EQ(TextScan::isWordChar(c), word.prefixAt(one, 0).has_value()) << std::hex << uint32_t(c);
        ASSERT_EQ(TextScan::isDigit(c), digit.prefixAt(one, 0).has_value()) << std::hex << uint32_t(c);
    }
}

TEST(PromptAnalysis, WordBoundaryAgreesWithIcuOnHostileText) {
    const Regex boundary(u"\\b");
    RandomText random(7);
    for (int round = 0; round < 400; ++round) {
        const QString text = random.hostile(40);
        for (qsizetype pos = 0; pos <= text.size(); ++pos) {
            if (pos > 0 && pos < text.size() && text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate())
                continue;  // not a character position
            ASSERT_EQ(TextScan::isWordBoundary(text, pos),
                      boundary.prefixAt(text, pos, Regex::visible).has_value())
                << "position " << pos << " of " << qPrintable(text.toUtf8().toHex());
        }
    }
}

TEST(PromptAnalysis, WordPositionsAreWhereTheExpressionMatches) {
    const QStringList alphabet{"no ", "no",     "note", "a-a", "-", " ",
                               "x",   "\u0301", "--ar", "ar",  "é", "\u200e"};
    const QStringList words{"no ", "note", "a-a", "--ar", "ar"};
    RandomText random(11);
    for (int round = 0; round < 1500; ++round) {
        const QString text = random.from(alphabet, 1 + random.below(10));
        const QString& word = words[random.below(words.size())];
        for (bool whole : {false, true}) {
            const Regex expression(QStringLiteral("\\b") + escaped(word) + (whole ? "\\b" : ""));
            std::vector<qsizetype> expected;
            for (qsizetype p = 0; p < text.size(); ++p)
                if (expression.prefixAt(text, p, Regex::visible))
                    expected.push_back(p);
            ASSERT_EQ(FoldedText::ofFolded(text).wordPositions(word, whole), expected)
                << qPrintable(text) << " / " << qPrintable(word) << " whole " << whole;
        }
    }
}

// ---- Kinds and tools ------------------------------------------------------

TEST(PromptAnalysis, KindDetectionWeighsKeywordsAndTheHead) {
    struct Case {
        const char* goal;
        const char* kind;
        double confidence;
    } cases[] = {
        {"write a short story about a dragon", "writing", 1.0},
        {"", "general", 0.0},
        {"plan my week", "general", 0.0},
        {"one two three four five six seven eight poem", "writing", 0.5},  // outside the head: single weight
        {"my essay about an email", "writing", 1.0},                       // a tie keeps the earlier kind
        {"a poster with a story", "image", 1.0},  // the image kind's early keywords add 0.75
        {"a clip of a story", "video", 1.0},
        {"one two three four five six seven eight landing page", "web", 1.0},  // a phrase weighs 2
        {"اكتب قصيدة عن البحر", "writing", 1.0},
        {"WRITE A POEM", "writing", 1.0},
    };
    for (const Case& c : cases) {
        const KindGuess guess = PromptWriter::detectKind(u8(c.goal));
        EXPECT_EQ(guess.kind.id, c.kind) << c.goal;
        EXPECT_DOUBLE_EQ(guess.confidence, c.confidence) << c.goal;
    }
}

TEST(PromptAnalysis, ToolDetectionIsAPlainSubstringTestInCatalogueOrder) {
    struct Case {
        const char* text;
        std::optional<Target> expected;
    } cases[] = {
        {"an influx of ideas", Target::flux},   {"clean audio", Target::udio},
        {"claude or chatgpt", Target::chatGPT}, {"Runway and Kling", Target::runway},
        {"write with MetaAI", Target::metaAI},  {"meta ai", std::nullopt},
        {"nothing here", std::nullopt},         {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::detectTarget(u8(c.text)), c.expected) << c.text;
}

TEST(PromptAnalysis, LogoTest) {
    for (const char* text : {"a logo for my cafe", "an app ICON", "emblem", "شعار لمقهى", "أيقونة التطبيق"})
        EXPECT_TRUE(PromptWriter::isLogo(u8(text))) << text;
    for (const char* text : {"logos", "iconic photo", "", "a poster"})
        EXPECT_FALSE(PromptWriter::isLogo(u8(text))) << text;
}

// ---- Answers, audience and tone -------------------------------------------

TEST(PromptAnalysis, AnswersFoundInTheGoal) {
    struct Case {
        const char* goal;
        const char* kind;
        Answers expected;
    } cases[] = {
        {"a 16:9 banner", "general", {{"shape", "16:9"}}},
        {"a banner ١٦:٩", "general", {{"shape", "16:9"}}},
        {"a story of about 300 words", "writing", {{"length", "as stated"}}},  // the stated length wins
        {"a 10 second clip", "video", {{"seconds", "10 second"}}},
        {"a 10 second clip", "general", {}},
        {"a Poem, please", "writing", {{"form", "Poem"}}},
        {"قصيدة عن البحر", "writing", {{"form", "قصيدة"}}},  // the answer in the goal's language
        {"a flyer for local families, warm and playful",
         "general",
         {{"audience", "local families"}, {"tone", "Playful"}}},  // a choice before the tone words
        {"a flyer for local families, warm and serious",
         "general",
         {{"audience", "local families"}, {"tone", "warm and serious"}}},
        {"email to my landlord about the leak", "email", {{"to", "my landlord"}}},
        {"an email for busy parents", "email", {{"to", "busy parents"}}},
        {"an email to remind the team", "email", {{"want", "as stated"}}},
        {"a thank-you note to our biggest client",
         "email",
         {{"to", "our biggest client"}, {"want", "as stated"}}},
        {"fix the crash in my python script", "code", {{"job", "Fix a bug"}, {"language", "Python"}}},
        {"explain this code", "code", {{"job", "Explain code"}}},
        {"build a small tool", "code", {{"job", "New code"}}},
        {"", "general", {}},
        // A one-digit choice is a number of its own, never a digit of a longer one.
        {"اكتب ١٠ افتتاحيات للمنشورات", "social", {}},
        {"اكتب ٣ منشورات", "social", {{"count", "٣"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::answersFound(u8(c.goal), Kinds::kind(u8(c.kind))), c.expected) << c.goal;

    // An Arabic goal gets the Arabic half of the chosen job.
    const Kind& code = Kinds::kind(QStringLiteral("code"));
    EXPECT_EQ(PromptWriter::answersFound(u8("اشرح هذا الكود"), code).value(QStringLiteral("job")),
              code.questions[1].choices[2].ar);
}

TEST(PromptAnalysis, AudiencePhrases) {
    struct Case {
        const char* text;
        std::optional<QString> expected;
    } cases[] = {
        {"a flyer for local families", "local families"},
        {"a menu for my cafe", std::nullopt},  // a thing, not people
        {"for members", std::nullopt},         // begins with the excluded "me"
        {"for club members", "club members"},
        {"for the staff", std::nullopt},                           // begins with "the "
        {"aimed at young photographers.", "young photographers"},  // a people ending
        {"a deck for Investors who fund seed rounds", "Investors"},
        {"plan a trip to Oman for my parents", "parents"},
        {"a gift for my brother", std::nullopt},
        {"خطة لعائلتي", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::audience(u8(c.text)), c.expected) << c.text;
}

TEST(PromptAnalysis, ToneWords) {
    struct Case {
        const char* text;
        std::optional<QString> expected;
    } cases[] = {
        {"make it warm, friendly and formal", "warm and friendly"},
        {"Formal. FORMAL. casual", "formal and casual"},
        {"warmly", std::nullopt},
        {"اجعلها رسمية وودودة", u8("رسمية وودودة")},
        {"رسمى", std::nullopt},  // the expression takes only this spelling of the ending
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::tone(u8(c.text)), c.expected) << c.text;
}

// ---- Questions and cleaning -----------------------------------------------

QStringList ids(const QList<Question>& questions) {
    QStringList result;
    for (const Question& q : questions)
        result << q.id;
    return result;
}

TEST(PromptAnalysis, QuestionsStillWorthAsking) {
    struct Case {
        const char* goal;
        const char* kind;
        QStringList expected;
    } cases[] = {
        {"write a story", "writing", {"form", "audience", "feeling"}},  // the audience asked second
        {"write a poem for busy parents", "writing", {"feeling", "length"}},
        {"a logo for my bakery", "image", {"style", "shape"}},  // no light for a logo
        {"a cat in the sun", "image", {"style", "light", "shape"}},
        {"email my boss",
         "email",
         {"want", "tone"}},  // "my boss" answers "to"; e-mail never gets the audience
        {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
         "seventeen eighteen nineteen story",
         "writing",
         {"form", "audience"}},  // 20 words: at most two
        {"a b c d e f g h i j k l m n o p q r s t u v w x y z aa bb cc dd", "general", {"audience"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(PromptWriter::questions(u8(c.goal), Kinds::kind(u8(c.kind)))), c.expected) << c.goal;
}

TEST(PromptAnalysis, CleanGoal) {
    struct Case {
        const char* goal;
        const char* expected;
    } cases[] = {
        {"hi, can you please write a poem about rain", "Write a poem about rain."},
        {"please help me to plan a trip?", "Plan a trip?"},
        {"", ""},
        {" \n\t ", ""},
        {"hello", "Hello."},
        {"hi hi hey please write it", "Write it."},
        {"I want you to  draft\n\na note!", "Draft a note!"},
        {"من فضلك اكتب قصة", "اكتب قصة."},
        {"ما هو الذكاء الاصطناعي؟", "ما هو الذكاء الاصطناعي؟"},
        {"wait…", "Wait…"},
        {"ßig", "SSig."},                   // upper case may be longer
        {"e\u0301clair", "E\u0301clair."},  // the first character with its mark
        {"done.\u0301", "Done.\u0301."},    // a full stop with a mark is not a full stop
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::cleanGoal(u8(c.goal)), u8(c.expected)) << c.goal;
}

TEST(PromptAnalysis, WithoutVagueWords) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a logo, kind of modern, etc.", "a logo, modern"},
        {"some sort of plan and stuff", "plan"},
        {"a nice plan, or whatever", "a nice plan"},
        {"  two  spaces\tand a tab  ", "two spaces\tand a tab"},
        {"Kind Of blue AND STUFF", "blue"},
        {"etcetera stays", "etcetera stays"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::withoutVagueWords(u8(c.text)), u8(c.expected)) << c.text;
}

// The filler removal exactly as the four expressions describe it.
QString withoutVagueWordsByExpression(const QString& text) {
    static const Regex expressions[] = {
        Regex(uR"(\bsome (kind|sort) of\s+)", Regex::ignoreCase),
        Regex(uR"(\b(kind|sort) of\s+)", Regex::ignoreCase),
        Regex(uR"(,?\s*\b(and|or) (stuff|something|whatever)\b)", Regex::ignoreCase),
        Regex(uR"(,?\s*\betc\b\.?)", Regex::ignoreCase),
    };
    static const Regex spaces(uR"(\s{2,})");
    QString result = text;
    for (const Regex& expression : expressions)
        result = expression.removedFrom(result);
    QString collapsed;
    qsizetype copied = 0;
    for (const Regex::Match& m : spaces.all(result)) {
        collapsed += QStringView(result).mid(copied, m.start - copied).toString() + u' ';
        copied = m.end;
    }
    collapsed += QStringView(result).mid(copied).toString();
    return TextScan::trimmedOf(collapsed, u" \t").toString();
}

TEST(PromptAnalysis, FillerRemovalAgreesWithItsExpressions) {
    const QStringList alphabet{" ",
                               "  ",
                               "\n",
                               ",",
                               ", ",
                               "and stuff",
                               "or whatever",
                               "etc",
                               "etc.",
                               "x",
                               "kind of ",
                               "some sort of ",
                               "AND Something",
                               "and",
                               "stuff",
                               "ſtuff",
                               "\u00a0",
                               "ki",
                               "nd of "};
    RandomText random(12);
    for (int round = 0; round < 3000; ++round) {
        const QString text = random.from(alphabet, 1 + random.below(10));
        ASSERT_EQ(PromptWriter::withoutVagueWords(text), withoutVagueWordsByExpression(text))
            << qPrintable(text);
    }
}

TEST(PromptAnalysis, NumbersInTheGoalAgreeWithTheirExpressions) {
    const Regex seconds(uR"(\d+\s*(seconds?|secs?|ثوانٍ|ثوان|ثانية))", Regex::ignoreCase);
    const Regex length(uR"(\d+[\s-]*(words?|pages?)\b)", Regex::ignoreCase);
    const QStringList alphabet{"1",    "23",   "٣",     " ",    "-", "seconds", "sec",
                               "ثوان", "ثوانٍ", "Words", "page", "x", "s"};
    const Kind& video = Kinds::kind(QStringLiteral("video"));
    RandomText random(13);
    for (int round = 0; round < 3000; ++round) {
        const QString goal = random.from(alphabet, 1 + random.below(8));
        const Answers found = PromptWriter::answersFound(goal, video);
        // A choice of the video kind may be found first; the number in the goal replaces it.
        const auto expected = seconds.first(goal);
        ASSERT_EQ(found.value(QStringLiteral("seconds")),
                  expected ? expected->in(goal).toString() : QString())
            << qPrintable(goal);
        ASSERT_EQ(found.value(QStringLiteral("length")) == u"as stated", length.isFoundIn(goal))
            << qPrintable(goal);
    }
}

}  // namespace
