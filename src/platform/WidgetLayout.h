// Layout of a page that is not shown (a tab page not in front): Qt lays out only the
// page in front and delivers the size changes of hidden controls when they are shown.
#pragma once

class QRect;
class QWidget;

namespace Mod_Vorlix {

// Gives `page`, which is not visible, the geometry `rect` and lays out every control
// in it at once: each control whose size changes receives its resize event now, as
// showing the page would deliver it (a picture redraws itself at its new size).
// Nothing is shown and no other event is sent. A visible page is left to Qt.
void Lay_OutHidden(QWidget *page, const QRect &rect);

} // namespace Mod_Vorlix
