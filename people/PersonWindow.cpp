// What the guest and staff windows do alike: opening on the overview, the
// paint up to the page, the events of closing, the pick-up tool and the typed
// name, letting go of the view.
#include "people/PersonWindow.h"
#include "people/Person.h"
#include "render/FormatArgs.h"
#include "render/ViewportPaint.h"
#include "ui/Tool.h"
#include "ui/ViewportWindow.h"
#include "ui/Window.h"

void PersonWindowViewDrop(Window& w) {
    if (w.viewport) {
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    w.classVariables[PersonVarViewKind] = PersonViewKindNone;
}

Window* PersonWindowOpenAs(Person& p, const PersonWindowKind& kind) {
    Window* w = WindowBringToFrontByClass(WindowClassPerson, p.index);
    if (!w) {
        w = WindowCreateAutoPlaced(kind.width, kind.height, WindowClassPerson, kind.event, kind.paint);
        if (!w) return nullptr;
        w->number = p.index;
        for (uint16_t& v : w->classVariables) v = 0;
    }
    w->classVariables[PersonVarPage] = PersonWindowPageOverview;
    w->classVariables[PersonVarFrame] = 0;
    w->pressedWidgets = 0;
    PersonWindowViewDrop(*w);
    kind.widgetsBuild(*w, p);
    WindowInitScrollWidgets(*w);
    kind.viewCheck(*w, p);
    WindowInvalidate(w);
    return w;
}

Person* PersonWindowPaintFrame(Window& w, const DrawTarget* t, const PersonWindowKind& kind) {
    Person* p = kind.person(w);
    if (!p) return nullptr;
    kind.widgetsBuild(w, *p);
    kind.viewCheck(w, *p);
    FormatArgsAt().U16(p->nameStringId).U32(p->personNumber);  // the caption
    if (!t) return nullptr;
    WindowDrawWidgets(w, *t);
    kind.tabIconsDraw(w, *t, *p);
    if (w.viewport) ViewportPaint(*w.viewport, *t);
    return p;
}

namespace {

// The events both windows handle alike; false for any other.
bool EventShared(Window& w, uint8_t event, const WindowEventArgs& a, Person& p, const PersonWindowKind& kind) {
    switch (event) {
    case WindowEventMouseUp:
        if (a.widget != PersonWindowWidgetClose) return false;
        WindowClose(w);
        return true;
    case WindowEventToolUpdate:
        if (a.widget != kind.pickUpWidget) return false;
        PersonPickUpToolMove(w, p, a.x, a.y, kind.pickUpShowsTile);
        return true;
    case WindowEventToolDown:
        if (a.widget != kind.pickUpWidget) return false;
        PersonPickUpPlace(w, p, a.x, a.y);
        return true;
    case WindowEventToolAbort:
        if (a.widget != kind.pickUpWidget) return false;
        PersonPickUpPutBack(w, p);
        return true;
    case WindowEventTextInput:
        if (a.widget == kind.renameWidget && a.value == 1) PersonNameEntered(p, a.text);
        return true;
    case WindowEventClose:
        if (PersonWindowToolActive(w)) ToolCancel();
        return true;
    case WindowEventViewRotated:
        // A view of a place (the ride of a guest out of sight) is put back on
        // it; a view that follows a person finds it by itself.
        if (w.classVariables[PersonVarViewKind] == PersonViewKindPoint)
            ViewportCentreAt(w, static_cast<int16_t>(w.classVariables[PersonVarViewX]),
                             static_cast<int16_t>(w.classVariables[PersonVarViewY]),
                             static_cast<int16_t>(w.classVariables[PersonVarViewZ]));
        return true;
    default:
        return false;
    }
}

}  // namespace

int32_t PersonWindowEvent(Window& w, uint8_t event, WindowEventArgs& a, const PersonWindowKind& kind) {
    Person* p = kind.person(w);
    if (!p) {
        if (event != WindowEventClose) WindowClose(w);
    } else if (!EventShared(w, event, a, *p, kind)) {
        kind.events(w, event, a, *p);
    }
    return 0;
}
