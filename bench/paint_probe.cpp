/* Starts a clock program on the X display and watches it the same way whatever toolkit it
 * uses: when its window is mapped and first painted, and when each later paint reaches the X
 * server (from XDamage events on its top-level window, which include the drawing of its
 * inferiors), plus its memory, CPU time and context switches from /proc.
 *
 * usage: paint_probe SECONDS DIR PROGRAM [ARGS...]   (runs PROGRAM in DIR)
 * Prints key=value lines; "paint=" lines give each paint's realtime in seconds. */

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_WINDOWS 64
#define MAX_PAINTS 20000

struct Watched {
  Window id;
  double mappedAt;     /* monotonic seconds, 0 until mapped */
  double firstPaintAt; /* monotonic seconds, 0 until painted */
  int paints;
  double* paintTimes; /* realtime seconds */
};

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

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s SECONDS DIR PROGRAM [ARGS...]\n", argv[0]);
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
      XSelectInput(d, w->id, StructureNotifyMask);
      XDamageCreate(d, w->id, XDamageReportNonEmpty);
      XFlush(d);
    } else if (e.type == MapNotify) {
      for (int i = 0; i < nWatched; ++i) {
        if (watched[i].id == e.xmap.window && watched[i].mappedAt == 0) watched[i].mappedAt = mono;
      }
    } else if (e.type == damageEvent + XDamageNotify) {
      XDamageNotifyEvent* de = (XDamageNotifyEvent*)&e;
      XDamageSubtract(d, de->damage, None, None);
      for (int i = 0; i < nWatched; ++i) {
        struct Watched* w = &watched[i];
        if (w->id != de->drawable) continue;
        if (w->firstPaintAt == 0) w->firstPaintAt = mono;
        /* The requests of one paint can come as several events: one paint per 30 ms. */
        if (w->paints == 0 || real - w->paintTimes[w->paints - 1] > 0.030) {
          if (w->paints < MAX_PAINTS) w->paintTimes[w->paints++] = real;
        }
      }
    }
  }
  const double end = Clock(CLOCK_MONOTONIC) - start;
  const long long cpu1 = CpuNs(pid);
  const long switches1 =
      StatusField(pid, "voluntary_ctxt_switches") + StatusField(pid, "nonvoluntary_ctxt_switches");
  const long hwm = StatusField(pid, "VmHWM");
  const long anon = StatusField(pid, "RssAnon");

  /* The program's own top-level: the window the window manager marked with WM_STATE. */
  struct Watched* client = NULL;
  for (int i = 0; i < nWatched && !client; ++i) {
    if (HasWmState(d, watched[i].id)) client = &watched[i];
  }
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  if (!client) {
    fprintf(stderr, "paint_probe: %s showed no managed window\n", argv[3]);
    return 1;
  }
  const double steady = end - steadyAt;
  printf("mapped_ms=%.1f\n", client->mappedAt * 1000);
  printf("painted_ms=%.1f\n", client->firstPaintAt * 1000);
  printf("vmhwm_kb=%ld\nrssanon_kb=%ld\n", hwm, anon);
  printf("rssanon_growth_kb=%ld\n", anon - anon0);
  printf("cpu_ms_per_min=%.2f\n", (double)(cpu1 - cpu0) / 1e6 * 60 / steady);
  printf("wakeups_per_min=%.1f\n", (switches1 - switches0) * 60 / steady);
  for (int i = 0; i < client->paints; ++i) printf("paint=%.6f\n", client->paintTimes[i]);
  return 0;
}
