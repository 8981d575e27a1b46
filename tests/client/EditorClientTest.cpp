// What a spreadsheet makes of a block copied in the direct data editor: the clipboard
// text saved as it is and imported by LibreOffice Calc as tab-separated text (every
// column as text), then written out as CSV: the same cells, row by row, the empty one
// included.
#include "support/GridKeys.h"
#include "app/DirectDataPath.h"
#include "app/Globals.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "directdata/Frm_DirectData.h"
#include "platform/FlexGrid.h"
#include "platform/GridEditBox.h"
#include "support/UiFake.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;

TEST(EditorClient, CalcReadsACopiedBlockAsTheSameCells)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing (tools/deps.sh installs it)";
    const std::string sep = Decimal_Sep;
    Decimal_Sep = ",";
    ScriptedUi ui;
    Set_DirectData_New();
    Frm_DirectData *e = Frm_DirectData::Create();
    e->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    e->Tab_Data->setCurrentIndex(1);
    FlexGrid &g = *e->Grd_Elements;
    const QStringList cells = {"1", "2,5", "603,78", "-4", "5E+08", "", "7", "8", "9"};
    for (int i = 0; i < 9; ++i)
        g.SetTextMatrix(2 + i / 3, 1 + i % 3, cells[i]);
    g.SetCol(1);
    g.SetRow(2);
    TestSupport::ExtendSelection(g, 4, 3);
    QTest::keyClick(e->Txt_EditElements, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    ASSERT_EQ(copied, "1\t2,5\t603,78\r\n-4\t5E+08\t\r\n7\t8\t9\r\n");
    delete e;
    Decimal_Sep = sep;

    QTemporaryDir dir, outDir, profile;
    const QString in = dir.filePath("block.csv");
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(copied.toUtf8());
    }
    QProcess p;
    p.start(soffice, {"-env:UserInstallation=file://" + profile.path(), "--headless",
                      "--infilter=CSV:9,34,76,1,1/2/2/2/3/2", // TAB, UTF-8, three text columns
                      "--convert-to", "csv:Text - txt - csv (StarCalc):59,34,76,1", "--outdir", outDir.path(), in});
    ASSERT_TRUE(p.waitForFinished(240000));
    QFile out(outDir.filePath("block.csv"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // Text cells come back quoted.
    const QStringList lines = QString::fromUtf8(out.readAll()).remove('"').split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].trimmed().toStdString(), "1;2,5;603,78");
    EXPECT_EQ(lines[1].trimmed().toStdString(), "-4;5E+08;");
    EXPECT_EQ(lines[2].trimmed().toStdString(), "7;8;9");
}
