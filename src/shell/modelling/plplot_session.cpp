// A PLplot session that draws into memory and answers with one line when
// PLplot fails, instead of the lines it prints and the exit it calls.
#include "shell/modelling/plplot_session.h"

#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// What the handlers keep of a failure while a drawing runs. PLplot calls
// its handlers with no data of ours, so the session in progress is a
// global; there is one at a time (PLplot's own state is global too).
struct Failure {
    std::jmp_buf escape;
    bool exited = false;
    bool aborted = false;
    char message[512] = {};
};
Failure* g_failure = nullptr;

void keep_message(const char* message) {
    if (g_failure == nullptr || g_failure->message[0] != '\0' || message == nullptr) return;
    std::strncpy(g_failure->message, message, sizeof g_failure->message - 1);
}

// PLplot's plexit: it would print, end every stream and exit the program
// once this returns, so it does not return while a drawing runs.
int on_plplot_exit(const char* message) {
    if (g_failure == nullptr) return 1;
    keep_message(message);
    g_failure->exited = true;
    std::longjmp(g_failure->escape, 1);
}

// PLplot's plabort: the operation is given up and the drawing goes on;
// the picture is refused afterwards.
void on_plplot_abort(const char* message) {
    if (g_failure == nullptr) return;
    keep_message(message);
    g_failure->aborted = true;
}

// Standard output and error sent to a temporary file while PLplot runs,
// and given back after.
class CaughtOutput {
public:
    CaughtOutput() {
        std::fflush(stdout);
        std::fflush(stderr);
        file_ = std::tmpfile();
        if (file_ == nullptr) return;
        saved_out_ = dup(STDOUT_FILENO);
        saved_err_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDOUT_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    CaughtOutput(const CaughtOutput&) = delete;
    CaughtOutput& operator=(const CaughtOutput&) = delete;

    // Puts the descriptors back and gives the last line written, if any.
    std::string finish() {
        if (file_ == nullptr) return {};
        std::fflush(stdout);
        std::fflush(stderr);
        restore();
        std::string text;
        std::rewind(file_);
        char chunk[512];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) text.append(chunk, got);
        std::fclose(file_);
        file_ = nullptr;
        std::string last;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) last = text.substr(start, end - start);
            start = end + 1;
        }
        return last;
    }

    ~CaughtOutput() {
        if (file_ == nullptr) return;
        restore();
        std::fclose(file_);
    }

private:
    void restore() {
        if (saved_out_ >= 0) {
            dup2(saved_out_, STDOUT_FILENO);
            close(saved_out_);
            saved_out_ = -1;
        }
        if (saved_err_ >= 0) {
            dup2(saved_err_, STDERR_FILENO);
            close(saved_err_);
            saved_err_ = -1;
        }
    }

    std::FILE* file_ = nullptr;
    int saved_out_ = -1;
    int saved_err_ = -1;
};

// Starts the stream, draws and ends it; false when PLplot exited (the
// stream is then left as it was: ending it could call the exit again).
// Holds no object with a destructor, for the longjmp.
bool draw_on_stream(const PlplotLibrary& pl, Failure& failure, const PlplotPage& page, std::FILE* file,
                    PlplotDrawing draw, const void* picture, PLINT* error_code, char* error_text) {
    if (setjmp(failure.escape) != 0) return false;
    PLINT stream = 0;
    pl.mkstrm(&stream);
    pl.sError(error_code, error_text);
    pl.sdev(page.device);
    pl.sfile(file);
    pl.spage(0, 0, page.width, page.height, 0, 0);
    // A white page (PLplot's is black).
    pl.scolbg(255, 255, 255);
    pl.init();
    draw(pl, picture);
    // Closes the file too.
    pl.end1();
    return true;
}

}  // namespace

bool plplot_has_device(std::string_view device) {
    const PlplotLibrary* pl = plplot_library();
    if (pl == nullptr) return false;
    int count = 64;
    std::vector<const char*> menu(static_cast<std::size_t>(count));
    std::vector<const char*> names(static_cast<std::size_t>(count));
    const char** menu_list = menu.data();
    const char** name_list = names.data();
    // Reading the drivers' list may warn of a driver it cannot read.
    CaughtOutput caught;
    pl->gDevs(&menu_list, &name_list, &count);
    caught.finish();
    for (int i = 0; i < count; ++i) {
        if (name_list[i] != nullptr && device == name_list[i]) return true;
    }
    return false;
}

PlplotOutput plplot_render(const PlplotPage& page, PlplotDrawing draw, const void* picture) {
    PlplotOutput output;
    const PlplotLibrary* pl = plplot_library();
    if (pl == nullptr) {
        output.error = plplot_missing();
        return output;
    }
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&buffer, &size);
    if (file == nullptr) {
        output.error = std::strerror(errno);
        return output;
    }
    Failure failure;
    PLINT error_code = 0;
    // PLplot writes its abort message here rather than on standard error.
    static char error_text[1024];
    error_text[0] = '\0';
    PLINT previous_stream = 0;
    pl->gstrm(&previous_stream);

    g_failure = &failure;
    pl->sexit(on_plplot_exit);
    pl->sabort(on_plplot_abort);
    CaughtOutput caught;
    const bool ended = draw_on_stream(*pl, failure, page, file, draw, picture, &error_code, error_text);
    const std::string printed = caught.finish();
    pl->sexit(nullptr);
    pl->sabort(nullptr);
    g_failure = nullptr;
    pl->sstrm(previous_stream);

    // An ended stream has closed its file, which gives the buffer its
    // final size; a stream left by the exit has not.
    if (!ended) std::fclose(file);
    if (ended && !failure.aborted && error_code == 0) {
        output.bytes.assign(buffer, size);
    } else {
        std::string reason = failure.message;
        if (reason.empty()) reason = printed;
        if (reason.empty()) reason = "the drawing failed";
        // One line, whatever PLplot's message holds.
        for (char& c : reason) {
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        }
        while (!reason.empty() && reason.back() == ' ') reason.pop_back();
        while (!reason.empty() && reason.front() == ' ') reason.erase(0, 1);
        output.error = "PLplot: " + reason;
    }
    std::free(buffer);
    return output;
}
