// The place of the shared diagram frame on the loads and results pages.
#include "mainwindow/pages/PageControls.h"

#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

QWidget *Make_DiagramSlot(QWidget *parent, int page, Page_Shared_Controls &s)
{
    // The place of the shared diagram frame on pages 2 and 3: it keeps its share of the
    // column while the frame is on the other page.
    auto *slot = new QWidget(parent);
    slot->setObjectName(QStringLiteral("DiagramSlot_%1").arg(page));
    slot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    s.Diagram_Slot[page] = slot;
    return slot;
}
