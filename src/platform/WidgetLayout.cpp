#include "platform/WidgetLayout.h"

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QWidget>

namespace Mod_Vorlix {

namespace {

// Delivers the resize event a hidden widget holds back until it is shown, then lays
// out its children (which may then hold one back in turn) and goes down to them.
void Deliver(QWidget *w)
{
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent event(w->size(), QSize());
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
        QCoreApplication::sendEvent(w, &event);
    }
    // A layout never activated yet (its widget never shown) places its items now.
    if (QLayout *layout = w->layout())
        layout->activate();
    for (QObject *child : w->children())
        if (auto *c = qobject_cast<QWidget *>(child); c && !c->isWindow() && !c->isHidden())
            Deliver(c);
}

} // namespace

void Lay_OutHidden(QWidget *page, const QRect &rect)
{
    if (!page || page->isVisible())
        return;
    page->setGeometry(rect);
    Deliver(page);
}

} // namespace Mod_Vorlix
