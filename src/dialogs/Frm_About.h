// The about box: title, version line, description and credits, and a window with what
// the system reports about itself.
#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class Frm_About : public QDialog {
    Q_OBJECT
public:
    // Creates and loads a new about box (destroyed when it closes); nothing is shown.
    static Frm_About *Create(QWidget *parent = nullptr);
    // Creates, loads and shows a new about box modally; returns when it is closed.
    static void Show_About(QWidget *parent = nullptr);

    void Form_Load();
    // The window's texts of the current language: caption, description, credits,
    // disclaimer, acknowledgement and the system-information button.
    void Apply_Texts();
    void Cmd_OK_Click();
    void Cmd_SysInfo_Click();
    // Shows the read-only system-information window (raised when it is already open).
    void StartSysInfo();
    // The open system-information window, or null.
    QDialog *SysInfo_Window() const { return m_sysInfo; }

    // What Qt reports about the system, the screens and the program's own files, as text.
    static QString SysInfo_Report();

    QLabel *picIcon = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Lbl_Title = nullptr;
    QLabel *Lbl_Version = nullptr;
    QLabel *Lbl_Description = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Lbl_Auteur = nullptr;
    QLabel *Lbl_Soutien = nullptr;
    QLabel *Lbl_Disclaimer = nullptr;
    QFrame *Line1[2] = {};
    QPushButton *Cmd_OK = nullptr;
    QPushButton *Cmd_SysInfo = nullptr;

private:
    explicit Frm_About(QWidget *parent);
    QPointer<QDialog> m_sysInfo;
};
