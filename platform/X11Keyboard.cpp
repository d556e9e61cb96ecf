#include "X11Keyboard.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
xcb_connection_t* applicationConnection()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

HeldKeys modifierKeys(xcb_connection_t* connection)
{
    HeldKeys modifiers;
    xcb_get_modifier_mapping_reply_t* mapping =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    if (!mapping)
        return modifiers;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping);
    const int count = xcb_get_modifier_mapping_keycodes_length(mapping);
    for (int i = 0; i < count; ++i)
        if (codes[i])
            modifiers.set(codes[i]);
    std::free(mapping);
    return modifiers;
}
} // namespace

std::optional<HeldKeys> X11Keyboard::keysHeldNow()
{
    xcb_connection_t* connection = applicationConnection();
    if (!connection)
        return std::nullopt;
    xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return std::nullopt;
    HeldKeys held;
    for (int code = 0; code < 256; ++code)
        if (keymap->keys[code / 8] & (1u << (code % 8)))
            held.set(code);
    std::free(keymap);
    return held & ~modifierKeys(connection);
}
