#include "ui/modal_hint.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include "gtk-shell-client-protocol.h"

namespace orvanta::ui {
namespace {

// Version 4 brought gtk_surface1.release; below it a gtk_surface1 lives as
// long as its wl_surface, and a second one for the same surface is an error.
constexpr std::uint32_t kHighestVersion = 4;

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t version) {
    auto* shell = static_cast<gtk_shell1**>(data);
    if (*shell == nullptr && std::strcmp(interface, gtk_shell1_interface.name) == 0) {
        *shell = static_cast<gtk_shell1*>(wl_registry_bind(registry, name, &gtk_shell1_interface,
                                                           std::min(version, kHighestVersion)));
    }
}

void Withdrawn(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{Announced, Withdrawn};

// Binds gtk_shell1 on Qt's own connection, through a queue of our own so that
// the round trip dispatches nothing of Qt's. Null where the compositor has none.
gtk_shell1* BindGtkShell(wl_display* display) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    gtk_shell1* shell = nullptr;
    wl_registry_add_listener(registry, &kRegistryListener, &shell);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    // Its events (and its surfaces') go to Qt's queue, where, with no
    // listener, they are dropped.
    if (shell != nullptr) wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(shell), nullptr);
    wl_event_queue_destroy(queue);
    return shell;
}

class ModalHint : public QObject {
public:
    explicit ModalHint(QGuiApplication& app) : QObject(&app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        switch (event->type()) {
            case QEvent::Expose:
                if (window->modality() != Qt::NonModal && window->transientParent() != nullptr) {
                    Tell(window);
                }
                break;
            case QEvent::Hide: Forget(window); break;
            case QEvent::PlatformSurface:
                if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                    QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
                    Forget(window);
                }
                break;
            default: break;
        }
        return false;
    }

private:
    struct Told {
        wl_surface* surface;
        gtk_surface1* gtk;
    };

    // Before the window's first frame: the shell places a window as it maps.
    void Tell(QWindow* window) {
        if (!Ready()) return;
        auto* surface = static_cast<wl_surface*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
        if (surface == nullptr) return;
        const auto told = told_.constFind(window);
        if (told != told_.cend() && told->surface == surface) return;
        if (told != told_.cend()) Release(*told);
        gtk_surface1* gtk = gtk_shell1_get_gtk_surface(shell_, surface);
        gtk_surface1_set_modal(gtk);
        told_.insert(window, {surface, gtk});
    }

    // A window shown again is a new window to the shell, and is told again.
    // Without release, the object stays with its surface.
    void Forget(QWindow* window) {
        if (!released_) return;
        const auto told = told_.constFind(window);
        if (told == told_.cend()) return;
        Release(*told);
        told_.erase(told);
    }

    void Release(const Told& told) const {
        if (released_) gtk_surface1_release(told.gtk);
    }

    // Looked up once, at the first modal window: on Qt's Wayland platform only.
    bool Ready() {
        if (probed_) return shell_ != nullptr;
        probed_ = true;
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return Off();
        auto* display = static_cast<wl_display*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
        if (display != nullptr) shell_ = BindGtkShell(display);
        if (shell_ == nullptr) return Off();
        released_ = gtk_shell1_get_version(shell_) >= GTK_SURFACE1_RELEASE_SINCE_VERSION;
        return true;
    }

    bool Off() {
        QCoreApplication::instance()->removeEventFilter(this);
        return false;
    }

    bool probed_ = false;
    bool released_ = false;
    gtk_shell1* shell_ = nullptr;
    // The objects end with the connection, which Qt closes before this goes.
    QHash<QWindow*, Told> told_;
};

}  // namespace

void TellShellAboutModalWindows(QGuiApplication& app) { new ModalHint(app); }

}  // namespace orvanta::ui
