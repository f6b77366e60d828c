// The content check: the real content passes, and each kind of damage is named by file and,
// where the text is at fault, by line and column.
#include "tests/fixture.h"

#include "platform/ffmpeg/video_decoder.h"

namespace {

// A copy of the real content with one text replaced in one file.
struct Broken {
    // Relative to the content folder, as in "scripts/intro.toml".
    const char* file;
    // Only the first match in the file is replaced, so an entry that could match elsewhere carries
    // a neighbouring line too: "size = 3" is pinned by the field above it.
    const char* from;
    const char* to;
    const char* expect;  // a piece of the report
};

// Copies the content anew for each call, so one case's damage never reaches the next, and returns
// everything the loader reported as one text, a line per problem.
std::string check(const Broken& b) {
    TempDir dir;
    std::filesystem::copy(CORVANE_CONTENT_DIR, dir.path(), std::filesystem::copy_options::recursive);
    const std::string path = dir.file(b.file);
    std::string text = read_file(path);
    const auto at = text.find(b.from);
    // When the content has been edited and `from` is gone, this message comes back in place of a
    // report. It holds none of the expected pieces, so the case fails and prints which text to
    // update.
    if (at == std::string::npos) return std::string("fixture text not found: ") + b.from;
    text.replace(at, std::strlen(b.from), b.to);
    write_file(path, text);
    Problems problems;
    const auto loaded = load_content(dir.path(), problems);
    std::string report;
    for (const auto& l : problems.lines) report += l + "\n";
    // Marks a load that succeeded in spite of the damage. The callers require this mark to be
    // absent, so a fault that is reported but still lets the content through fails the test as
    // well.
    if (loaded) report += "<loaded>";
    // Paths in the report are the copy's; show them as the content folder's own.
    for (std::size_t p; (p = report.find(dir.path())) != std::string::npos;) report.replace(p, dir.path().size(), "content");
    return report;
}

}  // namespace

TEST(Content, TheRealContentPasses) {
    Problems problems;
    // EXPECT rather than ASSERT, so that after a failed load the loop below still runs and prints
    // each problem as a failure of its own. A load that succeeds but lists problems fails too.
    EXPECT_TRUE(load_content(CORVANE_CONTENT_DIR, problems));
    for (const auto& l : problems.lines) ADD_FAILURE() << l;
}

// Covers broken syntax, misspelt names and references that lead nowhere. The expected pieces leave
// out whatever the case is not about, so further lines in the report do no harm here.
TEST(Content, DamageIsReportedWithWhereAndWhat) {
    // A misspelt name often surfaces as the proper one missing: with text_past written as
    // text_pasta, the report says text_past is missing. Turning one [[branches.steps]] into
    // [[branches.stepz]] loses a step, hence 46 against 47. The position 27:10 points at the
    // value, which starts in column 10 of "volume = 0.3"; edits that move that line in scene.toml
    // must change the number here.
    const Broken cases[] = {
        {"scene.toml", "[music]", "[music", "content/scene.toml:"},
        {"scene.toml", "name = \"Lang_Eng\"\nbind = \"Lang_Eng\"", "name = \"Lang_Eng\"\nbind = \"Lang_English\"",
         "control \"Lang_Eng\" calls \"Lang_English\", which is no operation of the game"},
        {"scene.toml", "point = [4000, -1000]", "point = [4000, -1001]", "screen \"home\" must stand at (4000, -1000)"},
        {"scene.toml", "field = \"text_past\"", "field = \"text_pasta\"", "label \"text_past\" is missing"},
        {"scene.toml", "field = \"text_past\"", "field = \"image_memorial\"", "\"image_memorial\" is no label field"},
        {"scene.toml", "field = \"velko\"\nsize = 3", "field = \"velko\"\nsize = 2", "\"velko\" needs at least 3 pictures"},
        {"scene.toml", "name = \"Home\"", "name = \"Homer\"", "fade entry 3 lacks clip \"Home\""},
        {"scene.toml", "volume = 0.3", "volume = \"loud\"", "content/scene.toml:27:10: \"volume\" must be a number"},
        {"scripts/intro.toml", "[[branches.steps]]\nspeaker = \"velko\"", "[[branches.stepz]]\nspeaker = \"velko\"",
         "branch \"intro.main\" has 46 steps; the scene runs 47"},
        {"scripts/intro.toml", "id = \"main\"", "id = \"mian\"", "branch \"intro.main\" is missing"},
        {"scripts/intro.toml", "speaker = \"tamsa\"", "speaker = \"tamsy\"", "intro.main.1: speaker \"tamsy\" is not in the cast"},
        {"scripts/intro.toml", "portu = \"Ei!", "port = \"Ei!", "content/scripts/intro.toml:7:1: missing key \"portu\""},
        {"cast.toml", "eng = \"Velko\"", "eng = \"\"", "\"velko\" has no eng name"},
        // A shared step names a step of an earlier branch, and nothing beside it.
        {"scripts/dango.toml", "same_as = \"errand_bought.2\"", "same_as = \"errand_bought.9\"",
         "dango.errand_short.2: same_as \"errand_bought.9\" names no step of an earlier branch"},
        {"scripts/dango.toml", "same_as = \"errand_bought.1\"", "same_as = \"errand_short.1\"",
         "same_as \"errand_short.1\" names no step of an earlier branch"},
        {"scripts/dango.toml", "same_as = \"errand_bought.0\"", "same_as = \"errand_bought.0\"\nspeaker = \"belcor\"",
         "dango.errand_short: a same_as step takes no speaker"},
        // A line said in several scenes names its text, and has no words of its own beside it.
        {"scripts/gorrun.toml", "words = \"notice.to_be_continued.1\"", "words = \"notice.to_be_continued\"",
         "gorrun.main.1: words \"notice.to_be_continued\" names no text"},
        {"scripts/mushroom.toml", "words = \"notice.to_be_continued.2\"",
         "words = \"notice.to_be_continued.2\"\neng = \"Bye!\"", "mushroom.main: a words step takes no eng"},
        // The components' fields and operations are checked like Game's own.
        {"scene.toml", "field = \"Hand::hand3\"", "field = \"Hand::hand33\"", "button \"Hand::hand3\" is missing"},
        {"scene.toml", "field = \"Hand::hand3\"", "field = \"Print::image_print\"",
         "\"Print::image_print\" is no button field"},
        {"scene.toml", "field = \"Print::image_print\"", "field = \"Print::image\"",
         "image \"Print::image_print\" is missing"},
        {"scene.toml", "field = \"Print::printer\"\nsize = 19", "field = \"Print::printer\"\nsize = 18",
         "\"Print::printer\" needs at least 19 pictures"},
        {"scene.toml", "call = \"Hand::Hand_true\"", "call = \"Hand::Hand_on\"",
         "clip \"Combo3\" calls \"Hand::Hand_on\", which is no operation of the game"},
        {"ads/adverts.toml", "copy = \"advert.train\"", "copy = \"advert.trian\"",
         "advert 1 says \"advert.trian\", which is no text of texts.toml"},
        // A caption's words name a text, a cast member or an image of its screen.
        {"scene.toml", "words = \"place.plaza\"", "words = \"place.piazza\"",
         "label \"place.piazza\" shows no text of texts.toml"},
        {"scene.toml", "words = \"@drenn\"", "words = \"@dren\"",
         "label \"@dren\" names nobody of the cast and no image of its screen"},
    };
    // The checks do not stop the loop, so one run shows every case that fails.
    for (const auto& c : cases) {
        const std::string report = check(c);
        EXPECT_NE(report.find(c.expect), std::string::npos) << c.file << ": " << c.to << "\n" << report;
        EXPECT_EQ(report.find("<loaded>"), std::string::npos) << c.to;
    }
}

// Values the game cannot show, or that would cost a start all its memory, are refused where they
// are written; so is a binding that only the platform may call, and every picture file that the
// desktop would not find where it looks.
TEST(Content, ValuesBeyondWhatTheGameCanShowAreRefused) {
    // The field line pins the index to image_intro, as "index = 0" alone could match another entry
    // first.
    const char* const kIndex = "field = \"image_intro\"\nindex = 0";
    const char* const kRect = "rect = [74, 158, 352, 440]";
    // Reaches from the property to the closing brace, so the cases can alter the property, `from`
    // or `end` and leave the rest of the tween as it was.
    const char* const kTween = "property = \"scale\", from = 1.04, to = 1.0, start = 0.1, end = 0.2 }";
    // Several values are chosen to slip past a careless check. 4294967299 is 2^32 + 3 and would
    // become the valid entry 3 if cut to 32 bits, just as 4294967296 would become index 0. A nan
    // compares false with both ends of a range. The rect at x 1500 has a valid corner, but 1500 +
    // 352 = 1852 passes the 1600 edge. A printer of size 20 is within the limit of 256 and fails
    // only because its last picture, 19.svg, does not exist.
    const Broken cases[] = {
        {"scene.toml", kIndex, "field = \"image_intro\"\nindex = 100000000", "\"index\" must be an integer from 0 to 255"},
        {"scene.toml", kIndex, "field = \"image_intro\"\nindex = 2147483647", "\"index\" must be an integer from 0 to 255"},
        {"scene.toml", kIndex, "field = \"image_intro\"\nindex = 4294967296", "\"index\" must be an integer from 0 to 255"},
        {"scene.toml", kIndex, "field = \"image_intro\"\nindex = -7", "\"index\" must be an integer from 0 to 255"},
        {"scene.toml", "field = \"Print::printer\"\nsize = 19", "field = \"Print::printer\"\nsize = 2000000000",
         "\"size\" must be an integer from 0 to 256"},
        {"scene.toml", "entry = 3\n", "entry = 4294967299\n", "\"entry\" must be an integer from 0 to 255"},
        {"scene.toml", kRect, "rect = [74, 158, nan, 440]", "\"rect\" must be an array of 4 finite numbers"},
        {"scene.toml", kRect, "rect = [74, 158, inf, 440]", "\"rect\" must be an array of 4 finite numbers"},
        {"scene.toml", kRect, "rect = [74, 158, -352, 440]", "\"rect\" must lie inside the 1600 x 900 screen"},
        {"scene.toml", kRect, "rect = [1500, 158, 352, 440]", "\"rect\" must lie inside the 1600 x 900 screen"},
        {"scene.toml", "rect = [100, 612, 760, 50]\nsize = 40", "rect = [100, 612, 760, 50]\nsize = 100000",
         "\"size\" must be an integer from 8 to 200"},
        {"scene.toml", "color = \"#ffd27f\"", "color = \"gold\"", "\"color\" must be a colour written #rrggbb"},
        {"scene.toml", "volume = 0.3", "volume = 7", "content/scene.toml:27:10: \"volume\" must be a number from 0 to 1"},
        {"scene.toml", "name = \"Print\"\nlength = 0.2", "name = \"Print\"\nlength = 1e9",
         "\"length\" must be a number from 0 to 60"},
        {"scene.toml", kTween, "property = \"scale\", from = 1.04, to = 1.0, start = 0.1, end = 0.9 }",
         "\"end\" must be a number from 0 to 0.2"},
        {"scene.toml", kTween, "property = \"scale\", from = 1e30, to = 1.0, start = 0.1, end = 0.2 }",
         "\"from\" must be a number from 0 to 10"},
        {"scene.toml", kTween, "property = \"spin\", from = 1.04, to = 1.0, start = 0.1, end = 0.2 }",
         "\"property\" must be opacity, x, y or scale"},
        {"scene.toml", "{ at = 3.9, call = \"Hand::Hand_true\" }", "{ at = -1, call = \"Hand::Hand_true\" }",
         "\"at\" must be a number from 0 to 3.9"},
        {"scene.toml", "bind = \"Lang_Eng\"", "bind = \"OnExit\"",
         "control \"Lang_Eng\" calls \"OnExit\", which only the platform may call"},
        {"scene.toml", "{ at = 3.9, call = \"Hand::Hand_true\" }", "{ at = 3.9, call = \"Begin\" }",
         "clip \"Combo3\" calls \"Begin\", which only the platform may call"},
        {"scene.toml", "on_end = \"CloseVideo\"", "on_end = \"Print::Begin\"",
         "video \"velko_win_hadrel\" calls \"Print::Begin\", which only the platform may call"},
        {"ads/adverts.toml", "seconds = 5", "seconds = 0", "content/ads/adverts.toml:9:11: \"seconds\" must be a number from 1 to 60"},
        {"ads/adverts.toml", "seconds = 5", "seconds = nan", "\"seconds\" must be a number from 1 to 60"},
        {"ads/adverts.toml", "picture = \"drenn/2.svg\"", "picture = \"drenn/22.svg\"",
         "content/art/drenn/22.svg: a house advert is missing"},
        {"scene.toml", "background = \"home\"", "background = \"homer\"",
         "content/art/backgrounds/homer.svg: the background of screen \"home\" is missing"},
        // A component's pictures are looked for under the list's own name, as the desktop does.
        {"scene.toml", "field = \"Print::printer\"\nsize = 19", "field = \"Print::printer\"\nsize = 20",
         "content/art/printer/19.svg: picture Print::printer[19] is missing"},
    };
    for (const auto& c : cases) {
        const std::string report = check(c);
        EXPECT_NE(report.find(c.expect), std::string::npos) << c.file << ": " << c.to << "\n" << report;
        EXPECT_EQ(report.find("<loaded>"), std::string::npos) << c.to;
        // Each report line ends in one newline, so this counts lines. One bad value may cause at
        // most three, which catches a loader that goes on to use the refused value and reports its
        // consequences as well.
        EXPECT_LE(std::count(report.begin(), report.end(), '\n'), 3) << c.to << "\n" << report;
    }
}

// Many faults of one kind are reported as the first few and a count.
TEST(Content, AFloodOfOneFaultIsReportedAsAFewAndACount) {
    TempDir dir;
    std::filesystem::copy(CORVANE_CONTENT_DIR, dir.path(), std::filesystem::copy_options::recursive);
    // Takes away all 19 printer pictures, 0.svg to 18.svg, with a single cause.
    std::filesystem::remove_all(dir.file("art/printer"));
    Problems problems;
    EXPECT_FALSE(load_content(dir.path(), problems));
    // count() includes the faults that are not shown.
    EXPECT_EQ(problems.count(), 19u);
    // The extra line is the closing count. ASSERT, because the checks below index into `lines`.
    ASSERT_EQ(problems.lines.size(), static_cast<std::size_t>(Problems::kShownPerKind) + 1);
    EXPECT_NE(problems.lines[0].find("art/printer/0.svg: picture Print::printer[0] is missing"), std::string::npos);
    // rfind with position 0 matches only at the start of the line. 19 faults less the 14 counted
    // here leaves 5 shown.
    EXPECT_EQ(problems.lines.back().rfind("... and 14 more like: ", 0), 0u) << problems.lines.back();

    // However many kinds there are, the report stays short.
    Problems many;
    // The line number differs every time, the quoted name takes 977 values and the tail 300
    // lengths. As 977 and 300 share no factor, name and tail make 293,100 different pairs, so the
    // faults cannot all be folded into a few kinds by their text.
    for (int i = 0; i < 1000000; ++i) many.add("f.toml:" + std::to_string(i) + ": \"k" + std::to_string(i % 977) + "\" fault " + std::string(i % 300, 'x'));
    EXPECT_EQ(many.count(), 1000000u);
    // With 5 shown per kind, the allowance above kShownInAll is 100 / 5 + 1 = 21 lines, however
    // many faults are added.
    EXPECT_LE(many.lines.size(), Problems::kShownInAll + 100 / Problems::kShownPerKind + 1);
    // The report still ends by saying how much was left out.
    EXPECT_EQ(many.lines.back().rfind("... and ", 0), 0u);
}

TEST(Content, MissingAndDamagedMediaAreNamed) {
    TempDir dir;
    std::filesystem::copy(CORVANE_CONTENT_DIR, dir.path(), std::filesystem::copy_options::recursive);
    // Three kinds of damage, one file each: a video that is absent, a video that is only text, and
    // a music file of no bytes.
    std::filesystem::remove(dir.file("videos/drenn_fire.webm"));
    write_file(dir.file("videos/belcor_faelin.webm"), "not a video");
    write_file(dir.file("music/theme.ogg"), "");
    // The loader calls this for media files, and `video` picks the FFmpeg probe for pictures or
    // for sound. The other tests here pass no probe.
    const MediaProbe decode = [](const std::string& path, bool video, std::string* error) {
        return video ? platform::ffmpeg::probe(path, error) : platform::ffmpeg::probe_sound(path, error);
    };
    Problems problems;
    EXPECT_FALSE(load_content(dir.path(), problems, decode));
    std::string report;
    for (const auto& l : problems.lines) report += l + "\n";
    EXPECT_NE(report.find("drenn_fire.webm: video \"drenn_fire\" is missing"), std::string::npos) << report;
    // Only the file name is checked, because the words after it may come from the decoder.
    EXPECT_NE(report.find("belcor_faelin.webm: "), std::string::npos) << report;
    EXPECT_NE(report.find("(the music)"), std::string::npos) << report;
    // Exactly one line per damaged file: the absent video is not reported a second time by the
    // probe, and all other media pass it.
    EXPECT_EQ(problems.lines.size(), 3u) << report;
}
