// What real programs make of the report: the file saved by Save As opened by
// LibreOffice Writer and turned into PDF, and the printed PDFs read by the poppler
// tools. Each test works in a folder of its own; the pages are kept as PNG files in
// the build's tests/client-output folder for a person to look at, never read back there.
#include "results/Frm_Edit.h"
#include "app/Globals.h"
#include "app/Progress.h"
#include "platform/ReportBox.h"
#include "platform/ReportWriter.h"
#include "platform/TextHelpers.h"
#include "core/Messages.h"
#include "support/LanguageWindows.h"
#include "support/ProgressViews.h"
#include "support/ReportBeam.h"
#include "support/SampleReport.h"
#include "support/TestSupport.h"
#include "support/UiFake.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kOut = QStringLiteral(VORLIX_CLIENT_OUTPUT_DIR);

// Runs a program to its end; its standard output.
QByteArray run(const QString &program, const QStringList &args, int timeoutMs = 240000)
{
    const QString exe = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(exe.isEmpty()) << program.toStdString() << " is missing (tools/deps.sh installs it)";
    if (exe.isEmpty())
        return {};
    QProcess p;
    p.start(exe, args);
    EXPECT_TRUE(p.waitForFinished(timeoutMs)) << program.toStdString() << " did not end";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Renders the pages of `pdf` as `name-N.png` in the test's own folder `work`, keeps each
// for a person to look at in the output folder (with no page left there of a longer
// earlier one), and returns the rendered pages' paths, in their order.
QStringList renderPages(const QString &pdf, const QString &resolution, const QString &work, const QString &name)
{
    const QDir own(work);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), resolution, pdf, own.filePath(name)});
    const QStringList pattern{name + QStringLiteral("-*.png")};
    QStringList pages;
    for (const QString &page : own.entryList(pattern, QDir::Files)) {
        pages << own.filePath(page);
        EXPECT_TRUE(TestSupport::Keep_Copy(pages.last(), kOut + QLatin1Char('/') + page)) << page.toStdString();
    }
    for (const QString &old : QDir(kOut).entryList(pattern, QDir::Files))
        if (!own.exists(old))
            QFile::remove(kOut + QLatin1Char('/') + old);
    std::sort(pages.begin(), pages.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return pages;
}

// Words of a PDF with their boxes (pdftotext -bbox).
struct Word {
    QString text;
    double x, y;
};
QList<Word> words(const QString &pdf)
{
    const QString html = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                    m.captured(2).toDouble()});
    }
    return out;
}

// The words on the line of `first` (same top within 2 points), left to right.
QList<Word> lineOf(const QList<Word> &all, const QString &first)
{
    for (const Word &w : all)
        if (w.text == first) {
            QList<Word> line;
            for (const Word &v : all)
                if (std::abs(v.y - w.y) < 2 && v.x >= w.x)
                    line.append(v);
            std::sort(line.begin(), line.end(), [](const Word &a, const Word &b) { return a.x < b.x; });
            return line;
        }
    return {};
}

// The words of each page of a PDF, with their boxes.
QList<QList<Word>> wordsByPage(const QString &pdf)
{
    const QString html = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<QList<Word>> pages;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<Word>());
            continue;
        }
        if (pages.isEmpty())
            pages.append(QList<Word>());
        pages.last().append({m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                             m.captured(2).toDouble()});
    }
    return pages;
}

// A line of text as compared here: ligatures undone, no blanks (a PDF reader places
// them as it sees the gaps).
QString lineKey(const QString &text)
{
    QString key = text.normalized(QString::NormalizationForm_KC);
    key.remove(QRegularExpression(QStringLiteral("\\s")));
    return key;
}

// The page number a printed page carries at its foot ("page 2 / 5" as lineKey makes it).
const QRegularExpression &footLine()
{
    static const QRegularExpression re(QStringLiteral("^page[0-9]+/[0-9]+$"));
    return re;
}

// The lines of text of each page of a PDF (lineKey), empty lines left out; with
// `feet`, the page number at the foot of each page goes there (empty when a page has
// none) and is left out of the page's lines.
QList<QStringList> pageLines(const QString &pdf, QStringList *feet = nullptr)
{
    QStringList pages =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // after the last page's break
    QList<QStringList> out;
    for (const QString &page : pages) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n')))
            if (!lineKey(line).isEmpty())
                lines << lineKey(line);
        const bool foot = !lines.isEmpty() && footLine().match(lines.last()).hasMatch();
        if (feet)
            *feet << (foot ? lines.last() : QString());
        if (foot)
            lines.removeLast();
        out << lines;
    }
    return out;
}

// The page (from 0) of each picture of a PDF, in their order.
QList<int> picturePages(const QString &pdf)
{
    QList<int> pages;
    const QStringList rows = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}))
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype r = 2; r < rows.size(); ++r) // two lines of column heads
        pages << rows[r].simplified().section(QLatin1Char(' '), 0, 0).toInt() - 1;
    return pages;
}

// The headings of `doc` (paragraphs that keep with the next, with text) that stand
// apart from what they introduce in the PDF made of it: a heading followed by a
// picture on another page than the picture, any other one as the last line of its
// page. Each as its text; `found` counts the headings found in the PDF.
QStringList headingsApart(const QTextDocument &doc, const QString &pdf, int *found = nullptr)
{
    const QList<QStringList> pages = pageLines(pdf);
    const QList<int> pictures = picturePages(pdf);
    QStringList apart;
    int page = 0, line = 0, picture = 0, headings = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = lineKey(b.text().remove(QChar::ObjectReplacementCharacter));
        const bool hasPicture = b.text().contains(QChar::ObjectReplacementCharacter);
        if (hasPicture)
            ++picture;
        if (text.isEmpty() || !ReportWriter::KeepsWithNext(b.blockFormat()))
            continue;
        // where the heading stands: the next line of that text from the last one found
        int p = page, l = line;
        for (; p < pages.size(); ++p, l = 0) {
            const qsizetype at = pages[p].indexOf(text, l);
            if (at >= 0) {
                l = int(at);
                break;
            }
        }
        if (p >= pages.size())
            continue; // a heading not found is not judged here
        ++headings;
        page = p;
        line = l + 1;
        // what it introduces: the next paragraph with text or a picture
        QTextBlock next = b.next();
        while (next.isValid() && next.text().simplified().isEmpty())
            next = next.next();
        const bool introducesPicture = next.isValid() && next.text().contains(QChar::ObjectReplacementCharacter);
        const bool isApart = introducesPicture ? pictures.value(picture, -1) != p : l + 1 >= pages[p].size();
        if (isApart)
            apart << text;
    }
    if (found)
        *found = headings;
    return apart;
}

// The paragraphs of the box that keep with the next one, as text (blanks made single).
QStringList keptParagraphs(const QTextDocument &doc)
{
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (ReportWriter::KeepsWithNext(b.blockFormat()) && !b.text().simplified().isEmpty())
            texts << b.text().simplified();
    return texts;
}

// Every "=" of a PDF's report lines at one x (within 1 pt), page by page; the number
// of them.
int expectEqualsAligned(const QList<QList<Word>> &pages, const char *what)
{
    int count = 0;
    double x = -1;
    for (qsizetype p = 0; p < pages.size(); ++p)
        for (const Word &w : pages[p])
            if (w.text == QStringLiteral("=")) {
                if (x < 0)
                    x = w.x;
                ++count;
                EXPECT_NEAR(w.x, x, 1.0) << what << ": \"=\" " << count << " on page " << p + 1;
            }
    return count;
}

void expectInOrder(const QString &text, const QStringList &parts)
{
    qsizetype at = 0;
    for (const QString &p : parts) {
        const qsizetype found = text.indexOf(p, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << p.toStdString();
        if (found >= 0)
            at = found + p.size();
    }
}

// Pixels near a colour on the page images.
int pixelsNear(const QImage &img, QRgb colour, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < tolerance && std::abs(qGreen(p) - qGreen(colour)) < tolerance
                && std::abs(qBlue(p) - qBlue(colour)) < tolerance)
                ++n;
        }
    return n;
}

} // namespace

TEST(ReportClient, WriterReadsTheSavedReport)
{
    QTemporaryDir dir;
    QTemporaryDir profile; // LibreOffice's own settings, apart from any other run
    Frm_Edit &f = Frm_Edit::instance();
    f.Begin_Report(600);
    SampleReport::Write(f.Writer());
    f.End_Report();

    ScriptedUi ui;
    const QString rtf = dir.filePath(QStringLiteral("report.RTF"));
    ui.fileAnswers.push_back(rtf);
    f.Menu_File_SaveAs->trigger();
    ASSERT_TRUE(QFile::exists(rtf));
    EXPECT_TRUE(TestSupport::Keep_Copy(rtf, kOut + QStringLiteral("/report.RTF")));

    run(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), rtf});
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));

    // every text, the Greek letters included, in its order
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    expectInOrder(text, SampleReport::Texts());

    // the tab stops: "=" 4140 twips (207 pt) right of the label, the value 810 twips
    // (40.5 pt) right of "=", the unit 900 twips (45 pt) right of the value
    const QList<Word> all = words(pdf);
    const QList<Word> span = lineOf(all, QStringLiteral("Span"));
    ASSERT_GE(span.size(), 5);
    EXPECT_EQ(span[1].text, QStringLiteral("L"));
    EXPECT_EQ(span[2].text, QStringLiteral("="));
    EXPECT_EQ(span[3].text, QStringLiteral("6.5"));
    EXPECT_NEAR(span[1].x - span[0].x, 180.0, 1.5);
    EXPECT_NEAR(span[2].x - span[0].x, 207.0, 1.5);
    EXPECT_NEAR(span[3].x - span[2].x, 40.5, 1.5);
    EXPECT_NEAR(span[4].x - span[3].x, 45.0, 1.5);
    const QList<Word> strain = lineOf(all, QStringLiteral("Strain"));
    ASSERT_GE(strain.size(), 4);
    EXPECT_NEAR(strain[2].x, span[2].x, 1.0); // the "=" signs line up

    // the pages as pictures: red and blue text, the picture's blue bar and red curve
    const QStringList pages = renderPages(pdf, QStringLiteral("100"), dir.path(), QStringLiteral("report-page"));
    ASSERT_FALSE(pages.isEmpty());
    const QImage page(pages.first());
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(pixelsNear(page, qRgb(0, 0, 0xC0)), 3000);  // the bar is 62 x 83 pixels here
    EXPECT_GT(pixelsNear(page, qRgb(0xC0, 0, 0)), 300);
}

TEST(ReportClient, PrintedPdfHoldsTheWholeReportOrTheSelection)
{
    QTemporaryDir dir;
    Frm_Edit &f = Frm_Edit::instance();
    f.Begin_Report(600);
    SampleReport::Write(f.Writer());
    f.End_Report();

    ScriptedUi ui;
    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    ui.printerAnswers.push_back({true, std::nullopt, all});
    f.Menu_File_Print->trigger();
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), all, QStringLiteral("-")}));
    expectInOrder(text, SampleReport::Texts());
    EXPECT_FALSE(renderPages(all, QStringLiteral("100"), dir.path(), QStringLiteral("printed-page")).isEmpty());

    // tab stops scale with the printer's resolution
    const QList<Word> span = lineOf(words(all), QStringLiteral("Span"));
    ASSERT_GE(span.size(), 4);
    EXPECT_NEAR(span[2].x - span[0].x, 207.0, 1.5);

    const int at = f.RichTextBox->toPlainText().indexOf(QStringLiteral("Poisson ratio"));
    QTextCursor c = f.RichTextBox->textCursor();
    c.setPosition(at);
    c.setPosition(at + 13, QTextCursor::KeepAnchor);
    f.RichTextBox->setTextCursor(c);
    const QString part = dir.filePath(QStringLiteral("part.pdf"));
    ui.printerAnswers.push_back({true, std::nullopt, part});
    f.Menu_File_Print->trigger();
    // the selected text, and the page number that the printout adds
    const QString printed = QString::fromUtf8(run(QStringLiteral("pdftotext"), {part, QStringLiteral("-")})).simplified();
    EXPECT_EQ(printed.toStdString(), "Poisson ratio page 1 / 1");
}

// The report of the main window in French, saved by Save As and read by the word
// processor: every Greek letter, the values of the results, the legend colours and the
// four pictures. Its pages are left for a person to look at (report-fr-page-*.png).
TEST(ReportClient, WriterReadsTheFrenchReportOfTheMainWindow)
{
    using namespace Mod_Vorlix;
    QTemporaryDir dir;
    QTemporaryDir profile;
    LanguageWindows::InLanguage french("FR");
    TestSupport::SepGuard comma(",");
    TestSupport::ValueGuard<QString> vrx(Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX")));
    ScriptedUi ui;
    std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
    const TestSupport::SavedProgressViews progress;
    Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ReportBeam::Fuller_Beam(*w);
    w->Tab_Vorlix->setCurrentIndex(2);
    w->Cmd_Proceed->click();
    const QString mucr = w->Txt_mucr->text(), Mcr = w->Txt_Mcr->text();
    ASSERT_TRUE(mucr.contains(QLatin1Char(','))) << mucr.toStdString();

    Frm_Edit &f = Frm_Edit::instance();
    const Window_Commands::Report_Source source = w->Commands().Report_Gather();
    f.Edit_Results(source.Data, source.Pictures);
    Set_ProgressLabels(ProgressTarget::Main, nullptr, nullptr, nullptr);
    const QString rtf = dir.filePath(QStringLiteral("rapport.RTF"));
    ui.fileAnswers.push_back(rtf);
    f.Menu_File_SaveAs->trigger();
    ASSERT_TRUE(QFile::exists(rtf));
    EXPECT_TRUE(TestSupport::Keep_Copy(rtf, kOut + QStringLiteral("/rapport.RTF")));

    run(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), rtf});
    const QString pdf = dir.filePath(QStringLiteral("rapport.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    expectInOrder(text, {QStringLiteral("Version 1.0"), QStringLiteral("Coefficient de Poisson"), QStringLiteral("\u03BD"),
                         QStringLiteral("Coefficient de monosym\u00E9trie"), QStringLiteral("\u03B2z"),
                         QStringLiteral("Maintien en torsion"), QStringLiteral("\u03B8"),
                         QStringLiteral("Maintien du gauchissement"), QStringLiteral("\u03B8"), QStringLiteral("\u2032"),
                         QStringLiteral("Maintien interm\u00E9diaire 2"), QStringLiteral("2,5"), QStringLiteral("daN.m/rd"),
                         QStringLiteral("(-M2/M1)"), QStringLiteral("\u03C8"), QStringLiteral("Tol\u00E9rance de convergence"),
                         QStringLiteral("\u03B5"), QStringLiteral("Facteur de charge critique"), QStringLiteral("\u03BC"), mucr,
                         QStringLiteral("Moment critique \u00E9lastique"), Mcr, QStringLiteral("\u2014"),
                         QStringLiteral("\u03B8"), QStringLiteral("v'"), QStringLiteral("\u2014"), QStringLiteral("\u03B8"),
                         QStringLiteral("\u2032"), QStringLiteral("___________________")});

    // The report lines keep their stops: "=" 4140 twips right of the label's start.
    const QList<Word> all = words(pdf);
    const QList<Word> E = lineOf(all, QStringLiteral("Module"));
    ASSERT_GE(E.size(), 5);
    const QList<Word> mu = lineOf(all, QStringLiteral("Facteur"));
    ASSERT_GE(mu.size(), 6);
    auto equals = [](const QList<Word> &line) {
        for (const Word &word : line)
            if (word.text == QStringLiteral("="))
                return word.x;
        return -1.0;
    };
    EXPECT_NEAR(equals(E), equals(mu), 1.0);
    // 0.46 of the box width and the label column's widening, at 0.75 pt a pixel
    EXPECT_NEAR(equals(E) - E[0].x, (0.46 * f.Writer().BoxWidth() + f.Writer().Label_Shift()) * 0.75, 1.5);

    // Four pictures: the sketch of the shape, the loads, the diagrams, the mode.
    const QStringList images = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2 + 4) << images.join(QLatin1Char('\n')).toStdString();

    // The pages as pictures: the legend lines and curves in their colours.
    int red = 0, blue = 0, pages = 0;
    for (const QString &path : renderPages(pdf, QStringLiteral("100"), dir.path(), QStringLiteral("report-fr-page"))) {
        const QImage page(path);
        ASSERT_FALSE(page.isNull());
        ++pages;
        red += pixelsNear(page, qRgb(0xC0, 0, 0));
        blue += pixelsNear(page, qRgb(0, 0, 0xFF));
    }
    EXPECT_GE(pages, 2);
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
}

// The report of the main window in English and in French, as LibreOffice reads the
// saved file and as it is printed: every "=" at one x (the label column holds the
// longest label of the language), and no page that ends with a heading (a heading
// keeps with what it introduces). The pages are left for a person to look at
// (report-UK-page-*.png, report-FR-page-*.png, printed-UK-page-*.png, ...).
TEST(ReportClient, BothLanguagesAlignTheirEqualsAndKeepHeadingsWithWhatFollows)
{
    using namespace Mod_Vorlix;
    for (const char *code : {"UK", "FR"}) {
        SCOPED_TRACE(code);
        QTemporaryDir dir;
        QTemporaryDir profile;
        LanguageWindows::InLanguage language(code);
        TestSupport::SepGuard comma(",");
        TestSupport::ValueGuard<QString> vrx(Path_FileVRX, dir.filePath(QStringLiteral("Vorlix.VRX")));
        ScriptedUi ui;
        std::unique_ptr<Frm_Vorlix> w = LanguageWindows::OpenMainWindow();
        const TestSupport::SavedProgressViews progress;
        Set_ProgressLabels(ProgressTarget::Main, w->Lbl_Comment, w->Lbl_Iteration, w->Lbl_CurrentValue);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        ReportBeam::Fuller_Beam(*w);
        w->Tab_Vorlix->setCurrentIndex(2);
        w->Cmd_Proceed->click();
        Frm_Edit &f = Frm_Edit::instance();
        const Window_Commands::Report_Source source = w->Commands().Report_Gather();
        f.Edit_Results(source.Data, source.Pictures);
        Set_ProgressLabels(ProgressTarget::Main, nullptr, nullptr, nullptr);
        const QStringList headings = keptParagraphs(*f.RichTextBox->document());
        ASSERT_GE(headings.size(), 20);

        const QString name = QStringLiteral("report-") + QLatin1String(code);
        const QString rtf = dir.filePath(name + QStringLiteral(".RTF"));
        ui.fileAnswers.push_back(rtf);
        f.Menu_File_SaveAs->trigger();
        ASSERT_TRUE(QFile::exists(rtf));
        EXPECT_TRUE(TestSupport::Keep_Copy(rtf, kOut + QLatin1Char('/') + name + QStringLiteral(".RTF")));
        run(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), rtf});
        const QString written = dir.filePath(name + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(written));

        const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
        ui.messages.clear();
        ui.printerAnswers.push_back({true, std::nullopt, printed});
        f.Menu_File_Print->trigger();
        ASSERT_TRUE(QFile::exists(printed));
        EXPECT_TRUE(ui.messages.isEmpty());

        for (const QString &pdf : {written, printed}) {
            const QString kept = kOut + QLatin1Char('/') + (pdf == printed ? QStringLiteral("printed-") + QLatin1String(code)
                                                                             : name) + QStringLiteral(".pdf");
            EXPECT_TRUE(TestSupport::Keep_Copy(pdf, kept));
            const std::string what = QFileInfo(pdf).fileName().toStdString();
            const QList<QList<Word>> pages = wordsByPage(pdf);
            EXPECT_GE(pages.size(), 3) << what;
            EXPECT_GE(expectEqualsAligned(pages, what.c_str()), 60) << what;
            EXPECT_EQ(picturePages(pdf).size(), 4) << what;
            // no unit pushed onto a line of its own
            QSet<QString> units;
            for (QTextBlock b = f.RichTextBox->document()->begin(); b.isValid(); b = b.next())
                if (b.text().contains(QStringLiteral("\t=\t")) && !lineKey(b.text().section(QLatin1Char('\t'), 5, 5)).isEmpty())
                    units.insert(lineKey(b.text().section(QLatin1Char('\t'), 5, 5)));
            EXPECT_GE(units.size(), 5) << what;
            for (const QStringList &page : pageLines(pdf))
                for (const QString &line : page)
                    EXPECT_FALSE(units.contains(line)) << what << ": a unit alone on its line: " << line.toStdString();
            int found = 0;
            EXPECT_EQ(headingsApart(*f.RichTextBox->document(), pdf, &found), QStringList()) << what;
            EXPECT_EQ(found, headings.size()) << what;
        }

        // Each printed page carries its number at its foot, in the report's language
        // ("page 2 / 5"); the file written for the word processor carries none.
        QStringList feet;
        const QList<QStringList> printedPages = pageLines(printed, &feet);
        ASSERT_GE(printedPages.size(), 3);
        for (qsizetype k = 0; k < feet.size(); ++k)
            EXPECT_EQ(feet[k], lineKey(QStr(Msg_PageNumber).arg(k + 1).arg(feet.size()))) << "page " << k + 1;
        QStringList writtenFeet;
        pageLines(written, &writtenFeet);
        EXPECT_EQ(writtenFeet.join(QString()), QString());

        EXPECT_FALSE(renderPages(written, QStringLiteral("80"), dir.path(), name + QStringLiteral("-page")).isEmpty());
        EXPECT_FALSE(renderPages(printed, QStringLiteral("80"), dir.path(),
                                 QStringLiteral("printed-") + QLatin1String(code) + QStringLiteral("-page"))
                         .isEmpty());
    }
}

// Headings at every height of the page, each before a picture: LibreOffice keeps each
// with its picture, which it does not do once the file is stripped of its keeping.
TEST(ReportClient, WriterKeepsEveryHeadingWithItsPicture)
{
    QTemporaryDir dir;
    QTemporaryDir profile;
    Frm_Edit &f = Frm_Edit::instance();
    f.Begin_Report(600);
    ReportWriter &w = f.Writer();
    QStringList headings;
    for (int k = 1; k <= 24; ++k) {
        for (int line = 0; line < k % 9 + 1; ++line)
            w.WriteLine(QStringLiteral("Line %1.%2").arg(k).arg(line), QStringLiteral("L"), QStringLiteral("1"),
                        QStringLiteral("m"));
        w.SetFont_Bold(true);
        headings << QStringLiteral("Heading %1").arg(k);
        w.Send_Text(headings.last());
        w.SetFont_Normal();
        w.KeepWithNext();
        w.NewParagraph();
        QImage picture(400, 140, QImage::Format_RGB32); // each its own, so that none is shared
        picture.fill(QColor(0, 0, 8 * k));
        w.Send_Image(picture);
        w.NewParagraph();
    }
    f.End_Report();
    const QTextDocument &doc = *f.RichTextBox->document();
    ScriptedUi ui;
    const QString rtf = dir.filePath(QStringLiteral("kept.RTF"));
    ui.fileAnswers.push_back(rtf);
    f.Menu_File_SaveAs->trigger();
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray loose = file.readAll();
    EXPECT_EQ(loose.count("\\keepn"), 24);
    loose.replace("\\keepn", "");
    QFile looseFile(dir.filePath(QStringLiteral("loose.RTF")));
    ASSERT_TRUE(looseFile.open(QIODevice::WriteOnly));
    looseFile.write(loose);
    looseFile.close();

    run(QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(), rtf,
         looseFile.fileName()});
    int found = 0;
    EXPECT_EQ(headingsApart(doc, dir.filePath(QStringLiteral("kept.pdf")), &found), QStringList());
    EXPECT_EQ(found, 24);
    // the fixture does split some where nothing keeps them
    EXPECT_NE(headingsApart(doc, dir.filePath(QStringLiteral("loose.pdf"))), QStringList());

    // and printed: each heading on the page of its picture
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    ui.printerAnswers.push_back({true, std::nullopt, printed});
    f.Menu_File_Print->trigger();
    EXPECT_TRUE(TestSupport::Keep_Copy(printed, kOut + QStringLiteral("/kept-printed.pdf")));
    EXPECT_EQ(headingsApart(doc, printed, &found), QStringList());
    EXPECT_EQ(found, 24);
    EXPECT_GE(pageLines(printed).size(), 4);
    EXPECT_EQ(picturePages(printed).size(), 24);
}
