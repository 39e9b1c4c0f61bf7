/* window_close: asks a window to close as a window manager's close button does (WM_DELETE_WINDOW),
 * so that the program ends as it does when a person closes it, with its exit handlers run. For a
 * display without a window manager (Xvfb), where nobody else sends it.
 *
 *   cc -O2 -o window_close window_close.c -lxcb
 *   DISPLAY=:12 ./window_close <window id>
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

static xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: window_close <window id>\n");
        return 2;
    }
    char* end = NULL;
    const unsigned long window = strtoul(argv[1], &end, 0);
    if (!end || *end || window == 0 || window > 0xffffffffUL) {
        fprintf(stderr, "window_close: not a window id: %s\n", argv[1]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "window_close: cannot open the display\n");
        return 1;
    }
    xcb_client_message_event_t event;
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = (xcb_window_t)window;
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_void_cookie_t sent = xcb_send_event_checked(c, 0, (xcb_window_t)window, XCB_EVENT_MASK_NO_EVENT, (const char*)&event);
    xcb_generic_error_t* error = xcb_request_check(c, sent);
    xcb_disconnect(c);
    if (error) {
        fprintf(stderr, "window_close: no such window: %s\n", argv[1]);
        free(error);
        return 1;
    }
    return 0;
}
