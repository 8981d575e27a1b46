// The main window's load at start-up, its resizes and its closing, and the built-in
// defaults: the load (texts, layout, the default data file or the built-in defaults,
// the splash screen closed and the disclaimer asked), the start-up hooks that lead to
// it, the closing question. One instance per window (Frm_Vorlix::Startup()); it
// reaches the controls through the window.
#pragma once

#include <QString>

#include <functional>
#include <utility>

class Frm_Vorlix;

class Window_Startup {
public:
    explicit Window_Startup(Frm_Vorlix &window) : w(window) {}
    Window_Startup(const Window_Startup &) = delete;
    Window_Startup &operator=(const Window_Startup &) = delete;

    // The window's load: texts, layout, the default data file or the built-in
    // defaults, shown and drawn at its final size, the splash screen closed and the
    // disclaimer asked. A message of the load (an unreadable default data file, a
    // section the plates cannot make) is shown after the splash screen has gone.
    // Returns false when the program is to end (disclaimer refused or the window
    // closed meanwhile).
    bool Form_Load();
    // The window's set-up at load: options, file-data entries hidden, shape pages, the
    // default data file when there is one (an unreadable one is left as it is: the
    // built-in defaults are used and a message is kept for Form_Load), caption, the
    // section of the plates, the no-restraint notice. The default data are checked as
    // an opened project's are (Form_Validation::Check_Applied): when a field fails, the
    // results stored with them are cleared and Form_Load shows the field and its
    // message once the window is up.
    void Initialisations();
    // The first drawings (Form_Validation::Draw_Applied): section, diagrams, loads,
    // mode (of default data that failed a check: the section and the mode alone).
    void First_Drawings();
    // A resize or a change of window state: the Full Screen mark follows the window
    // (ticked maximised, clear in the normal state) and the help pictures are hidden.
    // Nothing while the window loads. The pictures redraw themselves on their own
    // resize.
    void Form_Resize();
    // Closing the window, whatever asks it (the close box, File > Quit, the window
    // manager). Form_QueryUnload asks the closing question when one is set: false keeps
    // the window and the program. Form_Unload ends the program at once, whatever other
    // window is open.
    bool Form_QueryUnload();
    void Form_Unload();
    // The question asked before the window closes (unsaved changes); it returns false
    // to keep the window open. None by default.
    void Set_CloseQuestion(std::function<bool()> question) { m_closeQuestion = std::move(question); }
    // Lets start-up show the splash screen and load the shared main window.
    static void Install_StartupHooks();

    // One-time layout of the section-mode panels, run once at load after the window
    // texts: the catalogue panel shown, the other two hidden.
    void Arrange_Form();
    // The built-in options and beam when there is no default data file.
    void Init_Default();
    // File > Quit: the main window closes, which ends the program (a computation
    // running is stopped first).
    void Menu_File_Quit_Click();
    // The command buttons of the pages connected (Proceed, Stop, the refreshes, the
    // section's dimensions, the help pictures). Run once, by the window's constructor.
    void Wire_Commands();

private:
    // The splash screen taken down before a message, its disclaimer kept.
    void Splash_Out();

    Frm_Vorlix &w;
    QString m_disclaimer;
    // The message of an unreadable default data file, shown once the window is.
    QString m_loadMessage;
    std::function<bool()> m_closeQuestion;
};
