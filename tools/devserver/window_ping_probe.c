/* window_ping_probe: how long a window's event loop keeps an X client waiting, measured from outside.
 *
 * Every `interval` milliseconds it sends the window a _NET_WM_PING, which the toolkit answers from
 * its event loop, and notes the time to the answer. Each second it prints the longest wait of that
 * second; at the end (after `seconds`) the longest of all and how many pings waited over 100 ms.
 * A ping still unanswered counts from when it was sent.
 *
 *   cc -O2 -o window_ping_probe window_ping_probe.c -lxcb
 *   DISPLAY=:12 ./window_ping_probe <window id> [seconds=30] [interval ms=10]
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <poll.h>
#include <xcb/xcb.h>

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s <window id> [seconds] [interval ms]\n", argv[0]);
        return 2;
    }
    const xcb_window_t window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    const double seconds = argc > 2 ? atof(argv[2]) : 30;
    const double interval = argc > 3 ? atof(argv[3]) : 10;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(c)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), ping = atom(c, "_NET_WM_PING");

    const double start = nowMs();
    double worst = 0, secondWorst = 0, sentAt = 0;
    uint32_t serial = 0, waiting = 0;
    long over100 = 0, answered = 0;
    int second = 0;
    while (nowMs() - start < seconds * 1000) {
        const double now = nowMs();
        if (!waiting && now - sentAt >= interval) {
            xcb_client_message_event_t e;
            memset(&e, 0, sizeof e);
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = window;
            e.type = protocols;
            e.data.data32[0] = ping;
            e.data.data32[1] = ++serial;
            e.data.data32[2] = window;
            xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, (const char*)&e);
            xcb_flush(c);
            sentAt = now;
            waiting = serial;
        }
        struct pollfd p = {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, 1);
        xcb_generic_event_t* ev;
        while ((ev = xcb_poll_for_event(c))) {
            if ((ev->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                xcb_client_message_event_t* m = (xcb_client_message_event_t*)ev;
                if (m->data.data32[0] == ping && m->data.data32[1] == waiting) {
                    const double wait = nowMs() - sentAt;
                    if (wait > worst) worst = wait;
                    if (wait > secondWorst) secondWorst = wait;
                    if (wait > 100) ++over100;
                    ++answered;
                    waiting = 0;
                }
            }
            free(ev);
        }
        if (waiting && nowMs() - sentAt > secondWorst) secondWorst = nowMs() - sentAt;
        if ((int)((nowMs() - start) / 1000) > second) {
            printf("%3d s: longest wait %.1f ms\n", second, secondWorst);
            fflush(stdout);
            if (secondWorst > worst) worst = secondWorst;
            secondWorst = 0;
            ++second;
        }
    }
    if (waiting) ++over100;
    printf("longest wait %.1f ms; %ld of %ld pings waited over 100 ms\n", worst, over100, answered + (waiting ? 1 : 0));
    xcb_disconnect(c);
    return 0;
}
