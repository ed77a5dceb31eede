// Test sessions only: the shell answers org.gnome.Shell.Eval, so the test
// tools can read each window's frame rectangle (Introspect gives no position),
// and it notes, per window (CLOCK_MONOTONIC, microseconds), when the shell
// creates it, when it shows (maps) it, and the end of the first stage paint
// after that: the first frame on the screen with the window in it.
const {GLib} = imports.gi;

class Extension {
    enable() {
        global.context.unsafe_mode = true;
        global.orvantaLabFrames = [];
        this._created = global.display.connect('window-created', (display, window) => {
            const entry = {pid: window.get_pid(), title: window.get_title(),
                           created: GLib.get_monotonic_time(), shown: null, painted: null};
            global.orvantaLabFrames.push(entry);
            const shownId = window.connect('shown', () => {
                entry.shown = GLib.get_monotonic_time();
                entry.title = window.get_title();
                window.disconnect(shownId);
                const paintId = global.stage.connect('after-paint', () => {
                    entry.painted = GLib.get_monotonic_time();
                    global.stage.disconnect(paintId);
                });
            });
        });
    }

    disable() {
        global.display.disconnect(this._created);
        global.context.unsafe_mode = false;
    }
}

function init() {
    return new Extension();
}
