// A main window in its built-in default state, with message boxes scripted and every
// message slot named by its number ("M42"), so that a test sees which message a check
// left and how many boxes were shown.
#pragma once

#include "WindowFixture.h"

#include "engine/EngineState.h"
#include "support/UiFake.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <string>

class DefaultWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        for (int s = 0; s < Mod_Vorlix::Msg_Count; ++s)
            *Mod_Vorlix::Lang_Messages[s] = "M" + std::to_string(s);
        Mod_Vorlix::Msg_Error.clear();
        MainWindowTest::SetUp();
        w->Startup().Init_Default();
    }

    // The window on screen and active, so that focus moves as for a user.
    void ShowActive()
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // A fresh default window on screen, showing `page` (chosen as the program would,
    // without a page change of its own).
    void FreshWindow(int page)
    {
        w = std::make_unique<Frm_Vorlix>();
        w->Startup().Init_Default();
        Mod_Vorlix::Inhibit_Events = true;
        w->Tab_Vorlix->setCurrentIndex(page);
        Mod_Vorlix::Inhibit_Events = false;
        ShowActive();
    }

    // Whether the keyboard focus is on `control` (an editable list keeps it itself or in
    // its line edit).
    static bool HasFocus(const QWidget *control)
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }

    static QString SelectedText(QWidget *control)
    {
        // A list-only list has no selection of its own: its whole text stands for it.
        if (auto *list = qobject_cast<QComboBox *>(control))
            return list->lineEdit() ? list->lineEdit()->selectedText() : list->currentText();
        return qobject_cast<QLineEdit *>(control)->selectedText();
    }

    static QString Text(QWidget *control)
    {
        if (auto *list = qobject_cast<QComboBox *>(control))
            return list->currentText();
        return qobject_cast<QLineEdit *>(control)->text();
    }

    // The texts of the message boxes shown so far, joined by " | ".
    std::string Shown() const
    {
        QStringList texts;
        for (const MsgBoxRequest &m : ui.messages)
            texts << m.text;
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    ScriptedUi ui;
};
