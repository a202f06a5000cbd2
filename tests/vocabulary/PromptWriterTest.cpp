#include "vocabulary/Kinds.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/PromptWriter.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

PromptRequest request(const char* goal, const char* kind, Target target = Target::any, Lang lang = Lang::en,
                      QHash<QString, QString> answers = {}, QStringList lines = {}) {
    PromptRequest r;
    r.goal = u8(goal);
    r.kindID = u8(kind);
    r.target = target;
    r.lang = lang;
    r.answers = std::move(answers);
    r.lines = std::move(lines);
    return r;
}

const QStringList englishInstructions{
    "- The goal is a result I can use straight away, so that I don't need another round.",
    "- Don't ask me questions. Where something is missing, make the best choice and list what you assumed in "
    "one "
    "line at the end.",
    "- Before you hand it over, check your answer against the task and every point above, and fix anything "
    "that "
    "falls short.",
};

const QStringList arabicInstructions{
    u8("- الهدف نتيجة أستخدمها مباشرة، حتى لا أحتاج جولة أخرى."),
    u8("- لا تطرح عليّ أسئلة. إذا نقصت معلومة، اختر الخيار الأنسب واذكر ما افترضته في سطر واحد في النهاية."),
    u8("- قبل أن تُسلّم، راجع إجابتك مقابل المهمة وكل بند أعلاه، وأصلح أي نقص."),
    u8("- اكتب إجابتك باللغة العربية بأسلوب واضح وطبيعي."),
};

// The trip to Oman of the worked example.
PromptRequest omanTrip(Target target, Lang lang = Lang::en) {
    return request("please plan a 3-day trip to Oman for my parents", "general", target, lang,
                   {{"format", "A step-by-step plan"}});
}

TEST(PromptWriter, WorkedExampleInSections) {
    const QStringList expected =
        QStringList{
            "## Role",
            "Act as a world-class expert in this exact topic.",
            "",
            "## Task",
            "Plan a 3-day trip to Oman for my parents.",
            "",
            "## Details",
            "- Audience: parents",
            "- I want back: A step-by-step plan",
            "- Tone: clear and confident, written for real people",
            "",
            "## Make sure it includes",
            "- Exactly what I asked for, nothing padded",
            "- Specific, practical details over general advice",
            "- Any assumption you make, said plainly",
            "",
            "## Format",
            "Clear, well organised and ready to use.",
            "",
            "## How to work",
        } +
        englishInstructions;
    EXPECT_EQ(expected.size(), 23);
    EXPECT_EQ(PromptWriter::write(omanTrip(Target::chatGPT)), expected.join(u'\n'));
}

TEST(PromptWriter, WorkedExampleInTagsForClaude) {
    const QStringList expected =
        QStringList{
            "<role>You are a world-class expert in this exact topic.</role>",
            "",
            "<task>",
            "Plan a 3-day trip to Oman for my parents.",
            "</task>",
            "",
            "<details>",
            "- Audience: parents",
            "- I want back: A step-by-step plan",
            "- Tone: clear and confident, written for real people",
            "</details>",
            "",
            "<must_include>",
            "- Exactly what I asked for, nothing padded",
            "- Specific, practical details over general advice",
            "- Any assumption you make, said plainly",
            "</must_include>",
            "",
            "<format>",
            "Clear, well organised and ready to use.",
            "</format>",
            "",
            "<instructions>",
        } +
        englishInstructions + QStringList{"</instructions>"};
    EXPECT_EQ(PromptWriter::write(omanTrip(Target::claude)), expected.join(u'\n'));
}

TEST(PromptWriter, HeadedLayoutsInArabic) {
    const Kind& general = Kinds::general();
    QStringList includes;
    for (const Words& item : general.include)
        includes << u8("- ") + item.ar;
    const QStringList details{u8("- الجمهور: parents"), u8("- أريد أن أحصل على: A step-by-step plan"),
                              u8("- النبرة: واضحة وواثقة، لأشخاص حقيقيين")};
    const QString goal = QStringLiteral("Plan a 3-day trip to Oman for my parents.");

    const QStringList sections =
        QStringList{
            u8("## الدور"),   u8("تصرّف بصفتك ") + general.role.ar + u'.', "", u8("## المهمة"), goal, "",
            u8("## التفاصيل")} +
        details + QStringList{"", u8("## يجب أن تتضمن")} + includes +
        QStringList{"", u8("## الشكل المطلوب"), general.output.ar, "", u8("## طريقة العمل")} +
        arabicInstructions;
    EXPECT_EQ(PromptWriter::write(omanTrip(Target::gemini, Lang::ar)), sections.join(u'\n'));

    const QStringList tags =
        QStringList{u8("<role>تصرّف بصفتك ") + general.role.ar + u8(".</role>"),
                    "",
                    "<task>",
                    goal,
                    "</task>",
                    "",
                    "<details>"} +
        details + QStringList{"</details>", "", "<must_include>"} + includes +
        QStringList{"</must_include>", "", "<format>", general.output.ar, "</format>", "", "<instructions>"} +
        arabicInstructions + QStringList{"</instructions>"};
    EXPECT_EQ(PromptWriter::write(omanTrip(Target::claude, Lang::ar)), tags.join(u'\n'));
}

struct Golden {
    const char* name;
    PromptRequest request;
    QStringList expected;
};

class PromptWriterGolden : public ::testing::TestWithParam<Golden> {};

TEST_P(PromptWriterGolden, WritesTheLayoutExactly) {
    EXPECT_EQ(PromptWriter::write(GetParam().request), GetParam().expected.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PromptWriterGolden,
    ::testing::Values(
        // The reel of the video example: the length leaves the goal for the beat line.
        Golden{
            "ShotListEnglish",
            request("a 15 second reel of our cafe", "video"),
            {"Shot: Slow, smooth push in.", "Subject and action: A reel of our cafe.",
             "Beat by beat over 15 second: a calm opening moment, the action unfolds clearly, and it ends on "
             "a "
             "strong final frame.",
             "Look: Cinematic film, natural, fluid motion.",
             "Light and colour: motivated lighting that sculpts the subject, consistent colour throughout.",
             "Frame: vertical 9:16.", "Keep faces, hands and clothing consistent from first frame to last.",
             "Avoid: warped hands, flicker, on-screen text, sudden cuts, characters changing appearance."}},
        Golden{"ShotListArabicWithAnswersAndExtras",
               request("drone shot over the dunes, in 10 seconds", "video", Target::runway, Lang::ar,
                       {{"camera", u8("ارتفاع بطائرة مسيّرة")},
                        {"look", u8("وثائقي")},
                        {"extra", "slower\nno music"}},
                       {"Keep the sun low."}),
               {u8("اللقطة: ارتفاع بطائرة مسيّرة."), u8("الموضوع والحدث: Drone shot over the dunes."),
                u8("التسلسل خلال 10 seconds: لحظة افتتاحية هادئة، ثم يتطور الحدث بوضوح، وينتهي بإطار ختامي "
                   "قوي."),
                u8("الطابع: وثائقي، حركة طبيعية وانسيابية."),
                u8("الإضاءة واللون: إضاءة مدروسة تبرز الموضوع وألوان متناسقة طوال اللقطة."),
                u8("المقاس: عريض ١٦:٩."), u8("حافظ على ثبات الوجوه والأيدي والملابس من البداية للنهاية."),
                u8("تجنب: الأيدي المشوهة، الوميض، النصوص على الشاشة، القطع المفاجئ، تغيّر ملامح الشخصيات."),
                u8("أيضًا: slower; no music"), "Keep the sun low."}},
        Golden{"MidjourneyEnglish",
               request("a poster of a fox in the snow", "image", Target::midjourney, Lang::en,
                       {{"style", "Cinematic"}, {"light", "Golden hour"}}),
               {"A poster of a fox in the snow, cinematic, golden hour light, rich detail, sharp focus, "
                "balanced "
                "composition --ar 2:3 --no text, watermark, logo, blur"}},
        Golden{"MidjourneyArabicKeepsTheParametersInEnglish",
               request("ثعلب في الثلج", "image", Target::midjourney, Lang::ar, {{"shape", u8("عريض ١٦:٩")}}),
               {u8("ثعلب في الثلج, تفاصيل غنية, تركيز حاد, تكوين متوازن --ar 16:9 --no text, watermark, "
                   "logo, blur")}},
        Golden{"MidjourneyLogoEnglish",
               request("a logo for my bakery", "image", Target::midjourney),
               {"A logo for my bakery, minimal flat vector logo, one bold symbol, two colours at most, plain "
                "white "
                "background, centred, readable at small sizes --ar 1:1 --no gradients, photo detail, "
                "shadows, extra "
                "text"}},
        Golden{
            "MidjourneyLogoArabic",
            request("شعار لمخبزي", "image", Target::midjourney, Lang::ar, {{"style", "Watercolour"}}),
            {u8("شعار لمخبزي, شعار متجهي مسطح، رمز واحد جريء، لونان كحد أقصى، خلفية بيضاء، في المنتصف، واضح "
                "بالمقاسات الصغيرة --ar 1:1 --no gradients, photo detail, shadows, extra text")}},
        Golden{
            "ImageSentencesEnglish",
            request("an instagram post of fresh bread", "image", Target::flux, Lang::en,
                    {{"extra", "warm tones"}}, {"Steam rising."}),
            {"An instagram post of fresh bread, warm tones, Steam rising. Photo-real, high-end style. Soft, "
             "flattering lighting. Camera angle and lens chosen to flatter the subject, with sharp focus on "
             "it and "
             "a softer background. Harmonious colours, a clear mood, rich and believable detail. Aspect "
             "ratio "
             "4:5. Avoid: any text or lettering, watermarks, extra fingers, distorted faces, blur."}},
        Golden{
            "ImageSentencesArabic",
            request("a poster of a fox", "image", Target::leonardo, Lang::ar,
                    {{"style", "Cinematic"}, {"light", "Golden hour"}}),
            {u8("A poster of a fox. الأسلوب: Cinematic. الإضاءة: Golden hour. زاوية الكاميرا وعدسة مناسبتان "
                "للموضوع، تركيز حاد على الموضوع وخلفية أنعم. ألوان متناسقة ومزاج واضح، وتفاصيل غنية وواقعية. "
                "نسبة "
                "الأبعاد ٢:٣. تجنب: أي نص أو كتابة، العلامات المائية، الأصابع الزائدة، الوجوه المشوهة، "
                "الضبابية.")}},
        Golden{"LogoSentencesEnglish",
               request("an app icon for a weather app", "image", Target::ideogram, Lang::en,
                       {{"shape", "Wide 16:9"}}),
               {"An app icon for a weather app. Minimal flat vector logo: one clear symbol, bold clean "
                "shapes. Two "
                "colours at most on a plain white background, centred, still readable at small sizes. Aspect "
                "ratio "
                "16:9. Avoid: gradients, photo detail, shadows, any text other than the brand name."}},
        Golden{
            "LogoSentencesArabic",
            request("شعار لمقهى", "image", Target::any, Lang::ar, {{"style", u8("هندسي")}}),
            {u8("شعار لمقهى. شعار متجهي بأسلوب هندسي، رمز واحد واضح، أشكال جريئة ونظيفة. لونان كحد أقصى على "
                "خلفية "
                "بيضاء، في المنتصف، يبقى واضحًا بالمقاسات الصغيرة. نسبة الأبعاد ١:١. تجنب: التدرجات، تفاصيل "
                "الصور، الظلال، أي نص غير اسم العلامة.")}},
        Golden{
            "SongEnglish",
            request("a song about summer nights.", "music", Target::suno, Lang::en,
                    {{"genre", "Pop"}, {"mood", "Uplifting"}, {"extra", "not used here"}},
                    {"Keep it under 3 minutes."}),
            {"Song description (simple mode):",
             "Pop, Uplifting about A song about summer nights, with an unforgettable hook and clean, "
             "polished "
             "production.",
             "", "Style of music (custom mode):", "pop, uplifting, polished production, strong hook", "",
             "Structure:",
             "[Intro] [Verse 1] [Pre-Chorus] [Chorus] [Verse 2] [Chorus] [Bridge] [Final Chorus] [Outro]", "",
             "Avoid: filler lyrics, clichés, drifting off the theme.", "", "Keep it under 3 minutes."}},
        Golden{"SongArabicWithoutAnswers",
               request("أغنية عن الصيف", "music", Target::udio, Lang::ar),
               {u8("وصف الأغنية (الوضع البسيط):"),
                u8("أغنية عن أغنية عن الصيف، لازمة قوية لا تُنسى، إنتاج نظيف واحترافي."), "",
                u8("أسلوب الموسيقى (الوضع المخصص):"), u8("إنتاج نظيف، لازمة قوية"), "", u8("البنية:"),
                "[Intro] [Verse 1] [Pre-Chorus] [Chorus] [Verse 2] [Chorus] [Bridge] [Final Chorus] [Outro]",
                "", u8("تجنب: الكلمات المكررة بلا معنى، الإطالة، الخروج عن الموضوع.")}},
        Golden{"VoiceScriptEnglish",
               request("read “Welcome home” warmly", "voice", Target::elevenlabs, Lang::en,
                       {{"extra", "shorter\nno emojis"}}),
               {"Script:", "\"Welcome home\"", "", "Delivery:", "- Also: shorter", "- Also: no emojis",
                "- Tone: clear and confident, written for real people",
                "- Short sentences, a brief pause at each comma, and stress the most important word in each "
                "line.",
                "- Say numbers and names clearly.", "", "About: Read “Welcome home” warmly."}},
        Golden{"VoiceScriptArabicPlaceholder",
               request("تعليق صوتي لإعلان مقهى", "voice", Target::elevenlabs, Lang::ar,
                       {{"seconds", "30 seconds"}}),
               {u8("النص:"), u8("«[ضع النص هنا]»"), "", u8("الأداء:"), u8("- المدة: 30 seconds"),
                u8("- النبرة: واضحة وواثقة، لأشخاص حقيقيين"),
                u8("- اجعل الجمل قصيرة، وتوقف قليلًا عند الفواصل، وأبرز الكلمة الأهم في كل جملة."),
                u8("- انطق الأرقام والأسماء بوضوح."), "", u8("الموضوع: تعليق صوتي لإعلان مقهى.")}}),
    [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

// The lines under the details heading of a headed prompt.
QStringList detailsOf(const QString& prompt) {
    const QStringList lines = prompt.split(u'\n');
    const qsizetype start = lines.indexOf(QStringLiteral("## Details"));
    QStringList details;
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        details << lines[i];
    return details;
}

TEST(PromptWriter, DetailLines) {
    const QString tone = QStringLiteral("- Tone: clear and confident, written for real people");
    struct Case {
        const char* name;
        PromptRequest request;
        QStringList expected;
    } cases[] = {
        {"a blank answer leaves the found one",
         request("a poem about rain", "writing", Target::any, Lang::en, {{"form", " \t "}}),
         {"- Form: Poem", tone}},
        {"a given answer replaces the found one",
         request("a poem about rain", "writing", Target::any, Lang::en, {{"form", "Script scene"}}),
         {"- Form: Script scene", tone}},
        {"a stated length writes no line", request("an 800 word story", "writing"), {tone}},
        {"an audience line is written once",
         request("a campaign for busy parents", "marketing"),
         {"- Audience: busy parents", tone}},
        {"a request line about tone replaces the default",
         request("a poem", "writing", Target::any, Lang::en, {}, {"Tone: playful"}),
         {"- Form: Poem", "- Tone: playful"}},
        {"a tone answer replaces the default",
         request("a poem", "writing", Target::any, Lang::en, {{"tone", "Bold and confident"}}),
         {"- Form: Poem", "- Tone: Bold and confident"}},
        {"code gets no default tone", request("sort a list in python", "code"), {"- Language: Python"}},
        {"research gets no default tone", request("compare two phones", "research"), {}},
        {"change requests, one a line",
         request("a poem", "writing", Target::any, Lang::en, {{"extra", "shorter\n\nno emojis"}}),
         {"- Form: Poem", "- Also: shorter", "- Also: no emojis", tone}},
    };
    for (const Case& c : cases) {
        // A kind of the catalogue, written without a tool's own layout: sections.
        const QString prompt = PromptWriter::write(c.request);
        EXPECT_EQ(detailsOf(prompt), c.expected) << c.name;
        EXPECT_EQ(prompt.contains(QStringLiteral("## Details")), !c.expected.isEmpty()) << c.name;
    }
}

TEST(PromptWriter, OddRequestsStillGetTheWholeLayout) {
    const QString empty = PromptWriter::write(request("", "general"));
    EXPECT_TRUE(
        empty.startsWith(QStringLiteral("## Role\nAct as a world-class expert in this exact topic.\n\n## "
                                        "Task\n\n\n## Details\n")))
        << qPrintable(empty);
    const QString unknown = PromptWriter::write(request("plan a party", "Image"));  // ids are case-sensitive
    EXPECT_TRUE(unknown.contains(QStringLiteral("Act as a world-class expert in this exact topic.")));
    EXPECT_EQ(PromptWriter::write(request("a fox", "image", Target::flux, Lang::en, {{"shape", "1:1"}}))
                  .contains(QStringLiteral("Aspect ratio 1:1.")),
              true);
}

TEST(PromptWriter, EveryToolGetsItsLayoutInBothLanguages) {
    for (Target target : Targets::all()) {
        for (const Kind& kind : Kinds::everything()) {
            for (Lang lang : allLangs) {
                const QString prompt =
                    PromptWriter::write(request("a bright idea for my shop, about 30 seconds",
                                                kind.id.toUtf8().constData(), target, lang));
                const bool ar = lang == Lang::ar;
                const char* what = qPrintable(rawValue(target) + u' ' + kind.id + u' ' + rawValue(lang));
                ASSERT_FALSE(prompt.isEmpty()) << what;
                EXPECT_FALSE(prompt.endsWith(u'\n')) << what;
                EXPECT_FALSE(prompt.contains(QStringLiteral("%@"))) << what;
                switch (Targets::layout(target, kind)) {
                    case Layout::sections:
                        EXPECT_TRUE(prompt.startsWith(ar ? u8("## الدور\n") : u8("## Role\n"))) << what;
                        break;
                    case Layout::tags:
                        EXPECT_TRUE(prompt.startsWith(QStringLiteral("<role>")) &&
                                    prompt.endsWith(QStringLiteral("</instructions>")))
                            << what;
                        break;
                    case Layout::imageLine:
                        EXPECT_TRUE(target == Target::midjourney
                                        ? prompt.contains(QStringLiteral(" --ar "))
                                        : prompt.contains(ar ? u8("نسبة الأبعاد") : u8("Aspect ratio")))
                            << what;
                        break;
                    case Layout::shotList:
                        EXPECT_TRUE(prompt.startsWith(ar ? u8("اللقطة: ") : u8("Shot: "))) << what;
                        break;
                    case Layout::song:
                        EXPECT_TRUE(prompt.startsWith(ar ? u8("وصف الأغنية") : u8("Song description")))
                            << what;
                        break;
                    case Layout::voiceScript:
                        EXPECT_TRUE(prompt.startsWith(ar ? u8("النص:\n«") : u8("Script:\n\""))) << what;
                        break;
                }
            }
        }
    }
}

TEST(PromptWriter, ShapesOfImagesAndVideo) {
    struct Case {
        const char* goal;
        const char* image;
        const char* video;
    } cases[] = {
        {"a poster for the fair", "2:3", "16:9"},
        {"two posters", "2:3", "16:9"},
        {"an Instagram post", "4:5", "9:16"},
        {"a post about bread", "4:5", "16:9"},
        {"a story for my followers", "9:16", "9:16"},
        {"a phone wallpaper", "9:16", "16:9"},
        {"a wallpaper", "16:9", "16:9"},
        {"خلفية لسطح المكتب", "16:9", "16:9"},
        {"ملصق للمعرض", "2:3", "16:9"},
        {"ريلز عن القهوة", "9:16", "9:16"},
        {"a vertical teaser", "3:2", "9:16"},
        {"a fox", "3:2", "16:9"},
        {"", "3:2", "16:9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PromptWriter::imageShape(u8(c.goal)), u8(c.image)) << c.goal;
        EXPECT_EQ(PromptWriter::videoShape(u8(c.goal)), u8(c.video)) << c.goal;
    }
}

TEST(PromptWriter, AspectRatios) {
    struct Case {
        std::optional<QString> text;
        std::optional<QString> ratio;
    } cases[] = {
        {std::nullopt, std::nullopt}, {"square", std::nullopt}, {"Wide 16:9", "16:9"},
        {u8("مربع ١:١"), "1:1"},      {"123:456", "23:45"},     {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::aspectRatio(c.text), c.ratio) << qPrintable(c.text.value_or("(none)"));
}

}  // namespace
