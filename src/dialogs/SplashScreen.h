// The splash screen shown while the main window loads, and the version line that it
// shares with the about box.
#pragma once

#include "app/Version.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace Mod_Vorlix {

// The program's small picture: an I-section on a steel-blue square, `size` pixels wide.
QPixmap App_Icon(int size);

} // namespace Mod_Vorlix

// Frameless window above all others; any character key closes it at once.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    // The shared instance, created (and loaded, not shown) on first use.
    static SplashScreen &instance();
    // Whether the shared instance exists (it is gone after a key press or Unload).
    static bool Loaded();
    // Creates the instance when needed, shows it above all windows and gives it the keyboard.
    static void Show_Splash();
    // Hides and destroys the instance; nothing happens when it is already gone.
    static void Unload();

    void Form_Load();
    void Form_KeyPress(int keyAscii);
    // The window's texts of the current language: the about box's disclaimer.
    void Apply_Texts();

    QWidget *Picture1 = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *LblDate = nullptr;
    QLabel *Lbl_Disclaimer = nullptr;
    QLabel *Lbl_Societe[4] = {};

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    SplashScreen();
    static QPointer<SplashScreen> s_instance;
};
