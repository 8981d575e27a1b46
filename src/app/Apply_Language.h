// Window texts: the current language's captions put on a window, chosen by the
// window's object name ("Frm_Vorlix", "Frm_Options", ... "SplashScreen"; any letter
// case). Controls are found by object name: the window's members carry their own
// names, and a member of a control array carries "Name[index]" ("Lbl_Trad[3]").
// A control that is not there is skipped; its entry is still counted, so that the
// entries after it keep their places.
#pragma once

#include "platform/WidgetBuild.h"

#include <QString>

class QObject;
class QWidget;

namespace Mod_Vorlix {

// Puts the current language's texts on `window`. A name that is not one of the
// program's translated windows (the calculator's) changes nothing.
void Apply_Language(QWidget *window);

// The caption the window texts give a control: the title of a window, menu or
// frame, the text of a menu entry, button, option, check box or label.
QString Control_Caption(const QObject *control);
void Set_Control_Caption(QObject *control, const QString &text);

// The text the help buttons take from the Help menu caption: its first "&" taken
// out, unless it is the last character.
QString Help_ButtonCaption(const QString &menuCaption);

// Writes the texts of one window in the order of its language section.
class WindowTexts {
public:
    // Entries of language section `section`, from its entry `first` (1-based).
    WindowTexts(QWidget *window, int section, int first = 1);

    // The next entry of the section.
    QString Next();
    // The window's caption := the next entry. Returns the text written.
    QString Caption();
    // The control's caption := the next entry. Returns the text written.
    QString Caption(const QString &control);
    QString Caption(const char *control, int index);
    // Caption of tab `tab` of a tab control := the next entry.
    QString TabCaption(const char *tabControl, int tab);
    // Writes a text taken from elsewhere; takes no entry.
    void Set(const QString &control, const QString &text);
    // A menu copies the main window's caption of the menu of the same name (or,
    // while there is no main window, the entry that window would show).
    void CopyMainMenu(const char *menu);

    // Number of entries taken so far.
    int Used() const { return next_ - first_; }

private:
    QObject *find(const QString &name) const;
    QWidget *window_;
    int section_;
    int first_;
    int next_;
};

} // namespace Mod_Vorlix
