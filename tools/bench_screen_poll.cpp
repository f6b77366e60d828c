// The start-up figure seen from outside the game: starts a program and polls the X screen
// (shared-memory captures of the root window, a few milliseconds apart) until it shows what is
// looked for, then prints the nanoseconds from the start of the program to the first capture
// that showed it (-1 when the program ended without it). It rests on nothing the program says
// about itself.
//   corvane_bench_screen_poll --colour RRGGBB -- PROGRAM ARGS...   the screen filled with a colour
//   corvane_bench_screen_poll --picture FILE.png -- PROGRAM ARGS... the screen showing a picture
// The picture is compared at its own size from the top-left corner, on a grid of every other
// pixel; a capture matches when all but one in a hundred are within a few levels of it (OpenGL
// presents a frame a little differently from how it reads it back; a missing portrait alone is
// a tenth of the screen).
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int usage() {
    std::fprintf(stderr, "usage: corvane_bench_screen_poll (--colour RRGGBB | --picture FILE.png) -- PROGRAM ARGS...\n");
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    std::string colour, picture;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--colour") && i + 1 < argc) colour = argv[++i];
        else if (!std::strcmp(argv[i], "--picture") && i + 1 < argc) picture = argv[++i];
        else return usage();
    }
    if (i + 1 >= argc || colour.empty() == picture.empty()) return usage();
    char** program = argv + i + 1;

    // What to look for, as 0xRRGGBB per pixel, width x height from the top-left corner.
    int want_w = 0, want_h = 0;
    std::vector<Uint32> want;
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "no X display with shared memory\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int screen_w = DisplayWidth(display, screen), screen_h = DisplayHeight(display, screen);
    if (!colour.empty()) {
        want_w = screen_w;
        want_h = screen_h;
        want.assign(static_cast<std::size_t>(want_w) * want_h, static_cast<Uint32>(std::strtoul(colour.c_str(), nullptr, 16)));
    } else {
        SDL_Surface* loaded = IMG_Load(picture.c_str());
        SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
        if (!s) {
            std::fprintf(stderr, "cannot read %s\n", picture.c_str());
            return 1;
        }
        want_w = std::min(s->w, screen_w);
        want_h = std::min(s->h, screen_h);
        want.resize(static_cast<std::size_t>(want_w) * want_h);
        for (int y = 0; y < want_h; ++y)
            for (int x = 0; x < want_w; ++x)
                want[static_cast<std::size_t>(y) * want_w + x] =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] & 0xffffffu;
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
    }

    XShmSegmentInfo shm{};
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                    nullptr, &shm, screen_w, screen_h);
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(display, &shm);
    shmctl(shm.shmid, IPC_RMID, nullptr);  // gone once both sides let go

    double best = 1;  // the smallest share of pixels off in any capture
    std::vector<char> closest;  // that capture, when asked to keep it
    auto matches = [&] {
        int misses = 0, checked = 0;
        for (int y = 0; y < want_h; y += 2) {
            const auto* row = reinterpret_cast<const Uint32*>(image->data + static_cast<std::size_t>(y) * image->bytes_per_line);
            for (int x = 0; x < want_w; x += 2, ++checked) {
                const Uint32 a = row[x] & 0xffffffu, b = want[static_cast<std::size_t>(y) * want_w + x];
                for (int shift = 0; shift < 24; shift += 8) {
                    const int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
                    if (d > 8 || d < -8) {
                        ++misses;
                        break;
                    }
                }
            }
        }
        if (misses * 1.0 / checked < best && std::getenv("POLL_DUMP"))
            closest.assign(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * screen_h);
        best = std::min(best, misses * 1.0 / checked);
        return misses * 100 <= checked;  // at most one in a hundred off
    };

    const long long t0 = now_ns();
    const pid_t child = fork();
    if (child == 0) {
        // Only the figure goes to standard output.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 1);
        execvp(program[0], program);
        _exit(127);
    }
    long long seen = -1;
    for (;;) {
        int status = 0;
        const bool ended = waitpid(child, &status, WNOHANG) == child;
        const long long t = now_ns();
        if (seen < 0 && XShmGetImage(display, RootWindow(display, screen), image, 0, 0, AllPlanes) && matches())
            seen = t - t0;
        if (ended) break;
        if (seen >= 0) {
            waitpid(child, &status, 0);
            break;
        }
        // A capture keeps the X server busy for a few milliseconds, and the program watched
        // waits on that server for every frame it presents: a pause between captures keeps the
        // watching from slowing down what it watches.
        usleep(3000);
    }
    if (seen < 0) std::fprintf(stderr, "never seen: at best %.1f%% of the pixels were off\n", best * 100);
    if (seen < 0 && std::getenv("POLL_DUMP")) {
        // What the screen showed last, beside the picture looked for, to see why.
        if (closest.empty()) closest.assign(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * screen_h);
        SDL_Surface* last = SDL_CreateRGBSurfaceWithFormatFrom(closest.data(), screen_w, screen_h, 32, image->bytes_per_line,
                                                               SDL_PIXELFORMAT_RGB888);
        if (last) IMG_SavePNG(last, std::getenv("POLL_DUMP"));
        SDL_FreeSurface(last);
    }
    XShmDetach(display, &shm);
    shmdt(shm.shmaddr);
    image->data = nullptr;  // the segment, not Xlib's to free
    XDestroyImage(image);
    XCloseDisplay(display);
    std::printf("%lld\n", seen);
    return 0;
}
