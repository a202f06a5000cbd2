#include "vocabulary/Kinds.h"

// Every text is a Words pair made in code, so numbers in the Arabic halves are
// stored in Arabic-Indic digits ("مربع 1:1" becomes "مربع ١:١").

namespace {

// Shared by several kinds; each kind holds an identical copy of the same record.
const Question& audienceQuestion() {
    static const Question question{
        "audience",
        {"Who is it for?", "لمن هذا؟"},
        {
            {"Customers", "العملاء"},
            {"My team", "فريقي"},
            {"Beginners", "المبتدئون"},
            {"Experts", "الخبراء"},
            {"Investors", "المستثمرون"},
        },
        {"Audience: %@", "الجمهور: %@"},
    };
    return question;
}

const Question& toneQuestion() {
    static const Question question{
        "tone",
        {"What tone?", "ما النبرة؟"},
        {
            {"Warm and friendly", "دافئة وودودة"},
            {"Professional", "احترافية"},
            {"Bold and confident", "جريئة وواثقة"},
            {"Simple and clear", "بسيطة وواضحة"},
            {"Playful", "مرحة"},
        },
        {"Tone: %@", "النبرة: %@"},
    };
    return question;
}

Kind writing() {
    return {
        "writing",
        {"Creative writing", "كتابة إبداعية"},
        "pencil.and.scribble",
        {"story", "poem",  "novel",   "blog",      "article", "essay",  "speech",  "مقال",
         "مدونة", "خطاب",  "chapter", "character", "script",  "lyrics", "fiction", "plot",
         "قصة",   "قصيدة", "رواية",   "شخصية",     "سيناريو", "شعر"},
        {"an award-winning author who writes vivid, original work",
         "كاتب حائز على جوائز يكتب نصوصًا أصيلة وحيّة"},
        {
            {"form",
             {"What form?", "ما الشكل؟"},
             {
                 {"Short story", "قصة قصيرة"},
                 {"Poem", "قصيدة"},
                 {"Opening chapter", "فصل افتتاحي"},
                 {"Script scene", "مشهد سيناريو"},
             },
             {"Form: %@", "الشكل: %@"}},
            {"feeling",
             {"What should the reader feel?", "بماذا تريد أن يشعر القارئ؟"},
             {
                 {"Hope", "الأمل"},
                 {"Suspense", "التشويق"},
                 {"Joy", "الفرح"},
                 {"Nostalgia", "الحنين"},
             },
             {"The reader should feel: %@", "الشعور المطلوب لدى القارئ: %@"}},
            {"length",
             {"How long?", "ما الطول؟"},
             {
                 {"About 300 words", "نحو 300 كلمة"},
                 {"About 800 words", "نحو 800 كلمة"},
                 {"About 1,500 words", "نحو 1500 كلمة"},
             },
             {"Length: %@", "الطول: %@"}},
        },
        {
            {"A specific setting the reader can see, hear and smell",
             "مكان محدد يراه القارئ ويسمعه ويشمّ رائحته"},
            {"A character who wants something and faces something in the way",
             "شخصية تريد شيئًا ويعترض طريقها عائق"},
            {"Show feelings through action and detail, not by naming them",
             "إظهار المشاعر بالأفعال والتفاصيل، لا بتسميتها"},
            {"An ending that lands, not a summary", "خاتمة تترك أثرًا، لا مجرد تلخيص"},
        },
        {"The finished piece with a title. No notes before or after it.",
         "النص كاملًا مع عنوان، دون ملاحظات قبله أو بعده."},
    };
}

Kind web() {
    return {
        "web",
        {"Web design", "تصميم المواقع"},
        "macwindow",
        {"website", "landing page", "homepage", "web page", "site", "ui", "ux", "wireframe", "html", "css",
         "موقع", "صفحة هبوط", "صفحة رئيسية", "واجهة"},
        {"a senior web designer and conversion copywriter",
         "مصمم مواقع خبير وكاتب إعلاني يحوّل الزوار إلى عملاء"},
        {
            {"page",
             {"Which page?", "أي صفحة؟"},
             {
                 {"Landing page", "صفحة هبوط"},
                 {"Homepage", "الصفحة الرئيسية"},
                 {"Pricing page", "صفحة الأسعار"},
                 {"Portfolio", "معرض أعمال"},
             },
             {"Page: %@", "الصفحة: %@"}},
            {"action",
             {"What should visitors do?", "ماذا تريد من الزوار أن يفعلوا؟"},
             {
                 {"Buy", "الشراء"},
                 {"Sign up", "التسجيل"},
                 {"Book a call", "حجز مكالمة"},
                 {"Download", "التنزيل"},
             },
             {"Main action for visitors: %@", "الإجراء الرئيسي للزوار: %@"}},
            {"look",
             {"What look?", "ما الطابع البصري؟"},
             {
                 {"Minimal and premium", "بسيط وفاخر"},
                 {"Dark and bold", "داكن وجريء"},
                 {"Bright and friendly", "مشرق وودود"},
                 {"Editorial", "بأسلوب المجلات"},
             },
             {"Look and feel: %@", "الطابع البصري: %@"}},
        },
        {
            {"Sections in order, from the first screen to the footer",
             "الأقسام بالترتيب، من الشاشة الأولى حتى التذييل"},
            {"A headline under 10 words and a one-line promise",
             "عنوان رئيسي في أقل من 10 كلمات ووعد في سطر واحد"},
            {"Real copy for every section, not placeholder text", "نصوص حقيقية لكل قسم، لا نصوص مؤقتة"},
            {"Colours, type and spacing, and how it works on a phone",
             "الألوان والخطوط والمسافات، وكيف تبدو الصفحة وتعمل على الهاتف"},
        },
        {"A section-by-section plan with the words for each section, then the design notes.",
         "خطة قسمًا بقسم مع نصوص كل قسم، ثم ملاحظات التصميم."},
    };
}

Kind business() {
    return {
        "business",
        {"Business plan", "خطة عمل"},
        "briefcase",
        {"business plan", "startup", "company", "revenue", "investor", "pitch", "strategy", "pricing",
         "market", "مشروع", "خطة عمل", "شركة", "مستثمر", "إيرادات", "استراتيجية"},
        {"a seasoned founder and strategy adviser who has raised funding and run companies",
         "مؤسس متمرّس ومستشار استراتيجي جمع تمويلًا وأدار شركات"},
        {
            {"stage",
             {"What stage?", "في أي مرحلة أنت؟"},
             {
                 {"Just an idea", "مجرد فكرة"},
                 {"Launching soon", "الإطلاق قريب"},
                 {"Already selling", "أبيع بالفعل"},
                 {"Growing", "في مرحلة النمو"},
             },
             {"Stage: %@", "المرحلة: %@"}},
            {"use",
             {"What's it for?", "ما الغرض من الخطة؟"},
             {
                 {"Raise money", "جمع تمويل"},
                 {"Bank loan", "قرض بنكي"},
                 {"My own clarity", "توضيح الصورة لنفسي"},
                 {"Partners", "الشركاء"},
             },
             {"The plan is for: %@", "الغرض من الخطة: %@"}},
            {"place",
             {"Where do you sell?", "أين تبيع؟"},
             {
                 {"Online, worldwide", "عبر الإنترنت، حول العالم"},
                 {"UAE", "الإمارات"},
                 {"Saudi Arabia", "السعودية"},
                 {"UK", "المملكة المتحدة"},
             },
             {"Market: %@", "السوق: %@"}},
        },
        {
            {"The problem, who has it, and why now", "المشكلة، ومن يعاني منها، ولماذا الآن"},
            {"Customers, competitors and what makes this different",
             "العملاء والمنافسون، وما الذي يميّز هذا المشروع"},
            {"How it makes money, with prices and simple numbers for the first year",
             "كيف يحقق المشروع الدخل، مع الأسعار وأرقام بسيطة للسنة الأولى"},
            {"The biggest risks and how to handle each", "أكبر المخاطر وكيفية التعامل مع كل منها"},
        },
        {"Clear headed sections with short paragraphs and one simple table of numbers. Mark any figure you "
         "had to "
         "assume.",
         "أقسام واضحة بعناوين وفقرات قصيرة وجدول أرقام بسيط واحد. ضع علامة على أي رقم اضطررت إلى افتراضه."},
    };
}

Kind marketing() {
    return {
        "marketing",
        {"Marketing", "التسويق"},
        "megaphone",
        {"marketing", "campaign", "ad", "ads", "brand", "slogan", "tagline", "launch", "promote", "seo",
         "copy", "تسويق", "حملة", "إعلان", "علامة تجارية", "ترويج"},
        {"a top marketing strategist and copywriter", "خبير استراتيجيات تسويق وكاتب إعلانات من الطراز الأول"},
        {
            {"channel",
             {"Where will it run?", "أين ستُنشر؟"},
             {
                 {"Instagram", "إنستغرام"},
                 {"LinkedIn", "لينكدإن"},
                 {"Email", "البريد الإلكتروني"},
                 {"Google ads", "إعلانات جوجل"},
                 {"TikTok", "تيك توك"},
             },
             {"Channel: %@", "القناة: %@"}},
            {"goal",
             {"What result do you want?", "ما النتيجة التي تريدها؟"},
             {
                 {"More sales", "مبيعات أكثر"},
                 {"More sign-ups", "تسجيلات أكثر"},
                 {"Brand awareness", "التعريف بالعلامة التجارية"},
                 {"Event bookings", "حجوزات لفعالية"},
             },
             {"Result wanted: %@", "النتيجة المطلوبة: %@"}},
            audienceQuestion(),
        },
        {
            {"One clear message and the single reason to act now", "رسالة واحدة واضحة وسبب واحد للتحرك الآن"},
            {"Three different angles, each with a headline and body",
             "ثلاث زوايا مختلفة، لكل منها عنوان ونص"},
            {"A call to action in plain words", "دعوة إلى اتخاذ إجراء بكلمات بسيطة"},
            {"How to measure if it worked", "كيف نقيس إن كانت قد نجحت"},
        },
        {"Three ready-to-post versions, then a one-line note on which to test first and why.",
         "ثلاث نسخ جاهزة للنشر، ثم ملاحظة في سطر واحد عن النسخة التي تُجرَّب أولًا ولماذا."},
    };
}

Kind social() {
    return {
        "social",
        {"Social posts", "منشورات التواصل الاجتماعي"},
        "bubble.left.and.text.bubble.right",
        {"post", "caption", "tweet", "thread", "reel", "instagram", "linkedin", "tiktok", "hashtag", "منشور",
         "تغريدة", "ريلز", "هاشتاق", "وصف"},
        {"a social media creator whose posts get saved and shared",
         "صانع محتوى على وسائل التواصل تُحفظ منشوراته وتُشارَك"},
        {
            {"platform",
             {"Which platform?", "أي منصة؟"},
             {
                 {"Instagram", "إنستغرام"},
                 {"LinkedIn", "لينكدإن"},
                 {"X", "إكس"},
                 {"TikTok", "تيك توك"},
             },
             {"Platform: %@", "المنصة: %@"}},
            {"count",
             {"How many posts?", "كم منشورًا؟"},
             {
                 {"1", "1"},
                 {"3", "3"},
                 {"A week of posts", "منشورات أسبوع كامل"},
             },
             {"Number of posts: %@", "عدد المنشورات: %@"}},
            toneQuestion(),
        },
        {
            {"A first line that stops the scroll", "سطر أول يوقف التمرير"},
            {"One idea per post, said simply", "فكرة واحدة في كل منشور، بعبارة بسيطة"},
            {"A question or call to action at the end", "سؤال أو دعوة إلى اتخاذ إجراء في النهاية"},
            {"A few relevant hashtags, not a wall of them", "بضعة هاشتاقات مناسبة، لا سيل منها"},
        },
        {"Each post ready to copy, with a suggested picture or video idea under it.",
         "كل منشور جاهز للنسخ، وتحته فكرة مقترحة لصورة أو فيديو."},
    };
}

Kind image() {
    return {
        "image",
        {"Image", "صورة"},
        "photo.artframe",
        {"image", "picture", "photo", "logo", "illustration", "poster", "art", "drawing", "render",
         "wallpaper", "midjourney", "صورة", "شعار", "رسم", "ملصق", "لوحة", "تصميم"},
        {"an art director and photographer", "مدير فني ومصوّر"},
        {
            {"style",
             {"What style?", "ما الأسلوب؟"},
             {
                 {"Photo-real", "واقعي كالصورة الفوتوغرافية"},
                 {"Cinematic", "سينمائي"},
                 {"3D render", "مجسّم ثلاثي الأبعاد"},
                 {"Watercolour", "ألوان مائية"},
                 {"Flat illustration", "رسم توضيحي مسطّح"},
             },
             {"Style: %@", "الأسلوب: %@"}},
            {"light",
             {"What light?", "ما الإضاءة؟"},
             {
                 {"Golden hour", "الساعة الذهبية"},
                 {"Soft studio", "إضاءة استوديو ناعمة"},
                 {"Neon night", "ليل بأضواء النيون"},
                 {"Bright daylight", "ضوء نهار ساطع"},
             },
             {"Lighting: %@", "الإضاءة: %@"}},
            {"shape",
             {"What shape?", "ما شكل الإطار؟"},
             {
                 {"Square 1:1", "مربع 1:1"},
                 {"Wide 16:9", "عريض 16:9"},
                 {"Tall 9:16", "طولي 9:16"},
                 {"Portrait 4:5", "بورتريه 4:5"},
             },
             {"Aspect ratio: %@", "نسبة الأبعاد: %@"}},
        },
        {
            {"The subject first, with what it's doing", "الموضوع أولًا، مع ما يفعله"},
            {"Setting, light, camera angle and lens", "المكان والإضاءة وزاوية الكاميرا والعدسة"},
            {"Colours and mood", "الألوان والأجواء"},
            {"What to leave out", "ما يجب استبعاده"},
        },
        {"One image description.", "وصف واحد للصورة."},
    };
}

Kind video() {
    return {
        "video",
        {"Video", "فيديو"},
        "film",
        {"video", "clip", "animation", "animate", "shot", "scene", "commercial", "trailer", "higgsfield",
         "runway", "kling", "reel", "فيديو", "مقطع", "مشهد", "لقطة", "إعلان مصور", "تحريك"},
        {"a film director and cinematographer", "مخرج سينمائي ومدير تصوير"},
        {
            {"camera",
             {"How should the camera move?", "كيف تتحرك الكاميرا؟"},
             {
                 {"Slow push in", "اقتراب بطيء"},
                 {"Orbit around", "دوران حول الموضوع"},
                 {"Handheld follow", "متابعة بكاميرا محمولة"},
                 {"Drone rising", "صعود بطائرة مسيّرة"},
                 {"Locked off", "كاميرا ثابتة"},
             },
             {"Camera: %@", "الكاميرا: %@"}},
            {"seconds",
             {"How long?", "ما المدة؟"},
             {
                 {"5 seconds", "5 ثوانٍ"},
                 {"10 seconds", "10 ثوانٍ"},
                 {"15 seconds", "15 ثانية"},
             },
             {"Length: %@", "المدة: %@"}},
            {"look",
             {"What look?", "ما الطابع البصري؟"},
             {
                 {"Cinematic film", "فيلم سينمائي"},
                 {"Glossy commercial", "إعلان تجاري لامع"},
                 {"Documentary", "وثائقي"},
                 {"Dreamy", "حالم"},
             },
             {"Look: %@", "الطابع البصري: %@"}},
        },
        {
            {"The shot type and the camera movement first", "نوع اللقطة وحركة الكاميرا أولًا"},
            {"One clear action from start to end", "حدث واحد واضح من البداية إلى النهاية"},
            {"Setting, light and colour", "المكان والإضاءة والألوان"},
            {"What must not happen, such as warped hands or text", "ما يجب ألا يحدث، مثل أيدٍ أو نصوص مشوّهة"},
        },
        {"One shot description.", "وصف واحد للّقطة."},
    };
}

Kind code() {
    return {
        "code",
        {"Code", "البرمجة"},
        "chevron.left.forwardslash.chevron.right",
        {"code", "app", "function", "bug", "error", "script", "python", "javascript", "swift", "api",
         "database", "sql", "react", "برنامج", "كود", "تطبيق", "خطأ", "برمجة", "دالة"},
        {"a senior software engineer who writes clean, tested code",
         "مهندس برمجيات خبير يكتب كودًا نظيفًا ومختبَرًا"},
        {
            {"language",
             {"Which language or tool?", "أي لغة أو أداة؟"},
             {
                 {"Python", "Python"},
                 {"JavaScript", "JavaScript"},
                 {"Swift", "Swift"},
                 {"SQL", "SQL"},
                 {"You choose", "اختر أنت"},
             },
             {"Language: %@", "اللغة: %@"}},
            {"job",
             {"What do you need?", "ماذا تحتاج؟"},
             {
                 {"New code", "كود جديد"},
                 {"Fix a bug", "إصلاح خطأ"},
                 {"Explain code", "شرح كود"},
                 {"Improve code", "تحسين كود"},
             },
             {"Job: %@", "المهمة: %@"}},
            {"level",
             {"Your level?", "ما مستواك؟"},
             {
                 {"Not a developer", "لست مبرمجًا"},
                 {"Some experience", "لدي بعض الخبرة"},
                 {"Developer", "مبرمج"},
             },
             {"My experience: %@", "خبرتي: %@"}},
        },
        {
            {"Working code in one piece, with nothing left as \"TODO\"",
             "كود كامل يعمل في قطعة واحدة، دون ترك أي جزء بعلامة \"TODO\""},
            {"How to run it, step by step", "طريقة تشغيله خطوة بخطوة"},
            {"A small test that proves it works", "اختبار صغير يثبت أنه يعمل"},
            {"Edge cases and errors handled", "معالجة الحالات الحدّية والأخطاء"},
        },
        {"A short plan, then the code, then how to run and test it.",
         "خطة قصيرة، ثم الكود، ثم طريقة تشغيله واختباره."},
    };
}

Kind research() {
    return {
        "research",
        {"Research", "البحث"},
        "magnifyingglass",
        {"research", "compare", "analysis", "analyse", "analyze", "report", "study", "sources", "find out",
         "pros and cons", "بحث", "مقارنة", "تحليل", "تقرير", "دراسة", "مصادر"},
        {"a careful research analyst who checks facts and cites sources",
         "محلل أبحاث دقيق يتحقق من الحقائق ويذكر المصادر"},
        {
            {"depth",
             {"How deep?", "ما مدى العمق؟"},
             {
                 {"Quick overview", "نظرة عامة سريعة"},
                 {"Detailed report", "تقرير مفصّل"},
                 {"Side-by-side comparison", "مقارنة جنبًا إلى جنب"},
             },
             {"Depth: %@", "العمق: %@"}},
            {"decision",
             {"What decision will it help?", "في أي قرار سيساعدك؟"},
             {
                 {"What to buy", "ماذا أشتري"},
                 {"Which option to pick", "أي خيار أختار"},
                 {"Whether to go ahead", "هل أمضي قدمًا"},
                 {"Just to learn", "للتعلّم فقط"},
             },
             {"It should help me decide: %@", "يجب أن يساعدني في أن أقرر: %@"}},
            {"recent",
             {"How recent?", "ما مدى حداثة المعلومات؟"},
             {
                 {"Latest only", "الأحدث فقط"},
                 {"Last 2 years", "آخر سنتين"},
                 {"Any time", "أي وقت"},
             },
             {"Information from: %@", "فترة المعلومات: %@"}},
        },
        {
            {"Facts with their sources, and dates where they matter",
             "الحقائق مع مصادرها، وتواريخها حيث تهمّ"},
            {"What's agreed and what's still argued", "ما هو متفق عليه وما لا يزال محل خلاف"},
            {"A clear recommendation with the reasons", "توصية واضحة مع أسبابها"},
            {"Say plainly when something isn't known", "التصريح بوضوح حين يكون أمر ما غير معروف"},
        },
        {"A short answer first, then the details, then sources.",
         "إجابة قصيرة أولًا، ثم التفاصيل، ثم المصادر."},
    };
}

Kind email() {
    return {
        "email",
        {"Emails and messages", "البريد الإلكتروني والرسائل"},
        "envelope",
        {"email", "e-mail", "message", "reply", "letter", "follow up", "follow-up", "apology", "complaint",
         "invite", "إيميل", "بريد", "رسالة", "رد", "خطاب", "اعتذار", "شكوى", "دعوة"},
        {"an expert communicator who writes short messages people act on",
         "خبير تواصل يكتب رسائل قصيرة تدفع الناس إلى التصرف"},
        {
            {"to",
             {"Who is it to?", "لمن الرسالة؟"},
             {
                 {"A client", "عميل"},
                 {"My boss", "مديري"},
                 {"A colleague", "زميل"},
                 {"A company", "شركة"},
                 {"A friend", "صديق"},
             },
             {"Written to: %@", "موجّهة إلى: %@"}},
            {"want",
             {"What do you want them to do?", "ماذا تريد منهم أن يفعلوا؟"},
             {
                 {"Reply with a yes", "الرد بالموافقة"},
                 {"Pay", "الدفع"},
                 {"Meet", "الاجتماع"},
                 {"Understand", "الفهم"},
             },
             {"I want them to: %@", "أريد منهم: %@"}},
            toneQuestion(),
        },
        {
            {"The point in the first line", "الفكرة الأساسية في السطر الأول"},
            {"Only the details they need", "التفاصيل التي يحتاجونها فقط"},
            {"One clear ask with a date if it matters", "طلب واحد واضح مع موعد إن كان مهمًا"},
            {"A subject line that says what it is", "سطر موضوع يوضح محتوى الرسالة"},
        },
        {"The subject line and the message, ready to send, under 150 words.",
         "سطر الموضوع والرسالة، جاهزين للإرسال، في أقل من 150 كلمة."},
    };
}

Kind learning() {
    return {
        "learning",
        {"Learn and explain", "التعلّم والشرح"},
        "graduationcap",
        {"explain", "teach", "learn", "understand", "lesson", "course", "study", "homework", "exam",
         "how does", "what is", "اشرح", "علمني", "تعلم", "فهم", "درس", "امتحان", "ما هو"},
        {"a patient, brilliant teacher who makes hard ideas simple", "معلّم صبور وبارع يبسّط الأفكار الصعبة"},
        {
            {"level",
             {"What's your level?", "ما مستواك؟"},
             {
                 {"Complete beginner", "مبتدئ تمامًا"},
                 {"Know the basics", "أعرف الأساسيات"},
                 {"Advanced", "متقدم"},
             },
             {"My level: %@", "مستواي: %@"}},
            {"how",
             {"How do you learn best?", "كيف تتعلم بشكل أفضل؟"},
             {
                 {"Everyday examples", "أمثلة من الحياة اليومية"},
                 {"Step by step", "خطوة بخطوة"},
                 {"Quiz me", "اختبرني"},
                 {"A one-page summary", "ملخص في صفحة واحدة"},
             },
             {"Teach me with: %@", "علّمني عن طريق: %@"}},
            {"time",
             {"How much time?", "كم لديك من الوقت؟"},
             {
                 {"5 minutes", "5 دقائق"},
                 {"30 minutes", "30 دقيقة"},
                 {"A week plan", "خطة لأسبوع"},
             },
             {"Time I have: %@", "الوقت المتاح لي: %@"}},
        },
        {
            {"The big idea in one sentence first", "الفكرة الكبرى في جملة واحدة أولًا"},
            {"An everyday comparison that makes it click", "تشبيه من الحياة اليومية يجعل الفكرة واضحة"},
            {"The common mistake people make", "الخطأ الشائع الذي يقع فيه الناس"},
            {"Three questions to check I understood", "ثلاثة أسئلة للتأكد من أنني فهمت"},
        },
        {"Short sections with plain words. Define any term the first time you use it.",
         "أقسام قصيرة بكلمات بسيطة. عرّف أي مصطلح عند أول استخدام له."},
    };
}

Kind data() {
    return {
        "data",
        {"Data and spreadsheets", "البيانات والجداول"},
        "tablecells",
        {"spreadsheet", "excel", "sheet", "formula", "data", "chart", "csv", "table", "dashboard", "numbers",
         "جدول", "إكسل", "معادلة", "بيانات", "رسم بياني", "أرقام"},
        {"a data analyst and spreadsheet expert", "محلل بيانات وخبير في جداول البيانات"},
        {
            {"tool",
             {"Which tool?", "أي أداة؟"},
             {
                 {"Excel", "Excel"},
                 {"Google Sheets", "Google Sheets"},
                 {"Numbers", "Numbers"},
             },
             {"Tool: %@", "الأداة: %@"}},
            {"need",
             {"What do you need?", "ماذا تحتاج؟"},
             {
                 {"A formula", "معادلة"},
                 {"Find patterns", "اكتشاف الأنماط"},
                 {"A chart", "رسم بياني"},
                 {"Build a tracker", "إنشاء جدول متابعة"},
             },
             {"I need: %@", "أحتاج إلى: %@"}},
            {"columns",
             {"What's in your columns?", "ماذا تحتوي أعمدتك؟"},
             {
                 {"Dates and amounts", "تواريخ ومبالغ"},
                 {"Names and emails", "أسماء وعناوين بريد إلكتروني"},
                 {"Products and sales", "منتجات ومبيعات"},
             },
             {"My columns hold: %@", "تحتوي أعمدتي على: %@"}},
        },
        {
            {"The exact formula or steps, ready to paste", "المعادلة أو الخطوات بدقة، جاهزة للّصق"},
            {"Which cells or columns it uses", "الخلايا أو الأعمدة التي تستخدمها"},
            {"What the result means in plain words", "معنى النتيجة بكلمات بسيطة"},
            {"A check to spot mistakes", "طريقة تحقق لاكتشاف الأخطاء"},
        },
        {"Steps numbered in order, with formulas in their own lines.",
         "خطوات مرقّمة بالترتيب، وكل معادلة في سطر مستقل."},
    };
}

Kind product() {
    return {
        "product",
        {"Product and app ideas", "أفكار المنتجات والتطبيقات"},
        "lightbulb",
        {"product", "feature", "idea", "app idea", "mvp", "roadmap", "user story", "brainstorm", "name ideas",
         "invent", "منتج", "ميزة", "فكرة", "خارطة طريق", "عصف ذهني", "اسم"},
        {"a product leader who has launched products people love", "قائد منتجات أطلق منتجات يحبها الناس"},
        {
            {"need",
             {"What do you need?", "ماذا تحتاج؟"},
             {
                 {"Fresh ideas", "أفكار جديدة"},
                 {"Names", "أسماء"},
                 {"A first version plan", "خطة للإصدار الأول"},
                 {"Feature list", "قائمة الميزات"},
             },
             {"I need: %@", "أحتاج إلى: %@"}},
            audienceQuestion(),
            {"count",
             {"How many options?", "كم خيارًا؟"},
             {
                 {"5", "5"},
                 {"10", "10"},
                 {"20", "20"},
             },
             {"Give me this many options: %@", "عدد الخيارات المطلوبة: %@"}},
        },
        {
            {"Ideas that are clearly different from each other", "أفكار يختلف بعضها عن بعض بوضوح"},
            {"Why each one would matter to the user", "لماذا تهمّ كل فكرة المستخدم"},
            {"The simplest first version of the best one", "أبسط إصدار أول لأفضل فكرة"},
            {"Your honest pick and why", "اختيارك الصادق وسببه"},
        },
        {"A numbered list, one line each, then your top pick explained in a short paragraph.",
         "قائمة مرقّمة، سطر واحد لكل فكرة، ثم اختيارك الأول مشروحًا في فقرة قصيرة."},
    };
}

Kind music() {
    return {
        "music",
        {"Music and songs", "الموسيقى والأغاني"},
        "music.note",
        {"song", "music", "track", "beat", "jingle", "lyrics", "melody", "suno", "udio", "anthem", "أغنية",
         "موسيقى", "لحن", "كلمات أغنية", "نشيد", "إيقاع"},
        {"a hit songwriter and music producer", "كاتب أغانٍ ناجحة ومنتج موسيقي"},
        {
            {"genre",
             {"What style?", "ما الأسلوب؟"},
             {
                 {"Pop", "بوب"},
                 {"Hip-hop", "هيب هوب"},
                 {"Arabic pop", "بوب عربي"},
                 {"Cinematic", "سينمائي"},
                 {"Acoustic", "أكوستيك"},
                 {"Electronic", "إلكتروني"},
             },
             {"Style: %@", "الأسلوب: %@"}},
            {"mood",
             {"What mood?", "ما المزاج؟"},
             {
                 {"Uplifting", "ملهم"},
                 {"Emotional", "عاطفي"},
                 {"Energetic", "حماسي"},
                 {"Calm", "هادئ"},
                 {"Epic", "ملحمي"},
             },
             {"Mood: %@", "المزاج: %@"}},
            {"vocals",
             {"What voice?", "ما الصوت؟"},
             {
                 {"Female vocals", "غناء نسائي"},
                 {"Male vocals", "غناء رجالي"},
                 {"Duet", "دويتو"},
                 {"Instrumental", "موسيقى دون غناء"},
             },
             {"Vocals: %@", "الغناء: %@"}},
        },
        {
            {"A hook people remember after one listen", "جملة جذابة يتذكرها الناس من أول استماع"},
            {"Verses that tell a story, a chorus that lifts", "مقاطع تروي قصة، وكورس يرتقي بالأغنية"},
            {"Lyrics marked [Verse], [Chorus], [Bridge]",
             "كلمات مقسّمة بالعلامات [Verse] و[Chorus] و[Bridge]"},
            {"Tempo, instruments and production style", "السرعة والآلات وأسلوب الإنتاج"},
        },
        {"A title, a one-line style description, then the lyrics in labelled parts.",
         "عنوان، ووصف للأسلوب في سطر واحد، ثم الكلمات في أجزاء معنونة."},
    };
}

Kind voice() {
    return {
        "voice",
        {"Voiceover", "التعليق الصوتي"},
        "waveform",
        {"voiceover", "voice over", "narration", "narrate", "podcast intro", "audiobook", "elevenlabs",
         "read aloud", "تعليق صوتي", "سرد", "بودكاست", "قراءة صوتية"},
        {"a voice director and scriptwriter", "مخرج أداء صوتي وكاتب نصوص"},
        {
            {"style",
             {"What kind of voice?", "أي نوع من الأصوات؟"},
             {
                 {"Warm and friendly", "دافئ وودود"},
                 {"Deep and cinematic", "عميق وسينمائي"},
                 {"Energetic presenter", "مقدّم حماسي"},
                 {"Calm narrator", "راوٍ هادئ"},
             },
             {"Voice: %@", "الصوت: %@"}},
            {"seconds",
             {"How long?", "ما المدة؟"},
             {
                 {"15 seconds", "15 ثانية"},
                 {"30 seconds", "30 ثانية"},
                 {"60 seconds", "60 ثانية"},
             },
             {"Length: %@", "المدة: %@"}},
            {"accent",
             {"Which accent?", "أي لهجة؟"},
             {
                 {"British English", "إنجليزية بريطانية"},
                 {"American English", "إنجليزية أمريكية"},
                 {"Gulf Arabic", "عربية خليجية"},
                 {"Modern Standard Arabic", "العربية الفصحى"},
             },
             {"Accent: %@", "اللهجة: %@"}},
        },
        {
            {"Short sentences that are easy to say aloud", "جمل قصيرة يسهل نطقها بصوت عالٍ"},
            {"Where to pause and what to stress", "أين يتوقف القارئ وعلى أي كلمات يشدد"},
            {"Numbers and names written as they're spoken", "الأرقام والأسماء مكتوبة كما تُنطق"},
            {"A strong first line and a clear ending", "سطر أول قوي وخاتمة واضحة"},
        },
        {"The script, ready to read, with delivery notes in brackets.",
         "النص جاهزًا للقراءة، مع ملاحظات الأداء بين قوسين."},
    };
}

}  // namespace

namespace Kinds {

const QList<Kind>& all() {
    static const QList<Kind> kinds{
        writing(),  web(),   business(), marketing(), social(),  image(), video(), code(),
        research(), email(), learning(), data(),      product(), music(), voice(),
    };
    return kinds;
}

const Kind& general() {
    static const Kind kind{
        "general",
        {"Anything else", "أي شيء آخر"},
        "sparkles",
        {},
        {"a world-class expert in this exact topic", "خبير عالمي المستوى في هذا الموضوع تحديدًا"},
        {
            audienceQuestion(),
            toneQuestion(),
            {"format",
             {"What should you get back?", "ماذا تريد أن تحصل عليه؟"},
             {
                 {"A short answer", "إجابة قصيرة"},
                 {"A step-by-step plan", "خطة خطوة بخطوة"},
                 {"A list of options", "قائمة خيارات"},
                 {"A full draft", "مسودة كاملة"},
             },
             {"I want back: %@", "أريد أن أحصل على: %@"}},
        },
        {
            {"Exactly what I asked for, nothing padded", "ما طلبته بالضبط، دون حشو"},
            {"Specific, practical details over general advice", "تفاصيل محددة وعملية بدل النصائح العامة"},
            {"Any assumption you make, said plainly", "أي افتراض تضعه، مذكورًا بوضوح"},
        },
        {"Clear, well organised and ready to use.", "واضح ومنظّم وجاهز للاستخدام."},
    };
    return kind;
}

QList<Kind> everything() {
    QList<Kind> kinds = all();
    kinds.append(general());
    return kinds;
}

const Kind& kind(const QString& id) {
    for (const Kind& candidate : all())
        if (candidate.id == id)
            return candidate;
    return general();
}

}  // namespace Kinds
