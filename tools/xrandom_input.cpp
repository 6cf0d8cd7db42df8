// Random input through a real display: runs the program on the X display in $DISPLAY (a virtual
// one with a window manager, see tools/random_display.sh) and sends it seeded random X events
// through the XTest extension, as a restless user would: clicks, double clicks, middle and right
// button, the wheel, press-move-release drags, the menu bar by mouse and keyboard, title bars and
// window menus, F-keys, Alt+F4, Ctrl+F4, Ctrl+Tab and typing. Now and then it swaps a hostile
// clip or picture into the program's folder and opens a view. The program runs with a home of
// its own in that folder and no print server, so nothing it saves or prints leaves the run.
// Every half second it pings the program's windows (_NET_WM_PING) and fails when one does not
// answer within a second; at the end it fails on a crash, on anything the program printed, or
// when its memory grew by more than 20 MB after the warm-up.
//
// Minimised windows are brought back with xdotool, as a task bar would.
//
// Usage: xrandom_input <program> <seconds> <seed|clock>
// Prints the seed, the events sent, the longest ping and the memory growth.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

Display* dpy = nullptr;
std::mt19937 rng;
long eventsSent = 0;
// What was done last, said when the run fails.
std::deque<std::string> recent;

void note(const std::string& what)
{
    recent.push_back(std::to_string(eventsSent) + " " + what);
    if (recent.size() > 12)
        recent.pop_front();
}

int uniform(int lo, int hi) // inclusive
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

Atom atom(const char* name) { return XInternAtom(dpy, name, False); }

long rssKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

struct Window_ {
    Window id;
    int x, y, w, h; // frame included
    bool viewable;  // false while minimised
};

// The program's top-level windows, from the window manager's client list.
std::vector<Window_> programWindows(pid_t pid)
{
    std::vector<Window_> result;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), atom("_NET_CLIENT_LIST"), 0, 1024, False, XA_WINDOW, &type,
                           &format, &count, &after, &data)
            != Success
        || !data)
        return result;
    const auto* list = reinterpret_cast<Window*>(data);
    for (unsigned long i = 0; i < count; ++i) {
        unsigned char* pidData = nullptr;
        unsigned long n = 0;
        if (XGetWindowProperty(dpy, list[i], atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                               &pidData)
                == Success
            && pidData && n == 1 && pid_t(*reinterpret_cast<unsigned long*>(pidData)) == pid) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(dpy, list[i], &attributes)) {
                int x = 0, y = 0;
                Window child;
                XTranslateCoordinates(dpy, list[i], DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
                long extents[4] = {0, 0, 0, 0}; // left, right, top, bottom
                unsigned char* e = nullptr;
                unsigned long en = 0;
                if (XGetWindowProperty(dpy, list[i], atom("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &type,
                                       &format, &en, &after, &e)
                        == Success
                    && e && en == 4)
                    std::memcpy(extents, e, sizeof extents);
                if (e)
                    XFree(e);
                result.push_back(
                    {list[i], x - int(extents[0]), y - int(extents[2]), attributes.width + int(extents[0] + extents[1]),
                     attributes.height + int(extents[2] + extents[3]), attributes.map_state == IsViewable});
            }
        }
        if (pidData)
            XFree(pidData);
    }
    XFree(data);
    return result;
}

// Every window of the program answers a ping; the slowest answer in milliseconds, or -1 when
// one did not answer within `limitMs`.
long pingAll(const std::vector<Window_>& windows, int limitMs)
{
    long slowest = 0;
    const Window root = DefaultRootWindow(dpy);
    for (const Window_& w : windows) {
        const long stamp = long(Clock::now().time_since_epoch().count() & 0x7fffffff);
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w.id;
        e.xclient.message_type = atom("WM_PROTOCOLS");
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(atom("_NET_WM_PING"));
        e.xclient.data.l[1] = stamp;
        e.xclient.data.l[2] = long(w.id);
        XSendEvent(dpy, w.id, False, NoEventMask, &e);
        XFlush(dpy);
        const auto start = Clock::now();
        bool answered = false;
        while (!answered) {
            while (XPending(dpy)) {
                XEvent reply;
                XNextEvent(dpy, &reply);
                if (reply.type == ClientMessage && reply.xclient.window == root
                    && Atom(reply.xclient.data.l[0]) == atom("_NET_WM_PING") && reply.xclient.data.l[1] == stamp)
                    answered = true;
            }
            const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
            if (answered) {
                slowest = std::max(slowest, ms);
                break;
            }
            if (ms > limitMs) {
                // A window closed meanwhile answers nothing and is no hang; one the window
                // manager still lists, minimised or not, must answer.
                XWindowAttributes a;
                return XGetWindowAttributes(dpy, w.id, &a) ? -1 : slowest;
            }
            pause(2);
        }
    }
    return slowest;
}

void key(KeySym sym, bool press)
{
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    if (code)
        XTestFakeKeyEvent(dpy, code, press, CurrentTime);
}

void chord(std::initializer_list<KeySym> modifiers, KeySym sym)
{
    for (KeySym m : modifiers)
        key(m, true);
    key(sym, true);
    key(sym, false);
    for (KeySym m : modifiers)
        key(m, false);
    XFlush(dpy);
    ++eventsSent;
}

void moveTo(int x, int y)
{
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    ++eventsSent;
}

void click(unsigned button, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        XTestFakeButtonEvent(dpy, button, True, CurrentTime);
        XTestFakeButtonEvent(dpy, button, False, CurrentTime);
        ++eventsSent;
    }
    XFlush(dpy);
}

// A point inside one of the windows, a third of the time in its title bar or menu bar.
bool randomPoint(const std::vector<Window_>& windows, int& x, int& y)
{
    if (windows.empty())
        return false;
    const Window_& w = windows[size_t(uniform(0, int(windows.size()) - 1))];
    if (!w.viewable)
        return false;
    x = w.x + uniform(0, std::max(0, w.w - 1));
    y = uniform(0, 2) == 0 ? w.y + uniform(0, std::min(45, w.h - 1)) : w.y + uniform(0, std::max(0, w.h - 1));
    return true;
}

// ---------------------------------------------------------------- hostile files

const char* const Clip = "nimbuloo.avi";
const char* const Pictures[] = {"pot_t1.bmp", "pot_t2.bmp"};

void writeFile(const fs::path& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

std::string le32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// A RIFF AVI header list declaring pictures of `w` x `h` pixels at `bits` bits, uncompressed,
// followed by a few frames of `frameBytes` bytes.
std::string aviDeclaring(uint32_t w, uint32_t h, uint16_t bits, uint32_t frameBytes)
{
    auto chunk = [](const std::string& id, const std::string& data) {
        return id + le32(uint32_t(data.size())) + data + (data.size() % 2 ? std::string(1, '\0') : "");
    };
    auto list = [](const std::string& type, const std::string& content) {
        return "LIST" + le32(uint32_t(content.size() + 4)) + type + content;
    };
    const std::string avih = le32(40000) + le32(0) + le32(0) + le32(0x10) + le32(3) + le32(0) + le32(1)
                             + le32(frameBytes) + le32(w) + le32(h) + std::string(16, '\0');
    const std::string strh = "vids" + std::string(16, '\0') + le32(1) + le32(25) + le32(0) + le32(3) + le32(frameBytes)
                             + le32(0xffffffff) + le32(0) + std::string(8, '\0');
    const std::string strf = le32(40) + le32(w) + le32(h) + std::string{1, 0, char(bits), 0} + le32(0)
                             + le32(frameBytes) + std::string(16, '\0');
    std::string movi;
    for (int i = 0; i < 3; ++i)
        movi += chunk("00db", std::string(frameBytes, char(0x80)));
    const std::string body =
        "AVI " + list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)))
        + list("movi", movi);
    return "RIFF" + le32(uint32_t(body.size())) + body;
}

std::string noise(size_t bytes)
{
    std::string s(bytes, '\0');
    for (char& c : s)
        c = char(uniform(0, 255));
    return s;
}

// Puts a hostile file (or the good one again) in place of `name` in the program's folder.
std::string swapIn(const fs::path& folder, const fs::path& originals, const std::string& name, bool clip)
{
    const fs::path target = folder / name;
    std::error_code ec;
    fs::remove_all(target, ec);
    const std::string good = clip ? "good clip" : "good picture";
    const char* const clipKinds[] = {"good", "pipe", "folder", "truncated", "garbage", "huge", "uncompressed", "zero"};
    const char* const pictureKinds[] = {"good", "pipe", "folder", "truncated", "garbage", "huge", "loop"};
    const std::string kind = clip ? clipKinds[uniform(0, 7)] : pictureKinds[uniform(0, 6)];
    std::ifstream in(originals / name, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kind == "good")
        writeFile(target, original);
    else if (kind == "pipe")
        mkfifo(target.c_str(), 0600);
    else if (kind == "folder")
        fs::create_directory(target, ec);
    else if (kind == "loop")
        symlink(target.c_str(), target.c_str());
    else if (kind == "truncated")
        writeFile(target, original.substr(0, original.size() / uniform(2, 40)));
    else if (kind == "garbage")
        writeFile(target, noise(size_t(uniform(1, 200000))));
    else if (kind == "huge" && clip)
        writeFile(target, aviDeclaring(16000, 16000, 24, 4096));
    else if (kind == "huge") {
        // A whole bitmap of 16000 x 16000, sparse on disk.
        const std::string head = "BM" + le32(54 + 48000u * 16000u) + le32(0) + le32(54) + le32(40) + le32(16000)
                                 + le32(16000) + std::string{1, 0, 24, 0} + le32(0) + le32(48000u * 16000u)
                                 + std::string(16, '\0');
        writeFile(target, head);
        fs::resize_file(target, 54 + 48000ull * 16000ull, ec);
    } else if (kind == "uncompressed")
        writeFile(target, aviDeclaring(320, 224, 24, 320 * 224 * 3));
    else if (kind == "zero")
        writeFile(target, aviDeclaring(0, 0, 24, 16));
    return kind == "good" ? good : kind + " " + name;
}

// ---------------------------------------------------------------- the program

pid_t start(const fs::path& program, const fs::path& errors)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Whatever a random click saves lands in the run's own folder, and nothing can reach a
        // printer: the print dialog finds no print server.
        const fs::path home = program.parent_path() / "home";
        fs::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        setenv("CUPS_SERVER", (home / "no-print-server").c_str(), 1);
        const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(fd, 2);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <program> <seconds> <seed|clock>\n", argv[0]);
        return 2;
    }
    const fs::path source = fs::absolute(argv[1]);
    const int seconds = std::atoi(argv[2]);
    const unsigned seed = std::strcmp(argv[3], "clock") == 0
                              ? unsigned(std::chrono::system_clock::now().time_since_epoch().count() % 1000000007)
                              : unsigned(std::strtoul(argv[3], nullptr, 10));
    rng.seed(seed);
    std::printf("xrandom_input: seed %u (%s), %d s\n", seed,
                std::strcmp(argv[3], "clock") == 0 ? "from the clock" : "fixed", seconds);
    std::fflush(stdout);

    dpy = XOpenDisplay(nullptr);
    int ev, er, major, minor;
    if (!dpy || !XTestQueryExtension(dpy, &ev, &er, &major, &minor)) {
        std::fprintf(stderr, "xrandom_input: no X display with the XTest extension\n");
        return 2;
    }
    // Windows come and go while they are looked at; an error about one that went is no failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Qt answers a ping on the root window with these two masks.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask | StructureNotifyMask);
    const int screenW = DisplayWidth(dpy, DefaultScreen(dpy));

    // The program runs from a folder of its own, so that swapping files there harms nothing.
    char folderTemplate[] = "/tmp/nimbulo-xrandom-XXXXXX";
    const fs::path folder = mkdtemp(folderTemplate);
    const fs::path originals = source.parent_path();
    fs::copy_file(source, folder / "nimbulo");
    for (const char* name : {Clip, Pictures[0], Pictures[1]})
        fs::copy_file(originals / name, folder / name);
    const fs::path errors = folder / "stderr.txt";
    const fs::path program = folder / "nimbulo";

    bool ok = true;
    long longestPing = 0;
    long pings = 0, restarts = 0, swaps = 0;
    long warmRss = -1, lastRss = -1, peakAfterWarm = -1;
    std::vector<long> finalRss;
    pid_t pid = start(program, errors);
    const auto begin = Clock::now();
    const auto end = begin + std::chrono::seconds(seconds);
    const auto warmEnd = begin + std::chrono::seconds(std::max(20, seconds / 4));
    auto nextPing = begin + std::chrono::seconds(2);
    auto nextSwap = begin + std::chrono::seconds(std::max(30, seconds / 3));
    bool warmDone = false;
    pause(2500);

    // Warm-up: past the splash, every view open once and the clip played, so that what the
    // program needs anyway is counted before memory is watched.
    auto openView = [&](int item) { // 0 Introduction, 1 Macroscopic, 2 Microscopic
        const std::vector<Window_> windows = programWindows(pid);
        if (windows.empty())
            return;
        const Window_& main = *std::max_element(
            windows.begin(), windows.end(), [](const Window_& a, const Window_& b) { return a.w * a.h < b.w * b.h; });
        int top = 0, left = 0;
        Window child;
        XTranslateCoordinates(dpy, main.id, DefaultRootWindow(dpy), 0, 0, &left, &top, &child);
        moveTo(left + 37, top + 10);
        click(1);
        pause(400);
        moveTo(left + 60, top + 29 + 21 * item);
        click(1);
        pause(800);
    };
    moveTo(screenW / 2, 500);
    click(1);
    pause(1500);
    for (int item : {0, 2, 1})
        openView(item);

    while (Clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (WIFSIGNALED(status) || WEXITSTATUS(status) != 0) {
                std::printf("xrandom_input: the program ended with %s %d\n", WIFSIGNALED(status) ? "signal" : "status",
                            WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
                ok = false;
                break;
            }
            // Exit through the menu or Alt+F4 and "Yes": a normal end; it starts again.
            ++restarts;
            pid = start(program, errors);
            warmDone = false;
            pause(2500);
            moveTo(screenW / 2, 500);
            click(1);
            pause(1500);
            for (int item : {0, 2, 1})
                openView(item);
            continue;
        }
        const auto now = Clock::now();
        if (now >= nextPing) {
            nextPing = now + std::chrono::milliseconds(500);
            const long ms = pingAll(programWindows(pid), 1000);
            if (ms < 0) {
                std::printf("xrandom_input: a window did not answer a ping within 1 s\n");
                ok = false;
                break;
            }
            ++pings;
            longestPing = std::max(longestPing, ms);
            lastRss = rssKilobytes(pid);
            if (!warmDone && now >= warmEnd) {
                warmDone = true;
                warmRss = lastRss;
            }
            if (warmDone)
                peakAfterWarm = std::max(peakAfterWarm, lastRss);
            if (warmDone && now >= end - std::chrono::seconds(std::max(10, seconds / 10)))
                finalRss.push_back(lastRss);
        }
        if (now >= nextSwap) {
            nextSwap = now + std::chrono::seconds(uniform(10, 25));
            const bool clip = uniform(0, 1) == 0;
            const std::string what = swapIn(folder, originals, clip ? Clip : Pictures[uniform(0, 1)], clip);
            note(what + " swapped in");
            ++swaps;
            openView(clip ? 1 : 0);
            std::printf("xrandom_input: %s swapped in, view opened\n", what.c_str());
            std::fflush(stdout);
        }

        std::vector<Window_> windows = programWindows(pid);
        if (std::none_of(windows.begin(), windows.end(), [](const Window_& w) { return w.viewable; })) {
            // Everything minimised: bring the windows back, as a task bar would.
            // openbox takes a pager's activation from xdotool, which asks as one.
            for (const Window_& w : windows)
                std::system(("xdotool windowactivate " + std::to_string(w.id) + " 2>/dev/null").c_str());
            XFlush(dpy);
            ++eventsSent;
            pause(200);
            continue;
        }
        windows.erase(std::remove_if(windows.begin(), windows.end(), [](const Window_& w) { return !w.viewable; }),
                      windows.end());
        int x = 0, y = 0;
        const int action = uniform(0, 99);
        note(action < 30   ? "click"
             : action < 40 ? "drag"
             : action < 48 ? "wheel"
             : action < 53 ? "click along the top"
             : action < 80 ? "key"
             : action < 90 ? "typing"
             : action < 94 ? "F-key"
             : action < 96 ? "Ctrl+Tab"
             : action < 98 ? "Ctrl+F4"
             : action < 99 ? "Alt+F4"
                           : "Alt+Space");
        if (action < 30 && randomPoint(windows, x, y)) { // click with any button, sometimes twice
            moveTo(x, y);
            const int b = uniform(0, 9);
            click(b < 6 ? 1 : b < 8 ? 3 : 2, uniform(0, 4) == 0 ? 2 : 1);
        } else if (action < 40 && randomPoint(windows, x, y)) { // press, move, release
            moveTo(x, y);
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            for (int i = 0, n = uniform(2, 8); i < n; ++i) {
                x += uniform(-40, 40);
                y += uniform(-40, 40);
                moveTo(std::max(0, x), std::max(0, y));
                XFlush(dpy);
                pause(uniform(5, 30));
            }
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
            XFlush(dpy);
            ++eventsSent;
        } else if (action < 48 && randomPoint(windows, x, y)) { // the wheel
            moveTo(x, y);
            click(uniform(0, 1) ? 4 : 5, uniform(1, 5));
        } else if (action < 53) {
            moveTo(uniform(0, screenW - 1), uniform(0, 40));
            click(1);
        } else if (action < 80) { // keyboard: menus, arrows, Enter, Escape, Tab, Space
            static const KeySym keys[] = {XK_Alt_L,  XK_F10, XK_Left,  XK_Right, XK_Up,  XK_Down,      XK_Return,
                                          XK_Escape, XK_Tab, XK_space, XK_Home,  XK_End, XK_BackSpace, XK_Delete};
            chord({}, keys[uniform(0, int(sizeof keys / sizeof *keys) - 1)]);
        } else if (action < 90) { // typing
            static const char typed[] = "0123456789.,-+eE abcxyz";
            chord({}, KeySym(typed[uniform(0, int(sizeof typed) - 2)]));
        } else if (action < 94) { // F-keys
            chord({}, KeySym(XK_F1 + uniform(0, 11)));
        } else if (action < 96) {
            chord({XK_Control_L}, XK_Tab);
        } else if (action < 98) {
            chord({XK_Control_L}, XK_F4);
        } else if (action < 99) {
            chord({XK_Alt_L}, XK_F4);
        } else { // the window menu of the window manager
            chord({XK_Alt_L}, XK_space);
        }
        XFlush(dpy);
        pause(uniform(2, 25));
    }

    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGTERM);
        for (int i = 0; i < 30 && waitpid(pid, &status, WNOHANG) == 0; ++i)
            pause(100);
        // A program that hangs does not end by being asked.
        if (kill(pid, 0) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    std::sort(finalRss.begin(), finalRss.end());
    const long finalKb = finalRss.empty() ? lastRss : finalRss[finalRss.size() / 2];
    const double growthMb = warmRss > 0 && finalKb > 0 ? (finalKb - warmRss) / 1024.0 : 0.0;
    std::printf("xrandom_input: seed %u: %ld events, %ld pings, longest ping %ld ms, %ld files swapped, %ld restarts\n",
                seed, eventsSent, pings, longestPing, swaps, restarts);
    std::printf("xrandom_input: memory after warm-up %.1f MB, at the end %.1f MB (peak %.1f MB): growth %.1f MB\n",
                warmRss / 1024.0, finalKb / 1024.0, peakAfterWarm / 1024.0, growthMb);
    // A sanitizer build holds freed memory back for a while: its pass allows for that.
    const double limitMb = getenv("XRANDOM_GROWTH_LIMIT_MB") ? std::atof(getenv("XRANDOM_GROWTH_LIMIT_MB")) : 20.0;
    if (growthMb > limitMb) {
        std::printf("xrandom_input: memory grew by more than %.0f MB\n", limitMb);
        ok = false;
    }
    std::ifstream printed(errors);
    std::string line;
    int lines = 0;
    while (std::getline(printed, line)) {
        if (lines++ < 20)
            std::printf("xrandom_input: the program printed: %s\n", line.c_str());
    }
    if (lines > 0)
        ok = false;
    if (!ok)
        for (const std::string& r : recent)
            std::printf("xrandom_input: before the end, event %s\n", r.c_str());
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf("xrandom_input: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}
