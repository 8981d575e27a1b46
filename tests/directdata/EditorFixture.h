// The direct data editor opened on a new file for a test, with scripted message
// boxes and dialogs, "." as decimal separator and the shared state it touches put back.
#pragma once

#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "directdata/Frm_DirectData.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "platform/NumericField.h"
#include "platform/TextHelpers.h"
#include "support/ShippedLanguage.h"
#include "support/UiFake.h"
#include "support/ValueGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

// Texts shown readably in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class EditorTest : public ::testing::Test {
protected:
    // The shipped English texts (the editor's own messages and its read error among
    // them), with a few slots named here; all put back afterwards.
    TestSupport::ShippedLanguage english{"UK"};

    EditorTest()
    {
        Mod_Vorlix::Msg_NewFile = "New file";
        Mod_Vorlix::Msg_Untitled = "Untitled";
        Mod_Vorlix::Msg_TooManyPointLoads = "Too many point loads";
        Mod_Vorlix::Msg_TooManyDistLoads = "Too many distributed loads";
        Mod_Vorlix::Msg_NbElementsRange = "Elements out of range";
        Mod_Vorlix::Set_DirectData_New();
    }

    void TearDown() override
    {
        Dispose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The editor gone without its closing rules (tests that are not about closing).
    void Dispose()
    {
        delete editor.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the editor on a new file of `nb` elements, shown unless asked not to.
    Frm_DirectData &Open(int nb = 50, bool show = true)
    {
        Mod_Vorlix::NbElements_New = nb;
        editor = Frm_DirectData::Create(&client);
        if (show) {
            editor->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.data()));
        }
        return *editor;
    }

    static void Mouse(FlexGrid &g, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(pos), g.viewport()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &e);
    }

    static void Click(FlexGrid &g, int row, int col)
    {
        const QPoint p = g.CellRect(row, col).center();
        Mouse(g, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mouse(g, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    // Selects the block from (r0, c0) to (r1, c1) with the mouse.
    static void Drag(FlexGrid &g, int r0, int c0, int r1, int c1)
    {
        Mouse(g, QEvent::MouseButtonPress, g.CellRect(r0, c0).center(), Qt::LeftButton, Qt::LeftButton);
        Mouse(g, QEvent::MouseMove, g.CellRect(r1, c1).center(), Qt::NoButton, Qt::LeftButton);
        Mouse(g, QEvent::MouseButtonRelease, g.CellRect(r1, c1).center(), Qt::LeftButton, Qt::NoButton);
    }

    // Replaces a general box's text as the user would: select all, type.
    static void Type(QLineEdit *box, const QString &keys)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
    }

    // Everything the window shows of its data: the general boxes, the grids' sizes,
    // whether the load grids are shown, and every cell.
    static QStringList Snapshot(const Frm_DirectData &e)
    {
        QStringList s;
        for (const QLineEdit *box : {static_cast<const QLineEdit *>(e.Txt_NB), static_cast<const QLineEdit *>(e.Txt_E),
                                     static_cast<const QLineEdit *>(e.Txt_G), static_cast<const QLineEdit *>(e.Txt_NF),
                                     static_cast<const QLineEdit *>(e.Txt_NQ)})
            s << box->text();
        for (int g = 0; g < Frm_DirectData::G_Count; ++g) {
            const FlexGrid &grid = *e.Grid(g);
            s << QStringLiteral("grid %1: %2 x %3 %4").arg(g).arg(grid.Rows()).arg(grid.Cols()).arg(grid.isHidden());
            for (int r = 0; r < grid.Rows(); ++r)
                for (int c = 0; c < grid.Cols(); ++c)
                    s << grid.TextMatrix(r, c);
        }
        s << QString::number(e.Beam_Length) << QString::number(e.Update_GrdF) << QString::number(e.Update_GrdQ);
        return s;
    }

    static QStringList Column(const FlexGrid &g, int col)
    {
        QStringList texts;
        for (int r = 2; r < g.Rows(); ++r)
            texts << g.TextMatrix(r, col);
        return texts;
    }

    TestSupport::SepGuard dot{"."};
    TestSupport::ValueGuard<int> nbNew{Mod_Vorlix::NbElements_New, 50};
    TestSupport::ValueGuard<QString> path{Mod_Vorlix::Path_DirectData, QString()};
    TestSupport::ValueGuard<Mod_Vorlix::DirectDataState> pathState{Mod_Vorlix::DirectData_State,
                                                                   Mod_Vorlix::DirectDataState::None};
    TestSupport::ValueGuard<QString> dataDir{Mod_Vorlix::Path_DataDir, QString()};
    TestSupport::ValueGuard<QString> name{Mod_Vorlix::CurrentFileName, QString()};
    TestSupport::ValueGuard<std::string> newFile{Mod_Vorlix::Msg_NewFile, std::string()};
    TestSupport::ValueGuard<std::string> untitled{Mod_Vorlix::Msg_Untitled, std::string()};
    TestSupport::ValueGuard<std::string> tooManyF{Mod_Vorlix::Msg_TooManyPointLoads, std::string()};
    TestSupport::ValueGuard<std::string> tooManyQ{Mod_Vorlix::Msg_TooManyDistLoads, std::string()};
    TestSupport::ValueGuard<std::string> nbRange{Mod_Vorlix::Msg_NbElementsRange, std::string()};
    // The main window's side, recorded.
    struct Client : DirectData_Client {
        QStringList calls;
        void DirectData_InitProcessInfo() override { calls << "InitProcessInfo"; }
        void DirectData_InitEffortsInfo() override { calls << "InitEffortsInfo"; }
        void DirectData_ShowFileName(const QString &name) override { calls << "caption " + name; }
    } client;
    ScriptedUi ui;
    QPointer<Frm_DirectData> editor;
};
