// How the window's first run chooses its way of showing frames, from the renderer check's
// output and the way its process ended; and what is kept of the choice.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/message_text.h"
#include "platform/sdl/present_choice.h"

namespace zedu {
namespace {

TEST(PresentChoice, TheKeptFileIsReadByItsFirstWord) {
    struct Case {
        const char* text;
        std::optional<PresentPath> want;
    };
    // White space before the word is skipped, line breaks included, so "  \n textures" gives
    // Textures, and the \r of "stream\r\n" is not part of the word. The word must match whole and
    // in lower case: "streamer" and "Stream" give nothing. A valid word further along does not
    // help, as "sideways stream" shows.
    const Case cases[] = {
        {"stream\nwindow: measured\n", PresentPath::Stream},
        {"textures\n", PresentPath::Textures},
        {"  \n textures", PresentPath::Textures},
        {"stream\r\n", PresentPath::Stream},
        {"", std::nullopt},
        {"\n\n", std::nullopt},
        {"streamer\n", std::nullopt},
        {"Stream\n", std::nullopt},
        {"sideways stream\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParsePresentChoice(c.text), c.want) << Printable(c.text);
    // What is written reads back, its reason on one line whatever the reason holds.
    const std::string text = PresentChoiceText(PresentPath::Textures, "because\nof this");
    // The break inside the reason is written as a backslash and an n, so the file stays at two
    // lines. Reading it back needs only the first.
    EXPECT_EQ(text, "textures\nbecause\\nof this\n");
    EXPECT_EQ(ParsePresentChoice(text), PresentPath::Textures);
}

TEST(PresentChoice, TheReportLineIsFoundAmongWhatTheCheckPrinted) {
    RendererReport r;
    r.made = true;
    r.accelerated = true;
    r.name = "opengl";
    // The break in this driver text must not reach the report line, because a report is looked for
    // line by line and would be cut short at it.
    r.gl = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)\nsecond line";
    const std::string line = RendererReportLine(r);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;

    auto found = FindRendererReport("libEGL warning: DRI2: failed to authenticate\n" + line + "\n");
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->made);
    EXPECT_TRUE(found->accelerated);
    EXPECT_EQ(found->name, "opengl");
    // The escaping is not undone on reading: the text found holds a backslash and an n where the
    // original had a line break.
    EXPECT_EQ(found->gl, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)\\nsecond line");

    // The last report counts; a marker inside another line is no report; a lone \r is dropped.
    found = FindRendererReport("zedu renderer check: made=0 problem=first\r\nzedu renderer check: made=0 problem=no GL\r\n");
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->made);
    // The value holds a space, so this field runs to the end of its line and not to the next
    // blank.
    EXPECT_EQ(found->problem, "no GL");
    EXPECT_FALSE(FindRendererReport("echo zedu renderer check: made=1 name=opengl\n"));
    // The marker alone is not enough: a value of made other than a digit, or no fields at all,
    // gives no report.
    EXPECT_FALSE(FindRendererReport("zedu renderer check: made=yes\n"));
    EXPECT_FALSE(FindRendererReport("zedu renderer check:\n"));
    EXPECT_FALSE(FindRendererReport(""));
}

TEST(PresentChoice, SoftwareRasterisersAreToldFromGpus) {
    struct Case {
        bool made, accelerated;
        const char* name;
        const char* gl;
        bool software;
    };
    // A renderer that was not made, or is not accelerated, counts as software whatever its driver
    // text says, hence the GeForce row with accelerated false. An accelerated one is judged by
    // that text, and an empty text counts as a GPU.
    const Case cases[] = {
        {false, false, "", "", true},
        {true, false, "software", "", true},
        {true, true, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {true, true, "opengles2", "softpipe", true},
        {true, true, "opengl", "Software Rasterizer", true},
        {true, true, "opengl", "GDI Generic", true},
        {true, false, "opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", true},
        {true, true, "opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {true, true, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {true, true, "opengles2", "", false},
    };
    for (const Case& c : cases) {
        RendererReport r;
        r.made = c.made;
        r.accelerated = c.accelerated;
        r.name = c.name;
        r.gl = c.gl;
        EXPECT_EQ(DrawsInSoftware(r), c.software) << c.name << " " << c.gl;
    }
}

TEST(PresentChoice, OnlyAGpuIsMeasuredAndOnlyADefiniteAnswerIsKept) {
    using How = RendererCheckEnd::How;
    const std::string gpu = "zedu renderer check: made=1 accelerated=1 name=opengl gl=Radeon RX 580\n";
    const std::string soft = "zedu renderer check: made=1 accelerated=1 name=opengl gl=llvmpipe\n";
    struct Case {
        How how;
        int code, signal;
        std::string output;
        // No case sets both measure and keep: with a GPU the answer is still to be measured, so
        // there is nothing to keep yet. The flag warn is set just in the four cases where the
        // output holds no report.
        bool measure, keep, warn;
        const char* says;
    };
    // Without a report, the way the process ended decides. A crash or a plain exit is kept as an
    // answer, while a timeout or a failed start is not, since neither says anything definite about
    // the renderer. The crash row ends in an empty line, yet the message quotes "Assertion
    // failed": the last line that has text.
    const Case cases[] = {
        {How::Exited, 0, 0, gpu, true, false, false, "drawn by opengl, Radeon RX 580; measuring both ways"},
        {How::Exited, 0, 0, soft, false, true, false, "drawn in software too, by opengl, llvmpipe"},
        // A report stands however the check ended after it.
        {How::Signalled, 0, 11, soft, false, true, false, "drawn in software too"},
        {How::TimedOut, 0, 0, gpu, true, false, false, "measuring both ways"},
        {How::Exited, 0, 0, "zedu renderer check: made=0 problem=no GL\n", false, true, false,
         "no renderer can draw it with textures: no GL"},
        {How::Signalled, 0, 6, "Assertion failed\n\n", false, true, true, "crashed (signal 6, its last line \"Assertion failed\")"},
        {How::Exited, 1, 0, "", false, true, true, "ended without a report (status 1)"},
        {How::TimedOut, 0, 0, "", false, false, true, "no answer within 10 s"},
        {How::NotStarted, 0, 0, "", false, false, true, "cannot run (no way); the frame is drawn in software"},
    };
    for (const Case& c : cases) {
        RendererCheckEnd end;
        end.how = c.how;
        end.code = c.code;
        end.signal = c.signal;
        end.output = c.output;
        // The time limit and the error text are set for every case, though the expected words show
        // them just for a timeout ("within 10 s") and a failed start ("no way").
        end.seconds = 10;
        end.error = "no way";
        const PresentDecision d = DecidePresentPath(end);
        SCOPED_TRACE(d.line);
        EXPECT_EQ(d.measure, c.measure);
        EXPECT_EQ(d.keep, c.keep);
        EXPECT_EQ(d.warn, c.warn);
        EXPECT_NE(d.line.find(c.says), std::string::npos);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(d.line.rfind("window: ", 0), 0u);
    }
}

}  // namespace
}  // namespace zedu
