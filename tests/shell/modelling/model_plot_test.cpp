// The files of --plot: an SVG that parses, renders with the curve where it
// belongs and carries its texts; a PNG with the same drawing; the cuts
// under the curve with the pattern; PLplot's failures as one line and
// none of its printing; the refusals of the command line and of a file
// that cannot be written; and the answer with --plot, the same as without
// but for its last line.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/modelling/model_command.h"
#include "shell/modelling/model_plot.h"
#include "shell/modelling/plot_test_figures.h"
#include "shell/modelling/plplot_session.h"
#include "shell/modelling/real_nec2c_fixture.h"

// The cairo driver's fonts come through fontconfig, whose caches live
// until the process ends and are never freed: not this program's leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// PLplot's own error calls, for the session's handlers to meet: they are
// not among the functions the program uses, so they are looked up here in
// the library the program loaded.
using ErrorCall = void (*)(const char*);
ErrorCall plplot_call(const char* name) {
    EXPECT_NE(plplot_library(), nullptr);
    void* library = dlopen(plplot_library_name(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(library, nullptr);
    const auto call = reinterpret_cast<ErrorCall>(dlsym(library, name));
    EXPECT_NE(call, nullptr) << name;
    dlclose(library);
    return call;
}
ErrorCall g_exit = nullptr;
ErrorCall g_abort = nullptr;
ErrorCall g_warn = nullptr;

const std::string kTitle = "Half-wave dipole: 14.2 MHz";

std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void spill(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool have_tool(const std::string& name) { return std::system(("command -v " + name + " >/dev/null").c_str()) == 0; }

// An image decoded to RGB through netpbm's P6 form.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // The curve's blue (0, 80, 200) and its smoothed edges.
    bool blue(int x, int y) const {
        const std::size_t at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
        const int r = rgb[at], g = rgb[at + 1], b = rgb[at + 2];
        return b > 120 && b > r + 80 && b > g + 50;
    }
    // The blue pixels in a box given in fractions of the image, from the top left.
    int blue_pixels(double left, double right, double top, double bottom) const {
        int count = 0;
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
            for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) count += blue(x, y);
        }
        return count;
    }
    // The mean row of the blue pixels in a column band, as a fraction of
    // the height from the top; 2 when there are none.
    double blue_row(double left, double right, double top, double bottom) const {
        double sum = 0;
        int count = 0;
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
            for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
                if (blue(x, y)) {
                    sum += y;
                    ++count;
                }
            }
        }
        return count == 0 ? 2 : sum / count / height;
    }
};

Image read_ppm(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    Image image;
    file >> magic >> image.width >> image.height >> maximum;
    file.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maximum, 255);
    image.rgb.resize(3 * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    file.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
    EXPECT_TRUE(file) << path;
    return image;
}

class PlotFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"xmllint", "rsvg-convert", "pngtopnm"}) {
            if (!have_tool(tool)) GTEST_SKIP() << tool << " is not installed (make test installs it)";
        }
        folder_ = ::testing::TempDir() + "model_plot_XXXXXX";
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    int run(const std::string& command) const { return std::system(("cd '" + folder_ + "' && " + command).c_str()); }

    // The picture's file, written to `name`.
    void drawn(const ModelFigures& figures, PlotFormat format, const std::string& name) const {
        const PlotFile file = model_plot(figures, kTitle, format);
        ASSERT_EQ(file.error, "");
        spill(path(name), file.bytes);
    }

    // The SVG's texts as a parser reads them (entities decoded).
    std::string svg_texts(const std::string& name) const {
        EXPECT_EQ(run("xmllint --noout " + name), 0) << "the SVG does not parse";
        EXPECT_EQ(run("xmllint --xpath \"//*[local-name()='tspan']/text()\" " + name + " > texts"), 0);
        return slurp(path("texts"));
    }

    Image rendered_svg(const std::string& name) const {
        EXPECT_EQ(run("rsvg-convert -o rendered.png " + name + " && pngtopnm rendered.png > rendered.ppm"), 0);
        return read_ppm(path("rendered.ppm"));
    }

    std::string folder_;
};

// The curve in the plot's box: SWR over 5 at the left, its least (1.4)
// well below the middle of the height near the right, over 2 at the right.
void expect_the_curve(const Image& image, double plot_top, double plot_bottom) {
    EXPECT_GT(image.blue_pixels(0.1, 0.95, plot_top, plot_bottom), 1000);
    const double left = image.blue_row(0.10, 0.12, plot_top, plot_bottom);
    const double lowest = image.blue_row(0.70, 0.72, plot_top, plot_bottom);
    const double right = image.blue_row(0.92, 0.94, plot_top, plot_bottom);
    EXPECT_LT(left, lowest) << "the low end's high SWR is drawn above the minimum";
    EXPECT_LT(right, lowest);
    EXPECT_LT(left, right);
    // log10 5.1 of the height above 1 at the bottom: the upper third.
    EXPECT_LT(left, plot_top + 0.4 * (plot_bottom - plot_top));
    EXPECT_GT(lowest, plot_top + 0.75 * (plot_bottom - plot_top));
}

TEST(PlotFormat, TheExtensionNamesTheFormat) {
    const struct {
        const char* name;
        std::optional<PlotFormat> format;
    } cases[] = {
        {"dipole.svg", PlotFormat::svg}, {"DIPOLE.SVG", PlotFormat::svg}, {"a/b.c/d.png", PlotFormat::png},
        {"d.Png", PlotFormat::png},      {"d.pdf", std::nullopt},         {"svg", std::nullopt},
        {"d.svg.bak", std::nullopt},     {"d.svg/", std::nullopt},        {"x.svg/d", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(plot_format(c.name), c.format) << c.name;
}

TEST_F(PlotFileTest, TheSvgParsesRendersAndCarriesItsTexts) {
    drawn(plot_test_figures(), PlotFormat::svg, "d.svg");
    const std::string texts = svg_texts("d.svg");
    for (const char* text : {"Half-wave dipole: 14.2 MHz", "Frequency (MHz)", "SWR (logarithmic)",
                             // '#' written as PLplot's escape "##" comes out as itself
                             "Modelled with nec2c: free space, #14 copper wire; SWR on 50 ohms",
                             "design 14.2000 MHz", "resonance 14.4881 MHz", "2:1 band", "14.0", "1.5"}) {
        EXPECT_NE(texts.find(text), std::string::npos) << text << " not in: " << texts;
    }
    EXPECT_EQ(texts.find("Azimuth"), std::string::npos);
    const Image image = rendered_svg("d.svg");
    expect_the_curve(image, 0.16, 0.87);
}

TEST_F(PlotFileTest, ThePngIsAPngWithTheCurve) {
    drawn(plot_test_figures(), PlotFormat::png, "d.png");
    const std::string bytes = slurp(path("d.png"));
    ASSERT_GE(bytes.size(), 8U);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    ASSERT_EQ(run("pngtopnm d.png > d.ppm"), 0);
    const Image image = read_ppm(path("d.ppm"));
    EXPECT_EQ(image.width, 900);
    EXPECT_EQ(image.height, 560);
    expect_the_curve(image, 0.16, 0.87);
}

// With the pattern the page grows and the two cuts stand side by side
// under the curve, each with its rings and angles labelled.
TEST_F(PlotFileTest, TheCutsStandUnderTheCurve) {
    drawn(plot_test_figures(true), PlotFormat::svg, "cuts.svg");
    const std::string texts = svg_texts("cuts.svg");
    for (const char* text : {"Azimuth at 0 degrees elevation", "peak 2.14 dBi", "Elevation at 90 degrees azimuth",
                             "peak 7.50 dBi", "0 dB", "-10 dB", "-20 dB", "-30 dB",
                             "90\u00b0", "330\u00b0", "Frequency (MHz)"}) {
        EXPECT_NE(texts.find(text), std::string::npos) << text;
    }
    const Image image = rendered_svg("cuts.svg");
    EXPECT_GT(image.blue_pixels(0.05, 0.45, 0.55, 0.98), 500) << "the azimuth cut";
    EXPECT_GT(image.blue_pixels(0.55, 0.95, 0.55, 0.98), 500) << "the elevation cut";
    EXPECT_GT(image.blue_pixels(0.1, 0.95, 0.08, 0.40), 500) << "the curve";
}

// The session's drawing meets PLplot's exit, abort and warning: the first
// two refuse the picture with PLplot's message, none prints or ends the
// program, and the next drawing works.
TEST(PlplotSession, PlplotsFailuresAreOneLineAndPrintNothing) {
    struct Case {
        const char* name;
        PlplotDrawing draw;
        const char* error;  // "" for a picture
    };
    g_exit = plplot_call("plexit");
    g_abort = plplot_call("plabort");
    g_warn = plplot_call("plwarn");
    const Case cases[] = {
        {"exit", [](const PlplotLibrary&, const void*) { g_exit("the exit"); }, "PLplot: the exit"},
        {"abort", [](const PlplotLibrary&, const void*) { g_abort("the abort"); }, "PLplot: the abort"},
        {"bad window", [](const PlplotLibrary& pl, const void*) { pl.wind(1, 1, 0, 1); }, nullptr},
        {"warning", [](const PlplotLibrary&, const void*) { g_warn("the warning"); }, ""},
        {"plain", [](const PlplotLibrary& pl, const void*) { pl.adv(0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const PlplotOutput output = plplot_render({"svg", 300, 200}, c.draw, nullptr);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        if (c.error == nullptr) {
            EXPECT_TRUE(output.error.starts_with("PLplot: plwind")) << output.error;
        } else {
            EXPECT_EQ(output.error, c.error);
        }
        EXPECT_EQ(output.bytes.empty(), !output.error.empty());
        if (output.error.empty()) {
            EXPECT_NE(output.bytes.find("</svg>"), std::string::npos);
        }
    }
    EXPECT_TRUE(plplot_has_device("svg"));
    EXPECT_FALSE(plplot_has_device("no-such-device"));
}

TEST_F(PlotFileTest, ATargetThatCannotBeWrittenSaysWhy) {
    const ModelFigures figures = plot_test_figures();
    ASSERT_EQ(mkdir(path("folder.svg").c_str(), 0755), 0);
    EXPECT_EQ(write_model_plot(path("folder.svg"), PlotFormat::svg, figures, kTitle), "Is a directory");
    EXPECT_EQ(write_model_plot(path("none/d.svg"), PlotFormat::svg, figures, kTitle), "No such file or directory");
    if (geteuid() != 0) {
        ASSERT_EQ(mkdir(path("locked").c_str(), 0555), 0);
        EXPECT_EQ(write_model_plot(path("locked/d.png"), PlotFormat::png, figures, kTitle), "Permission denied");
    }
    // A picture that cannot be drawn writes nothing.
    ModelFigures no_sweep = figures;
    no_sweep.sweep.clear();
    EXPECT_EQ(write_model_plot(path("d.svg"), PlotFormat::svg, no_sweep, kTitle), "the model has no sweep to plot");
    EXPECT_FALSE(std::filesystem::exists(path("d.svg")));
}

struct Ran {
    int status;
    std::string out;
    std::string err;
};

Ran ran(const std::string& command, const ModellingRequest& request, const ModelEnvironment& environment,
        AnswerForm form = {}) {
    TextOut out;
    TextOut err;
    const int status =
        run_modelled_command(*find_entry(command), std::vector<std::string>{"14.2"}, form, request, environment, out, err);
    return {status, out.str(), err.str()};
}

// Refused before anything is modelled or written: a name without .svg or
// .png, --plot without --model or --sweep (a setting or --nec does not
// model), and a tool.
TEST(PlotCommand, UsageErrorsAreRefused) {
    struct Case {
        const char* name;
        std::function<void(ModellingRequest&)> given;
        const char* command;
        const char* error;
    };
    const Case cases[] = {
        {"pdf", [](ModellingRequest& r) { r.plot_file = "d.pdf", r.model = true; }, "dipole",
         "antenna-calc dipole: --plot takes a file name ending in .svg or .png, not \"d.pdf\"\n"},
        {"empty", [](ModellingRequest& r) { r.plot_file = "", r.sweep = ""; }, "dipole",
         "antenna-calc dipole: --plot takes a file name ending in .svg or .png, not \"\"\n"},
        {"alone", [](ModellingRequest& r) { r.plot_file = "d.svg"; }, "dipole",
         "antenna-calc dipole: --plot needs --model or --sweep\n"},
        {"with a setting", [](ModellingRequest& r) { r.plot_file = "d.svg", r.wire = "#12"; }, "dipole",
         "antenna-calc dipole: --plot needs --model or --sweep\n"},
        {"with a deck", [](ModellingRequest& r) { r.plot_file = "d.svg", r.deck_file = "never.nec"; }, "dipole",
         "antenna-calc dipole: --plot needs --model or --sweep\n"},
        {"a tool", [](ModellingRequest& r) { r.plot_file = "d.svg", r.model = true; }, "q-match",
         "antenna-calc q-match: not an antenna: --nec, --model and their options model antennas only\n"},
    };
    ModelEnvironment environment;
    environment.nec2c_found = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModellingRequest request;
        c.given(request);
        const Ran answer = ran(c.command, request, environment);
        EXPECT_EQ(answer.status, 2);
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err, c.error);
    }
    EXPECT_FALSE(std::filesystem::exists("never.nec"));
}

class PlotCommandTest : public RealNec2cFixture {
protected:
    void SetUp() override {
        RealNec2cFixture::SetUp();
        if (IsSkipped()) return;
        folder_ = scratch_ + "/plots";
        ASSERT_EQ(mkdir(folder_.c_str(), 0755), 0);
    }
    std::string folder_;
};

// The answer with --plot is the answer without it and a last line naming
// the file: the sweep the plot asks for stays out of the text and the JSON
// unless --sweep asked for it too.
TEST_F(PlotCommandTest, TheAnswerGainsOnlyItsLastLine) {
    const struct {
        const char* name;
        bool sweep;
        OutputFormat format;
        const char* file;
    } cases[] = {
        {"model", false, OutputFormat::text, "d.svg"},
        {"sweep", true, OutputFormat::text, "d.png"},
        {"json", false, OutputFormat::json, "d.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModellingRequest plain;
        plain.model = !c.sweep;
        if (c.sweep) plain.sweep = "";
        const AnswerForm form{OutputUnits::imperial, c.format};
        const Ran without = ran("dipole", plain, environment_, form);
        ASSERT_EQ(without.status, 0) << without.err;
        ModellingRequest plotted = plain;
        plotted.plot_file = folder_ + "/" + c.file;
        const Ran with = ran("dipole", plotted, environment_, form);
        EXPECT_EQ(with.status, 0);
        EXPECT_EQ(with.err, "");
        const std::string last = c.format == OutputFormat::text ? "Plot: " + *plotted.plot_file + "\n" : "";
        EXPECT_EQ(with.out, without.out + last);
        const std::string bytes = slurp(*plotted.plot_file);
        EXPECT_TRUE(bytes.starts_with(std::string_view(c.file).ends_with(".svg") ? "<?xml" : "\x89PNG"))
            << bytes.substr(0, 16);
    }
}

TEST_F(PlotCommandTest, AFolderIsRefusedAfterTheAnswer) {
    ModellingRequest request;
    request.model = true;
    const Ran without = ran("dipole", request, environment_);
    // Named .svg, so only the file system refuses it.
    const std::string named = folder_ + "/folder.svg";
    ASSERT_EQ(mkdir(named.c_str(), 0755), 0);
    request.plot_file = named;
    const Ran answer = ran("dipole", request, environment_);
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.out, without.out);
    EXPECT_EQ(answer.err, "antenna-calc dipole: cannot write the plot to \"" + named + "\": Is a directory\n");
}

}  // namespace
