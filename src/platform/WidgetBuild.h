// Small builders shared by the files that construct the windows: each control gets
// its object name and its neutral English text as created (the language texts
// replace the captions later).
#pragma once

#include <QString>

class NumericField;
class PictureBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QAction;
class QMenu;
class QMenuBar;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RestraintCombo;
class QWidget;

namespace Mod_Vorlix {

// Object name of member `index` of a control array: "Name[index]". The window texts
// find the members of control arrays by these names.
QString Control_Name(const char *name, int index);

} // namespace Mod_Vorlix

namespace WindowBuild {

QGroupBox *Frame(QWidget *parent, const QString &name, const char *caption);
// A caption without a name of its own (quantity symbols, column headings).
QLabel *Caption(QWidget *parent, const char *text);
QLabel *NamedLabel(QWidget *parent, const QString &name, const char *text);
// A numeric input box; its initial text is written with the locale's separator. Every
// box made here is wide enough for the widest number the program writes.
NumericField *Field(QWidget *parent, const QString &name, const char *initial, int signMode);
// A box the program writes itself (read-only, no border, light grey).
NumericField *ComputedField(QWidget *parent, const QString &name, const char *initial,
                            int signMode);
// A box of a result the program writes (read-only, no border, light grey).
QLineEdit *ResultBox(QWidget *parent, const QString &name);
// A list the user chooses from but cannot type into.
QComboBox *PickList(QWidget *parent, const QString &name);
// A picture (white, sunken border) that grows with its window.
PictureBox *Picture(QWidget *parent, const QString &name, int minWidth, int minHeight);
QCheckBox *Check(QWidget *parent, const QString &name, const char *caption, bool ticked);
QRadioButton *Option(QWidget *parent, const QString &name, const char *caption);
QPushButton *Button(QWidget *parent, const QString &name, const char *caption);
RestraintCombo *RestraintList(QWidget *parent, const QString &name);
// A menu of a menu bar, and an entry of a menu, each with its object name (the window
// texts find them by it).
QMenu *NamedMenu(QMenuBar *bar, const char *name, const char *caption);
QAction *NamedAction(QMenu *menu, const char *name, const char *caption);
// Object name of member `index` of a control array.
QString Indexed(const char *name, int index);
// A control shown now and then keeps its room while hidden, so that its neighbours
// never move.
void KeepPlaceWhenHidden(QWidget *control);

} // namespace WindowBuild
