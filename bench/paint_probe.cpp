/* Starts a clock program on the X display and watches it the same way whatever toolkit it
 * uses: when its window is mapped and first painted, when each later paint reaches the X
 * server and the area it damaged (from XDamage rectangles on its top-level window, which
 * include the drawing of its inferiors), plus its memory, CPU time and context switches from
 * /proc. With --server, it then closes its own connection to the X server and, for that many
 * more seconds while the program ticks, counts the CPU time of the X server (the peer of its
 * connection) and of the program: a watcher costs the server work of its own, so none is
 * connected then, and the pointer is moved off the program's window first. Before that, the
 * pointer is put on the program's window and the probe waits (at most 3 s) for a tooltip (a
 * new override-redirect window mapped), then reads the memory and the objects loaded again.
 *
 * With --no-hover, the pointer is not rested on the window: for a program that shows no tooltip,
 * whose 3 s wait for one would only lengthen the run.
 *
 * usage: paint_probe [--server SECONDS] [--no-hover] SECONDS DIR PROGRAM [ARGS...]
 * (runs PROGRAM in DIR)
 * Prints key=value lines; "paint=" lines give each paint's realtime in seconds. */

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_WINDOWS 64
#define MAX_PAINTS 20000
#define MAX_PAINT_RECTS 64

struct Rectangle {
  int x, y, w, h;
};

struct Watched {
  Window id;
  double mappedAt;           /* monotonic seconds, 0 until mapped */
  double firstPaintAt;       /* monotonic seconds, 0 until painted */
  long long firstPaintCpuNs; /* the program's CPU time then */
  int paints;
  double* paintTimes; /* realtime seconds */
  long* paintAreas;   /* damaged pixels of each paint */
  /* The damage rectangles of the paint being gathered; they may overlap (a fill and the text
   * drawn on it), so a paint's area is the area of their union. */
  struct Rectangle rects[MAX_PAINT_RECTS];
  int nRects;
};

static int CompareInts(const void* a, const void* b) {
  const int x = *(const int*)a, y = *(const int*)b;
  return (x > y) - (x < y);
}

/* Sorts the edges and drops repeats; returns how many are left. */
static int UniqueEdges(int* edges, int n) {
  qsort(edges, n, sizeof(int), CompareInts);
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (m == 0 || edges[i] != edges[m - 1]) edges[m++] = edges[i];
  }
  return m;
}

/* The number of pixels that the union of the rectangles covers: the plane is cut at every
 * rectangle's edges, and each cell of that grid that lies inside a rectangle counts once. */
static long UnionArea(const struct Rectangle* r, int n) {
  int xs[2 * MAX_PAINT_RECTS], ys[2 * MAX_PAINT_RECTS];
  for (int i = 0; i < n; ++i) {
    xs[2 * i] = r[i].x;
    xs[2 * i + 1] = r[i].x + r[i].w;
    ys[2 * i] = r[i].y;
    ys[2 * i + 1] = r[i].y + r[i].h;
  }
  const int nx = UniqueEdges(xs, 2 * n), ny = UniqueEdges(ys, 2 * n);
  long area = 0;
  for (int a = 0; a + 1 < nx; ++a) {
    for (int b = 0; b + 1 < ny; ++b) {
      for (int i = 0; i < n; ++i) {
        if (r[i].x <= xs[a] && xs[a + 1] <= r[i].x + r[i].w && r[i].y <= ys[b] &&
            ys[b + 1] <= r[i].y + r[i].h) {
          area += (long)(xs[a + 1] - xs[a]) * (ys[b + 1] - ys[b]);
          break;
        }
      }
    }
  }
  return area;
}

/* Ends the paint being gathered: its area is the union of its rectangles (their sum when
 * there were more than the probe keeps). */
static void EndPaint(struct Watched* w) {
  if (w->paints > 0 && w->nRects > 0 && w->nRects <= MAX_PAINT_RECTS)
    w->paintAreas[w->paints - 1] = UnionArea(w->rects, w->nRects);
  w->nRects = 0;
}

static double Clock(clockid_t id) {
  struct timespec ts;
  clock_gettime(id, &ts);
  return (double)ts.tv_sec + ts.tv_nsec / 1e9;
}

static long StatusField(pid_t pid, const char* field) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  long value = -1;
  size_t n = strlen(field);
  while (fgets(line, sizeof line, f)) {
    if (strncmp(line, field, n) == 0 && line[n] == ':') value = atol(line + n + 1);
  }
  fclose(f);
  return value;
}

/* The CPU time the process's threads ran, in nanoseconds (the scheduler's own count, finer
 * than the clock ticks of /proc/PID/stat). */
static long long CpuNs(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/schedstat", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  long long ns = -1;
  if (fscanf(f, "%lld", &ns) != 1) ns = -1;
  fclose(f);
  return ns;
}

static void SleepSeconds(double seconds);

/* The shared objects the process has mapped: distinct file paths with ".so" in their name. */
static int ObjectsLoaded(pid_t pid) {
  char path[64], line[4096];
  snprintf(path, sizeof path, "/proc/%d/maps", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  static char seen[256][512];
  int n = 0;
  while (fgets(line, sizeof line, f)) {
    const char* file = strchr(line, '/');
    if (!file || !strstr(file, ".so")) continue;
    char name[512];
    snprintf(name, sizeof name, "%s", file);
    name[strcspn(name, "\n")] = '\0';
    int known = 0;
    for (int i = 0; i < n && !known; ++i) known = strcmp(seen[i], name) == 0;
    if (!known && n < 256) snprintf(seen[n++], sizeof seen[0], "%s", name);
  }
  fclose(f);
  return n;
}

/* The time-stamp counter's ticks per millisecond, which the dynamic loader's statistics
 * (LD_DEBUG=statistics) count in; 0 where there is none. */
static double TscPerMs(void) {
#if defined(__x86_64__) || defined(__i386__)
  const double t0 = Clock(CLOCK_MONOTONIC);
  const unsigned long long c0 = __rdtsc();
  SleepSeconds(0.1);
  const unsigned long long c1 = __rdtsc();
  return (double)(c1 - c0) / ((Clock(CLOCK_MONOTONIC) - t0) * 1000);
#else
  return 0;
#endif
}

/* Puts the pointer on the window's lower half (the client area, under any menu bar), as a
 * user resting it there, and returns the seconds until a new override-redirect window (a
 * tooltip) is mapped, or -1 when none is within 3 s. */
static double TooltipAfterHover(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return -1;
  XSync(d, False);
  while (XPending(d)) {
    XEvent skip;
    XNextEvent(d, &skip);
  }
  XWarpPointer(d, None, w, 0, 0, 0, 0, a.width / 2, a.height * 3 / 4);
  XFlush(d);
  const double from = Clock(CLOCK_MONOTONIC);
  Window tips[16];
  int nTips = 0;
  const int fd = ConnectionNumber(d);
  while (Clock(CLOCK_MONOTONIC) - from < 3.0) {
    if (!XPending(d)) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fd, &set);
      struct timeval tv = {0, 100000};
      select(fd + 1, &set, NULL, NULL, &tv);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == CreateNotify && e.xcreatewindow.override_redirect && nTips < 16) {
      tips[nTips++] = e.xcreatewindow.window;
    } else if (e.type == MapNotify) {
      for (int i = 0; i < nTips; ++i) {
        if (tips[i] == e.xmap.window) return Clock(CLOCK_MONOTONIC) - from;
      }
      XWindowAttributes m;
      if (XGetWindowAttributes(d, e.xmap.window, &m) && m.override_redirect && e.xmap.window != w)
        return Clock(CLOCK_MONOTONIC) - from;
    }
  }
  return -1;
}

static int HasWmState(Display* d, Window w) {
  Atom wmState = XInternAtom(d, "WM_STATE", False);
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = NULL;
  if (XGetWindowProperty(d, w, wmState, 0, 2, False, AnyPropertyType, &type, &format, &items,
                         &after, &data) != Success)
    return 0;
  if (data) XFree(data);
  return type != None;
}

static int IgnoreErrors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

/* Moves the pointer to a corner of the screen that the window does not cover. Xvfb draws
 * the pointer in software: a paint under it makes the server take the pointer's image off and
 * put it back (two copies a tick), work that a server with a hardware cursor does not do and
 * that falls on whichever program the window manager happened to place under the pointer. */
static void MovePointerOff(Display* d, Window w) {
  Window root = DefaultRootWindow(d), child;
  XWindowAttributes a;
  int x = 0, y = 0;
  if (!XGetWindowAttributes(d, w, &a) || !XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child))
    return;
  const int screenW = DisplayWidth(d, DefaultScreen(d)),
            screenH = DisplayHeight(d, DefaultScreen(d));
  const int covers = x <= 0 && y <= 0 && x + a.width > 0 && y + a.height > 0;
  XWarpPointer(d, None, root, 0, 0, 0, 0, covers ? screenW - 1 : 0, covers ? screenH - 1 : 0);
  XSync(d, False);
}

static int CompareLongs(const void* a, const void* b) {
  const long x = *(const long*)a, y = *(const long*)b;
  return x < y ? -1 : x > y;
}

static void SleepSeconds(double seconds) {
  struct timespec ts = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

int main(int argc, char** argv) {
  double serverSeconds = 0;
  if (argc > 2 && strcmp(argv[1], "--server") == 0) {
    serverSeconds = atof(argv[2]);
    argv += 2;
    argc -= 2;
  }
  int hover = 1;
  if (argc > 1 && strcmp(argv[1], "--no-hover") == 0) {
    hover = 0;
    ++argv;
    --argc;
  }
  if (argc < 4) {
    fprintf(stderr, "usage: %s [--server SECONDS] [--no-hover] SECONDS DIR PROGRAM [ARGS...]\n",
            argv[0]);
    return 2;
  }
  const double seconds = atof(argv[1]);
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "paint_probe: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  int damageEvent, damageError;
  if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
    fprintf(stderr, "paint_probe: no DAMAGE extension\n");
    return 1;
  }
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  static struct Watched watched[MAX_WINDOWS];
  int nWatched = 0;
  const double start = Clock(CLOCK_MONOTONIC);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(argv[2]) != 0) _exit(127);
    execvp(argv[3], argv + 3);
    _exit(127);
  }

  /* CPU time and context switches are counted from 3 s after the start to the end. */
  const double steadyFrom = 3.0;
  long long cpu0 = -1;
  long switches0 = -1, anon0 = -1;
  double steadyAt = 0;
  const int fd = ConnectionNumber(d);
  for (;;) {
    const double now = Clock(CLOCK_MONOTONIC) - start;
    if (now >= seconds) break;
    if (cpu0 < 0 && now >= steadyFrom) {
      cpu0 = CpuNs(pid);
      switches0 = StatusField(pid, "voluntary_ctxt_switches") +
                  StatusField(pid, "nonvoluntary_ctxt_switches");
      anon0 = StatusField(pid, "RssAnon");
      steadyAt = now;
    }
    if (!XPending(d)) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fd, &set);
      double left = (cpu0 < 0 ? steadyFrom : seconds) - now;
      if (left > 0.2) left = 0.2;
      struct timeval tv = {0, (long)(left * 1e6)};
      select(fd + 1, &set, NULL, NULL, &tv);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    const double mono = Clock(CLOCK_MONOTONIC) - start;
    const double real = Clock(CLOCK_REALTIME);
    if (e.type == CreateNotify && e.xcreatewindow.parent == root && nWatched < MAX_WINDOWS) {
      struct Watched* w = &watched[nWatched++];
      w->id = e.xcreatewindow.window;
      w->paintTimes = static_cast<double*>(calloc(MAX_PAINTS, sizeof(double)));
      w->paintAreas = static_cast<long*>(calloc(MAX_PAINTS, sizeof(long)));
      XSelectInput(d, w->id, StructureNotifyMask);
      XDamageCreate(d, w->id, XDamageReportRawRectangles);
      XFlush(d);
    } else if (e.type == MapNotify) {
      for (int i = 0; i < nWatched; ++i) {
        if (watched[i].id == e.xmap.window && watched[i].mappedAt == 0) watched[i].mappedAt = mono;
      }
    } else if (e.type == damageEvent + XDamageNotify) {
      XDamageNotifyEvent* de = (XDamageNotifyEvent*)&e;
      const long area = (long)de->area.width * de->area.height;
      for (int i = 0; i < nWatched; ++i) {
        struct Watched* w = &watched[i];
        if (w->id != de->drawable) continue;
        if (w->firstPaintAt == 0) {
          w->firstPaintAt = mono;
          w->firstPaintCpuNs = CpuNs(pid);
        }
        /* The requests of one paint come as several rectangles: one paint per 30 ms. */
        if (w->paints == 0 || real - w->paintTimes[w->paints - 1] > 0.030) {
          EndPaint(w);
          if (w->paints < MAX_PAINTS) w->paintTimes[w->paints++] = real;
        }
        w->paintAreas[w->paints - 1] += area;
        if (w->nRects < MAX_PAINT_RECTS) {
          struct Rectangle r = {de->area.x, de->area.y, de->area.width, de->area.height};
          w->rects[w->nRects] = r;
        }
        ++w->nRects;
      }
    }
  }
  for (int i = 0; i < nWatched; ++i) EndPaint(&watched[i]);
  const double end = Clock(CLOCK_MONOTONIC) - start;
  const long long cpu1 = CpuNs(pid);
  const long switches1 =
      StatusField(pid, "voluntary_ctxt_switches") + StatusField(pid, "nonvoluntary_ctxt_switches");
  const long hwm = StatusField(pid, "VmHWM");
  const long anon = StatusField(pid, "RssAnon");
  const int objects = ObjectsLoaded(pid);

  /* The program's own top-level: the window the window manager marked with WM_STATE. */
  struct Watched* client = NULL;
  for (int i = 0; i < nWatched && !client; ++i) {
    if (HasWmState(d, watched[i].id)) client = &watched[i];
  }
  /* The X server: the process at the other end of this connection (a local socket). */
  struct ucred peer;
  socklen_t peerSize = sizeof peer;
  const pid_t server =
      getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0 ? peer.pid : -1;
  double tooltipS = -1;
  long hoverHwm = -1, hoverAnon = -1;
  int hoverObjects = -1;
  if (client && hover) {
    /* The root's children are watched (a tooltip is one); nothing else is asked for now. */
    tooltipS = TooltipAfterHover(d, client->id);
    SleepSeconds(0.5);
    hoverHwm = StatusField(pid, "VmHWM");
    hoverAnon = StatusField(pid, "RssAnon");
    hoverObjects = ObjectsLoaded(pid);
  }
  double serverMs = -1, quietMs = -1;
  if (serverSeconds > 0 && server > 0) {
    if (client) MovePointerOff(d, client->id);
    XCloseDisplay(d); /* nothing of the probe's is left on the server */
    const long long server0 = CpuNs(server), program0 = CpuNs(pid);
    const double from = Clock(CLOCK_MONOTONIC);
    SleepSeconds(serverSeconds);
    const double took = Clock(CLOCK_MONOTONIC) - from;
    const long long server1 = CpuNs(server), program1 = CpuNs(pid);
    if (server0 >= 0 && server1 >= 0) serverMs = (double)(server1 - server0) / 1e6 * 60 / took;
    if (program0 >= 0 && program1 >= 0) quietMs = (double)(program1 - program0) / 1e6 * 60 / took;
  }
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  if (!client) {
    fprintf(stderr, "paint_probe: %s showed no managed window\n", argv[3]);
    return 1;
  }
  const double steady = end - steadyAt;
  /* The damaged area of a typical tick: the median over the paints from 2 s after the first
   * (the start-up's paints and the window manager's first exposes are over by then). */
  long* areas = static_cast<long*>(calloc(MAX_PAINTS, sizeof(long)));
  int nAreas = 0;
  for (int i = 0; i < client->paints; ++i) {
    if (client->paintTimes[i] >= client->paintTimes[0] + 2.0)
      areas[nAreas++] = client->paintAreas[i];
  }
  if (nAreas > 0) {
    qsort(areas, nAreas, sizeof(long), CompareLongs);
    printf("tick_px=%ld\n", areas[nAreas / 2]);
  }
  if (serverMs >= 0) printf("server_cpu_ms_per_min=%.2f\n", serverMs);
  if (quietMs >= 0) printf("quiet_cpu_ms_per_min=%.2f\n", quietMs);
  if (serverMs >= 0 && quietMs >= 0) printf("both_cpu_ms_per_min=%.2f\n", serverMs + quietMs);
  printf("mapped_ms=%.1f\n", client->mappedAt * 1000);
  printf("painted_ms=%.1f\n", client->firstPaintAt * 1000);
  printf("painted_cpu_ms=%.2f\n", (double)client->firstPaintCpuNs / 1e6);
  printf("vmhwm_kb=%ld\nrssanon_kb=%ld\n", hwm, anon);
  printf("objects=%d\n", objects);
  if (tooltipS >= 0) printf("tooltip_ms=%.1f\n", tooltipS * 1000);
  printf("hover_vmhwm_kb=%ld\nhover_rssanon_kb=%ld\nhover_objects=%d\n", hoverHwm, hoverAnon,
         hoverObjects);
  printf("tsc_per_ms=%.1f\n", TscPerMs());
  printf("rssanon_growth_kb=%ld\n", anon - anon0);
  printf("cpu_ms_per_min=%.2f\n", (double)(cpu1 - cpu0) / 1e6 * 60 / steady);
  printf("wakeups_per_min=%.1f\n", (switches1 - switches0) * 60 / steady);
  for (int i = 0; i < client->paints; ++i) printf("paint=%.6f\n", client->paintTimes[i]);
  return 0;
}
