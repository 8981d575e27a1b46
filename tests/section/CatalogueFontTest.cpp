// The catalogue's properties text is set in a fixed-pitch font whatever the system's
// monospace alias names. The catalogue tests run once more in a child process whose
// fontconfig maps "monospace" to a proportional family, as on a machine where the
// toolkit reports no fixed-pitch system font.
#include "section/Frm_Section.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Set in the child's environment: there the system's fixed font is proportional.
const char *const ProportionalMonospace = "VORLIX_PROPORTIONAL_MONOSPACE";

bool EqualAdvances(const QFont &font)
{
    const QFontMetricsF fm(font);
    const double i = fm.horizontalAdvance(QLatin1Char('i'));
    for (QChar c : QStringLiteral("MW.0 |"))
        if (fm.horizontalAdvance(c) != i)
            return false;
    return true;
}

// A fontconfig set-up with the system's font folders and monospace mapped to DejaVu
// Sans, its cache in `dir`.
QByteArray ProportionalConf(const QString &dir)
{
    QByteArray conf = "<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                      "<fontconfig>\n"
                      "  <dir>/usr/share/fonts</dir>\n"
                      "  <dir>/usr/local/share/fonts</dir>\n"
                      "  <cachedir>";
    conf += dir.toUtf8();
    conf += "/cache</cachedir>\n"
            "  <match target=\"pattern\">\n"
            "    <test name=\"family\"><string>monospace</string></test>\n"
            "    <edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>DejaVu Sans</string></edit>\n"
            "  </match>\n"
            "</fontconfig>\n";
    return conf;
}

} // namespace

// Here, and in the child where the system's fixed font is proportional.
TEST(CatalogueFont, TheChosenFontSetsEveryCharacterOnOneAdvance)
{
    const QFont font = Frm_Section::Fixed_PitchFont();
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_TRUE(EqualAdvances(font)) << QFontInfo(font).family().toStdString();
    if (qEnvironmentVariableIsSet(ProportionalMonospace)) {
        // The set-up took hold: the toolkit's own choice would not align the columns.
        const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        EXPECT_FALSE(QFontInfo(system).fixedPitch()) << QFontInfo(system).family().toStdString();
        EXPECT_FALSE(EqualAdvances(system));
    }
}

TEST(CatalogueFont, TheCatalogueTestsPassWhereMonospaceIsProportional)
{
    if (qEnvironmentVariableIsSet(ProportionalMonospace))
        GTEST_SKIP() << "run by the parent process only";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString confPath = dir.filePath(QStringLiteral("fonts.conf"));
    {
        QFile conf(confPath);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        ASSERT_EQ(conf.write(ProportionalConf(dir.path())), ProportionalConf(dir.path()).size());
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), confPath);
    env.remove(QStringLiteral("FONTCONFIG_PATH"));
    env.insert(QString::fromLatin1(ProportionalMonospace), QStringLiteral("1"));
    env.insert(QStringLiteral("VORLIX_TEST_OWN_FONTS"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CatalogueFont.TheChosenFontSetsEveryCharacterOnOneAdvance:"
                                "CatalogueDialogTest.EachListHasItsLabelBesideIt")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 2 tests."))) << output.toStdString();
}
