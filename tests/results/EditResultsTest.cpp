// The results report written into the report window from a window's texts given by
// hand: which blocks each choice writes, the header, the fonts, colours and stops
// that matter, the pictures, and texts from files kept as they are.
#include "results/Frm_Edit.h"
#include "core/Messages.h"
#include "platform/Colour.h"
#include "platform/ReportBox.h"
#include "platform/ReportWriter.h"
#include "platform/TextHelpers.h"
#include "support/ShippedLanguage.h"
#include "support/TestSupport.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <set>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

using namespace Mod_Vorlix;
using Mod_Report::Picture;

namespace {

// The default beam of the window, as English texts show it.
Mod_Report::Report_Data Sample()
{
    Mod_Report::Report_Data d;
    d.Language_Code = "UK";
    d.Major = 1;
    d.Minor = 0;
    d.Revision = 11;
    d.Now = {2024, 3, 4, 9, 5};
    const char *frames[] = {"", "Beam", "Steel", "Section", "Lateral Restraints", "Left End", "Right End"};
    for (int k = 1; k <= 6; ++k)
        d.Cdr_Trad[k] = frames[k];
    d.Cdr_Trad[10] = "Loading";
    d.Cdr_Trad[11] = "End Supports in the Plane of Bending";
    d.Cdr_Trad[12] = "End Moments";
    d.Cdr_Trad[18] = "Critical Moment";
    d.Lbl_Trad[3] = "Selected profile";
    d.Lbl_Trad[5] = "No intermediate lateral restraint";
    d.Lbl_Trad[11] = "along the whole beam length";
    d.Opt_Catalogue = "From Catalogue";
    d.Opt_Dimensions = "By Dimensions";
    d.Opt_Properties = "By Properties";
    d.Unit_L = "m";
    d.Unit_EG = "MPa";
    d.Unit_Izt = "cm4";
    d.Unit_Iw = "cm6";
    d.Unit_Dim = "cm";
    d.Unit_M = "kN.m";
    d.Unit_q = "kN/m";
    d.Unit_F = "kN";
    d.Txt_L = "10";
    d.Txt_NB = "100";
    d.Txt_E = "210000";
    d.Txt_Nu = "0.3";
    d.Txt_G = "80769";
    d.Lbl_SelectedProfile = "IPE 300";
    for (int k = 1; k <= 3; ++k) {
        d.Txt_Iz[k] = "603.78";
        d.Txt_It[k] = "19.868";
        d.Txt_Iw[k] = "126332";
        d.Txt_Betaz[k] = "0";
    }
    d.Txt_zS[1] = d.Txt_zS[2] = "0";
    d.Txt_h = "30";
    d.Txt_tw = "0.71";
    d.Txt_bf1 = "15";
    d.Txt_tf1 = "1.07";
    d.Txt_r1 = "1.5";
    d.Txt_bf2 = "12";
    d.Txt_tf2 = "0.9";
    d.Txt_r2 = "1.2";
    for (int k = 0; k < Mod_Form::Nb_Restraints; ++k)
        d.Lst[k] = {"Free", "daN/cm", false};
    d.Txt_zend1 = d.Txt_zend2 = "0";
    d.Txt_xfint1 = "0.3";
    d.Txt_zint_p1 = "0";
    d.Txt_xfint2 = "0.7";
    d.Txt_zint_p2 = "0";
    d.Txt_zint_c = "0";
    d.Chk_M = true;
    d.Txt_M1 = "-100";
    d.Txt_M2 = "100";
    d.Txt_Psi = "1";
    d.Colour_EffM = 0x0000C0;
    d.Colour_EffV = 0xFF0000;
    d.Colour_v = 0x008000;
    d.Colour_t = 0xC000C0;
    d.Colour_vp = 0x0000FF;
    d.Colour_tp = 0x808000;
    d.Txt_Mmax = "100";
    d.Lbl_xfMmax = "0.000";
    d.Lbl_Method = "Bisection on the determinant";
    d.Lbl_Tolerance = "0.0001";
    d.Lbl_Iteration = "17";
    d.Lbl_Comment = "Convergence reached";
    d.Txt_mucr = "0.48328";
    d.Txt_Mcr = "48.328";
    return d;
}

// A picture of one colour for each slot, so that each pasted image tells its source.
QImage PictureOf(Picture p)
{
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QImage image(40 + 10 * int(p), 20, QImage::Format_RGB32);
    image.fill(colours[int(p)]);
    return image;
}

struct EditResults : ::testing::Test {
    TestSupport::ShippedLanguage english{"UK"};
    Frm_Edit &f = Frm_Edit::instance();
    QList<Picture> asked;

    QTextDocument *Build(const Mod_Report::Report_Data &d)
    {
        asked.clear();
        f.Edit_Results(d, [this](Picture p) {
            asked << p;
            return PictureOf(p);
        });
        return f.RichTextBox->document();
    }
    QStringList Lines(const Mod_Report::Report_Data &d) { return Build(d)->toPlainText().split(QLatin1Char('\n')); }
    // The block whose text is `text`.
    QTextBlock Block(const QString &text) const
    {
        for (QTextBlock b = f.RichTextBox->document()->begin(); b.isValid(); b = b.next())
            if (b.text() == text)
                return b;
        return {};
    }
    // The images pasted, in their order.
    QList<QImage> Images() const { return TestSupport::Images(f.RichTextBox->document()); }
    // The format of the fragments of block `b`, with their texts.
    static QList<QPair<QString, QTextCharFormat>> Runs(const QTextBlock &b)
    {
        QList<QPair<QString, QTextCharFormat>> out;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out << qMakePair(it.fragment().text(), it.fragment().charFormat());
        return out;
    }
    // The format of character `index` of block `b`.
    static QTextCharFormat FormatAt(const QTextBlock &b, int index)
    {
        QTextCursor c(b);
        c.setPosition(b.position() + index + 1);
        return c.charFormat();
    }
    static QString From(const QStringList &lines, const QString &first, int count)
    {
        const qsizetype at = lines.indexOf(first);
        return at < 0 ? QStringLiteral("<missing>") : lines.mid(at, count).join(QLatin1Char('|'));
    }
};

} // namespace

TEST_F(EditResults, ThePicturesAndTheSectionBlockFollowTheSectionMode)
{
    const struct {
        int mode;
        QList<Picture> pictures;
    } cases[] = {
        {Mod_Form::Mode_Catalogue, {Picture::Loads, Picture::Forces, Picture::Eigenmode}},
        {Mod_Form::Mode_Dimensions, {Picture::Dim, Picture::Loads, Picture::Forces, Picture::Eigenmode}},
        {Mod_Form::Mode_Properties, {Picture::Loads, Picture::Forces, Picture::Eigenmode}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        Mod_Report::Report_Data d = Sample();
        d.Section_Mode = c.mode;
        const QStringList lines = Lines(d);
        EXPECT_EQ(asked, c.pictures);
        const QList<QImage> images = Images();
        ASSERT_EQ(images.size(), c.pictures.size());
        for (int k = 0; k < images.size(); ++k)
            EXPECT_EQ(images[k], PictureOf(c.pictures[k]));
        // zS only with the plates; after the typed properties no empty line
        EXPECT_EQ(lines.contains(QStringLiteral("\tPosition of the shear centre\tzS\t=\t0\tcm")),
                  c.mode == Mod_Form::Mode_Dimensions);
        const qsizetype betaz = lines.indexOf(QStringLiteral("\tMono-symmetry constant\t\u03B2z\t=\t0\tcm"));
        ASSERT_GE(betaz, 0);
        if (c.mode == Mod_Form::Mode_Properties) {
            EXPECT_EQ(lines[betaz + 1], QStringLiteral("\tLateral Restraints"));
        }
        if (c.mode == Mod_Form::Mode_Catalogue) {
            EXPECT_EQ(lines[betaz - 4], QStringLiteral("\tSelected profile\t\t=\tIPE 300\t"));
        }
    }
}

TEST_F(EditResults, EachShapePageWritesItsFlanges)
{
    const struct {
        int page;
        QStringList flanges;
    } cases[] = {
        {0, {"\tFlange width\tbf\t=\t15\tcm", "\tFlange thickness\ttf\t=\t1.07\tcm", "\tRoot radius\tr\t=\t1.5\tcm"}},
        {1,
         {"\tUpper flange width\tbf1\t=\t15\tcm", "\tUpper flange thickness\ttf1\t=\t1.07\tcm",
          "\tUpper root radius\tr1\t=\t1.5\tcm", "\tLower flange width\tbf2\t=\t12\tcm",
          "\tLower flange thickness\ttf2\t=\t0.9\tcm", "\tLower root radius\tr2\t=\t1.2\tcm"}},
        {2, {"\tFlange width\tbf\t=\t15\tcm", "\tFlange thickness\ttf\t=\t1.07\tcm", "\tRoot radius\tr\t=\t1.5\tcm"}},
        {3, {"\tFlange width\tbf\t=\t12\tcm", "\tFlange thickness\ttf\t=\t0.9\tcm", "\tRoot radius\tr\t=\t1.2\tcm"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        Mod_Report::Report_Data d = Sample();
        d.Section_Mode = Mod_Form::Mode_Dimensions;
        d.Dim_Page = c.page;
        const QStringList lines = Lines(d);
        const QStringList expected = QStringList{QStringLiteral("\tSection - By Dimensions"), QStringLiteral("\t\uFFFC"),
                                                 QStringLiteral("\tOverall depth\th\t=\t30\tcm"),
                                                 QStringLiteral("\tWeb thickness\ttw\t=\t0.71\tcm")}
                                     + c.flanges + QStringList{QString(), QStringLiteral("\tSecond moment of area about the weak axis\tIz\t=\t603.78\tcm4")};
        EXPECT_EQ(From(lines, expected[0], int(expected.size())), expected.join(QLatin1Char('|')));
    }
}

TEST_F(EditResults, TheRestraintBlocksFollowTheTickedBoxes)
{
    Mod_Report::Report_Data d = Sample();
    // No box ticked: the notice in bold, an empty line, then the loads.
    QStringList lines = Lines(d);
    EXPECT_EQ(From(lines, QStringLiteral("\tNo intermediate lateral restraint"), 3),
              QStringLiteral("\tNo intermediate lateral restraint||\tLoading"));
    const auto notice = Runs(Block(QStringLiteral("\tNo intermediate lateral restraint")));
    ASSERT_FALSE(notice.isEmpty());
    EXPECT_EQ(notice.last().first, QStringLiteral("No intermediate lateral restraint"));
    EXPECT_EQ(notice.last().second.fontWeight(), QFont::Bold);

    // Only the second point: only its block, with the unit of its spring alone.
    d.Chk_Punctual2 = true;
    d.Lst[Mod_Form::R_vi_p2] = {"1500", "kN/m", true};
    d.Lst[Mod_Form::R_ti_p2] = {"Fixed", "kN.m/rd", false};
    lines = Lines(d);
    EXPECT_FALSE(lines.contains(QStringLiteral("\tNo intermediate lateral restraint")));
    EXPECT_FALSE(lines.contains(QStringLiteral("\tIntermediate restraint 1")));
    EXPECT_EQ(From(lines, QStringLiteral("\tIntermediate restraint 2"), 7),
              QStringLiteral("\tIntermediate restraint 2|\tPosition x/L\txf\t=\t0.7\t"
                             "|\tHeight of the restraint above the shear centre\tz\t=\t0\tcm"
                             "|\tLateral restraint\tv\t=\t1500\tkN/m|\tTorsional restraint\t\u03B8\t=\tFixed\t||\tLoading"));
    EXPECT_EQ(Runs(Block(QStringLiteral("\tIntermediate restraint 2"))).last().second.fontWeight(), QFont::Bold);

    // The continuous restraint: its heading names where it acts.
    d.Chk_Continuous = true;
    lines = Lines(d);
    EXPECT_TRUE(lines.contains(QStringLiteral("\tContinuous lateral restraint - along the whole beam length")));
}

TEST_F(EditResults, HeaderDateTimeAndVersion)
{
    Mod_Report::Report_Data d = Sample();
    QStringList lines = Lines(d);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{QStringLiteral("\tZUVEK\t03-04-2024  09:05"), QStringLiteral("\tVorlix"),
                                            QStringLiteral("\tVersion 1.0.11"), QString(), QString()}));
    const QTextBlock top = Block(lines[0]);
    const auto header = Runs(top);
    ASSERT_GE(header.size(), 2);
    EXPECT_EQ(header[0].first, QStringLiteral("\tZUVEK"));
    EXPECT_EQ(header[0].second.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(header[0].second.fontPointSize(), 12);
    EXPECT_EQ(header.last().first, QStringLiteral("\t03-04-2024  09:05"));
    EXPECT_NE(header.last().second.fontWeight(), QFont::Bold);
    QList<qreal> stops;
    for (const QTextOption::Tab &t : top.blockFormat().tabPositions())
        stops << t.position;
    const double W = f.Writer().BoxWidth();
    EXPECT_EQ(stops, (QList<qreal>{0.03 * W, 0.65 * W}));
    const auto title = Runs(Block(QStringLiteral("\tVorlix")));
    EXPECT_DOUBLE_EQ(title[0].second.fontPointSize(), 16);
    EXPECT_EQ(title[0].second.fontWeight(), QFont::Bold);
    const auto version = Runs(Block(QStringLiteral("\tVersion 1.0.11")));
    ASSERT_EQ(version.size(), 1);
    EXPECT_DOUBLE_EQ(version[0].second.fontPointSize(), 8);
    EXPECT_EQ(version[0].second.fontWeight(), QFont::Bold);

    // Any other language: day, month, year with the locale's separators.
    d.Language_Code = "FR";
    d.Date_Sep = "/";
    EXPECT_EQ(Lines(d)[0], QStringLiteral("\tZUVEK\t04/03/2024  09:05"));
    d.Date_Sep = ".";
    d.Time_Sep = "h";
    d.Now = {2025, 12, 31, 23, 59};
    EXPECT_EQ(Lines(d)[0], QStringLiteral("\tZUVEK\t31.12.2025  23h59"));
}

TEST_F(EditResults, TheEndMomentRatioNamesTheLargerMoment)
{
    const struct {
        const char *M1, *M2, *label;
    } cases[] = {
        {"100", "-50", "\tEnd moment ratio (-M2/M1)\t\u03C8\t=\t0.5\t"},
        {"50", "100", "\tEnd moment ratio (-M1/M2)\t\u03C8\t=\t0.5\t"},
        {"-80", "80", "\tEnd moment ratio (-M1/M2)\t\u03C8\t=\t0.5\t"},
    };
    for (const auto &c : cases) {
        Mod_Report::Report_Data d = Sample();
        d.Txt_M1 = c.M1;
        d.Txt_M2 = c.M2;
        d.Txt_Psi = "0.5";
        EXPECT_TRUE(Lines(d).contains(QString::fromUtf8(c.label))) << c.M1 << " " << c.M2;
    }
    Mod_Report::Report_Data d = Sample();
    d.Chk_M = false;
    EXPECT_FALSE(Lines(d).contains(QStringLiteral("\tEnd Moments")));
}

TEST_F(EditResults, LegendsTakeTheCurvesColours)
{
    Build(Sample());
    // Each entry, its line and its name, in its curve's colour: 0xFF0000 is pure blue.
    auto colours = [](const QTextBlock &b, const QString &entry) {
        QList<QColor> out;
        const int at = int(b.text().indexOf(entry));
        for (int k = at; at >= 0 && k < at + entry.size(); ++k)
            out << FormatAt(b, k).foreground().color();
        return out;
    };
    const QTextBlock forces = Block(QStringLiteral("\t\u2014 M\t\u2014 V"));
    ASSERT_TRUE(forces.isValid());
    EXPECT_EQ(colours(forces, QStringLiteral("\u2014 V")), QList<QColor>(3, QColor(0, 0, 255)));
    EXPECT_EQ(colours(forces, QStringLiteral("\u2014 M")), QList<QColor>(3, QColor(192, 0, 0)));

    const QTextBlock mode = Block(QStringLiteral("\t\u2014 v\t\u2014 \u03B8\t\u2014 v'\t\u2014 \u03B8 \u2032"));
    ASSERT_TRUE(mode.isValid());
    EXPECT_EQ(colours(mode, QStringLiteral("\u2014 \u03B8\t")).mid(0, 3), QList<QColor>(3, ColourOf(0xC000C0)));
    EXPECT_EQ(colours(mode, QStringLiteral("\u2014 v'")), QList<QColor>(4, ColourOf(0x0000FF)));
    EXPECT_EQ(colours(mode, QStringLiteral("\u2014 \u03B8 \u2032")), QList<QColor>(5, ColourOf(0x808000)));
    // the text after the legends is black again
    EXPECT_EQ(FormatAt(mode.next(), 0).foreground().color(), QColor(Qt::black));
}

TEST_F(EditResults, TheReportEndsWithTheRuleAndIsReadOnly)
{
    const QStringList lines = Lines(Sample());
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("\t___________________"));
    const QTextBlock rule = f.RichTextBox->document()->lastBlock().previous();
    ASSERT_EQ(rule.blockFormat().tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(rule.blockFormat().tabPositions()[0].position, 0.35 * f.Writer().BoxWidth());
    EXPECT_EQ(f.Writer().BoxWidth(), f.Box_Width());
    // in the box's own font, black
    EXPECT_EQ(FormatAt(rule, 1).foreground().color(), QColor(Qt::black));
    EXPECT_NE(FormatAt(rule, 1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(f.RichTextBox->isReadOnly());
    // the results block is written whatever the results hold
    EXPECT_TRUE(lines.contains(QStringLiteral("\tCritical load factor\t\u03BC\t=\t0.48328\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tElastic critical moment\tMcr\t=\t48.328\tkN.m")));
}

TEST_F(EditResults, TextsFromFilesAreWrittenAsTheyAre)
{
    Mod_Report::Report_Data d = Sample();
    d.Lbl_SelectedProfile = "<b>x</b> {(}";
    d.Lbl_Comment = "<i>done</i> & {x}";
    d.Txt_L = "1{0}";
    const QStringList lines = Lines(d);
    EXPECT_TRUE(lines.contains(QStringLiteral("\tSelected profile\t\t=\t<b>x</b> {(}\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\t<i>done</i> & {x}")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\tTotal length\tL\t=\t1{0}\tm")));
}

TEST_F(EditResults, HeadingFormsAndSubHeadings)
{
    Build(Sample());
    // form 1: bold and underlined, the line after it in the normal font
    const QTextBlock beam = Block(QStringLiteral("\tBeam"));
    EXPECT_EQ(FormatAt(beam, 1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatAt(beam, 1).fontUnderline());
    EXPECT_NE(FormatAt(beam.next(), 1).fontWeight(), QFont::Bold);
    // form 2: bold and underlined; bold stays on through the empty line after it
    const QTextBlock restraints = Block(QStringLiteral("\tLateral Restraints"));
    EXPECT_EQ(FormatAt(restraints, 1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatAt(restraints, 1).fontUnderline());
    EXPECT_EQ(restraints.next().text(), QString());
    EXPECT_EQ(restraints.next().charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(restraints.next().charFormat().fontUnderline());
    // sub-heading: bold, not underlined, then the normal font
    const QTextBlock left = restraints.next().next();
    EXPECT_EQ(left.text(), QStringLiteral("\tLeft End"));
    EXPECT_EQ(FormatAt(left, 1).fontWeight(), QFont::Bold);
    EXPECT_FALSE(FormatAt(left, 1).fontUnderline());
    EXPECT_NE(FormatAt(left.next(), 1).fontWeight(), QFont::Bold);
    // the applied loads' title stays bold over its picture's line
    const QTextBlock loads = Block(QStringLiteral("\tApplied loads"));
    EXPECT_EQ(FormatAt(loads, 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(loads.next(), 0).fontWeight(), QFont::Bold);
    // a report line: five stops at their fractions of the box width, the last four
    // moved right together by the label column's widening
    QList<qreal> stops;
    for (const QTextOption::Tab &t : beam.next().blockFormat().tabPositions())
        stops << t.position;
    ASSERT_EQ(stops.size(), 5);
    const double W = f.Writer().BoxWidth(), shift = f.Writer().Label_Shift();
    const double expected[] = {0.1 * W, 0.5 * W + shift, 0.56 * W + shift, 0.65 * W + shift, 0.75 * W + shift};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(stops[k], expected[k], 1e-9);
}

// Headings and the titles of pictures and legends keep with what follows them; the
// report lines, the pictures and the empty lines between blocks do not.
TEST_F(EditResults, HeadingsKeepWithWhatTheyIntroduce)
{
    Mod_Report::Report_Data d = Sample();
    d.Section_Mode = Mod_Form::Mode_Dimensions;
    d.Chk_Punctual1 = true;
    Build(d);
    const QStringList keeping = {
        QStringLiteral("\tBeam"), QStringLiteral("\tSection - By Dimensions"), QStringLiteral("\tLateral Restraints"),
        QStringLiteral("\tLeft End"), QStringLiteral("\tIntermediate restraint 1"), QStringLiteral("\tLoading"),
        QStringLiteral("\tEnd Moments"), QStringLiteral("\tApplied loads"), QStringLiteral("\tBending moment and shear force"),
        QStringLiteral("\t\u2014 M\t\u2014 V"), QStringLiteral("\tCritical Moment"), QStringLiteral("\tResults"),
        QStringLiteral("\tBuckling mode"), QStringLiteral("\t\u2014 v\t\u2014 \u03B8\t\u2014 v'\t\u2014 \u03B8 \u2032")};
    for (const QString &text : keeping) {
        const QTextBlock b = Block(text);
        ASSERT_TRUE(b.isValid()) << text.toStdString();
        EXPECT_TRUE(ReportWriter::KeepsWithNext(b.blockFormat())) << text.toStdString();
        EXPECT_FALSE(b.blockFormat().hasProperty(QTextFormat::PageBreakPolicy)) << text.toStdString();
    }
    // a form-2 heading keeps its empty line with the sub-heading after it
    EXPECT_TRUE(ReportWriter::KeepsWithNext(Block(QStringLiteral("\tLateral Restraints")).next().blockFormat()));
    // the pictures of the loads, the diagrams and the mode follow their titles at once
    for (const char *title : {"\tApplied loads", "\t\u2014 M\t\u2014 V"})
        EXPECT_EQ(Block(QString::fromUtf8(title)).next().text(), QString(QChar::Tabulation) + QChar::ObjectReplacementCharacter);
    int keep = 0, lines = 0;
    for (QTextBlock b = f.RichTextBox->document()->begin(); b.isValid(); b = b.next()) {
        const bool isLine = b.text().contains(QStringLiteral("\t=\t"));
        lines += isLine;
        keep += ReportWriter::KeepsWithNext(b.blockFormat());
        if (isLine || b.text().contains(QChar::ObjectReplacementCharacter)) {
            EXPECT_FALSE(ReportWriter::KeepsWithNext(b.blockFormat())) << b.text().toStdString();
        }
    }
    EXPECT_GT(lines, 30);
    // three form-1 headings, three form-2 ones with their empty lines, eight sub-headings,
    // the restraint's title, the loads' title, two legends
    EXPECT_EQ(keep, 3 + 6 + 8 + 1 + 1 + 2);
}

// The label column is as wide as the widest label the report can write in the language
// in use, measured in the report's font: every symbol, "=", value and unit starts at
// one place, in English and in French, the longest labels included.
TEST_F(EditResults, LabelColumnHoldsTheWidestLabelOfTheLanguage)
{
    for (const char *code : {"UK", "FR"}) {
        TestSupport::ShippedLanguage language(code);
        Mod_Report::Report_Data d = Sample();
        d.Language_Code = code;
        Build(d);
        const double W = f.Writer().BoxWidth(), shift = f.Writer().Label_Shift();
        QFont font = f.RichTextBox->document()->defaultFont();
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const std::string &label : Mod_Report::Line_Labels(d))
            widest = std::max(widest, metrics.horizontalAdvance(ReportWriter::Unescape(QString::fromStdString(label))));
        EXPECT_GT(0.5 * W + shift, 0.1 * W + widest) << code;
        EXPECT_LE(shift, 0.2 * W) << code;
        QList<qreal> first;
        int lines = 0;
        for (QTextBlock b = f.RichTextBox->document()->begin(); b.isValid(); b = b.next()) {
            if (!b.text().contains(QStringLiteral("\t=\t")))
                continue;
            ++lines;
            const QList<QTextOption::Tab> tabs = b.blockFormat().tabPositions();
            QList<qreal> stops;
            for (const QTextOption::Tab &t : tabs)
                stops << t.position;
            if (first.isEmpty())
                first = stops;
            EXPECT_EQ(stops, first) << code << " " << b.text().toStdString();
            // the label ends before the symbol's stop
            const QString label = b.text().section(QLatin1Char('\t'), 1, 1);
            EXPECT_LT(0.1 * W + metrics.horizontalAdvance(label), stops.value(1)) << code << " " << label.toStdString();
        }
        EXPECT_GE(lines, 25) << code;
        if (QByteArray(code) == "FR") { // "Hauteur de la charge au-dessus du centre de cisaillement"
            EXPECT_GT(shift, 0.0);
        }
    }
}

// Every label the report can write, whatever is ticked: the language's labels, the
// window's label of the profile, both ratios.
TEST_F(EditResults, LineLabelsCoverEveryBlock)
{
    Mod_Report::Report_Data d = Sample();
    const std::vector<std::string> labels = Mod_Report::Line_Labels(d);
    for (const std::string &expected :
         {Msg_Rep_L, Msg_NbElements, Msg_Rep_Nu, Msg_Rep_Iz, std::string("Selected profile"), Msg_Rep_h, Msg_Rep_bf1,
          Msg_Rep_r2, Msg_Rep_bf, Msg_Rep_zS, Msg_Rep_Thetap, Msg_Rep_xf, Msg_Rep_zRestraint, Msg_Rep_M1,
          Mod_Report::Psi_Label("2", "1"), Mod_Report::Psi_Label("1", "2"), Msg_Rep_xf2, Msg_Rep_zLoad, Msg_Rep_Value,
          Msg_Rep_Mmax, Msg_Rep_Tolerance, Msg_Rep_Iterations, Msg_Rep_mucr, Msg_Rep_Mcr})
        EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected;
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
}

// The wait notice stands over the shown window while the report is written, and is
// gone when it is there.
TEST_F(EditResults, WaitNoticeShownWhileTheReportIsBuilt)
{
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QList<bool> shown;
    f.Edit_Results(Sample(), [this, &shown](Picture p) {
        shown << f.Pnl_WaitEdit->isVisible();
        return PictureOf(p);
    });
    EXPECT_EQ(shown, QList<bool>(3, true)); // catalogue mode: loads, forces, mode
    EXPECT_EQ(f.Pnl_WaitEdit->text(), QStr(Msg_WaitEdit));
    EXPECT_TRUE(f.Pnl_WaitEdit->isHidden());
    const QRect notice = f.Pnl_WaitEdit->geometry(), area = f.centralWidget()->rect();
    EXPECT_NEAR(notice.center().x(), area.center().x(), 2);
    f.hide();
}
