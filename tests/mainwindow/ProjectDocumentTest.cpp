// The project document on its own, over a scripted host and no window: Save As writes
// the host's description and names the file, Open reads a file into the host and
// redraws, the unmodified state follows the host's state, a check that fails or a file
// that cannot be read touches nothing, and in the file-data workflow the editor answers.
#include "mainwindow/document/ProjectDocument.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "support/TestSupport.h"
#include "support/UiFake.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mod_Vorlix;
using namespace Mod_Project;

QString Golden() { return TestSupport::dataDir() + QStringLiteral("/project-golden/Golden.DAT"); }

Project_Limits Limits() { return {7, 6, 5, {100, 120, 150, 200}}; }

// What the document asks of its window, recorded and answered from plain values.
struct Host_Log {
    bool check = true;
    bool editorAnswer = true;
    Project_Data description;
    Project_State state;
    std::vector<std::pair<Project_Data, QString>> applied;
    std::vector<Project_Data> restored;
    QStringList names;
    int checks = 0, redraws = 0, readFailures = 0, editorAsks = 0;
};

class Fake_Host final : public Document_Host {
public:
    explicit Fake_Host(Host_Log &log) : m(log) {}
    bool Document_Check() override
    {
        ++m.checks;
        return m.check;
    }
    Project_Data Document_Description() override { return m.description; }
    Project_Limits Document_Limits() const override { return Limits(); }
    void Document_Apply(const Project_Data &data, const QString &path) override { m.applied.push_back({data, path}); }
    void Document_ReadFailed() override { ++m.readFailures; }
    void Document_Redraw() override { ++m.redraws; }
    void Document_Opened() override { ++m.redraws; }
    void Document_Restore(const Project_Data &data) override { m.restored.push_back(data); }
    void Document_ShowName(const QString &name) override { m.names << name; }
    Project_State Document_State() override { return m.state; }
    bool Document_AskEditor() override
    {
        ++m.editorAsks;
        return m.editorAnswer;
    }

private:
    Host_Log &m;
};

class ProjectDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Mode_FileData = false;
        Path_DataDir = dir.path();
        Msg_ProjectChanged = "Changes to %1 not saved.";
        Msg_ReadError = "Cannot read";
        QFile golden(Golden());
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        std::string why;
        ASSERT_TRUE(Parse_Project(golden.readAll().toStdString(), Limits(), log.description, why)) << why;
        doc.Take_ProjectSnapshot();
    }

    QTemporaryDir dir;
    ScriptedUi ui;
    Host_Log log;
    Project_Document doc{std::make_unique<Fake_Host>(log), nullptr};
};

TEST_F(ProjectDocumentTest, SavesAndOpensThroughItsHostAlone)
{
    const QString path = dir.filePath(QStringLiteral("beam.DAT"));
    ui.fileAnswers.push_back(path);
    ASSERT_TRUE(doc.Menu_File_SaveAs_Click());
    EXPECT_EQ(log.checks, 1);
    EXPECT_EQ(TestSupport::FileBytes(path), TestSupport::FileBytes(Golden())); // the host's description, byte for byte
    EXPECT_EQ(doc.Project_Path(), path);
    EXPECT_EQ(log.names, QStringList{path});
    EXPECT_FALSE(doc.Project_Modified());

    // A change of the host's data is a change of the project; Save writes to its file
    // without asking for a name and takes the state as saved.
    log.state.Duration = 2;
    EXPECT_TRUE(doc.Project_Modified());
    ASSERT_TRUE(doc.Menu_File_Save_Click());
    EXPECT_EQ(ui.fileDialogs.size(), 1);
    EXPECT_FALSE(doc.Project_Modified());

    // Open after a change: the question names the project's file; Discard goes on,
    // the file read is put on the host, every picture redrawn, the file named.
    log.state.Form.L = 123.0;
    ui.msgAnswers.push_back(MsgResult::No);
    ui.fileAnswers.push_back(Golden());
    doc.Menu_File_Open_Click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Changes to ") + path));
    ASSERT_EQ(log.applied.size(), 1u);
    EXPECT_EQ(log.applied[0].first.Text, log.description.Text);
    EXPECT_EQ(log.applied[0].second, Golden());
    EXPECT_EQ(log.redraws, 1);
    EXPECT_EQ(doc.Project_Path(), Golden());
    EXPECT_EQ(doc.Last_ProjectFile, Golden());
    EXPECT_FALSE(doc.Project_Modified());

    // Changes discarded: the description of the unmodified state put back, once; with
    // no change, nothing is put back.
    const Project_Data opened = log.description;
    log.description.Text[58] = "99"; // the span line
    log.state.Form.L = 99.0;
    doc.Discard_Changes();
    ASSERT_EQ(log.restored.size(), 1u);
    EXPECT_EQ(log.restored[0].Text, opened.Text);
    log.state.Form.L = 123.0;
    doc.Discard_Changes();
    EXPECT_EQ(log.restored.size(), 1u);
}

TEST_F(ProjectDocumentTest, RefusedCheckOrUnreadableFileTouchesNothing)
{
    // A check that fails: no name asked, nothing written.
    log.check = false;
    EXPECT_FALSE(doc.Menu_File_Save_Click());
    doc.Menu_File_SaveAsDefault_Click();
    EXPECT_TRUE(ui.fileDialogs.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());

    // A file that is no project file: said once, nothing applied or renamed.
    const QString broken = dir.filePath(QStringLiteral("broken.DAT"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a project\r\n");
    f.close();
    ui.fileAnswers.push_back(broken);
    doc.Menu_File_Open_Click();
    EXPECT_TRUE(log.applied.empty());
    EXPECT_EQ(log.readFailures, 1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Cannot read ") + broken);
    EXPECT_TRUE(doc.Project_Path().isEmpty());
    EXPECT_TRUE(log.names.isEmpty());
    EXPECT_EQ(log.redraws, 0);

    // Cancel on the question: no file dialog at all.
    log.state.Eigen = true;
    ui.msgAnswers.push_back(MsgResult::Cancel);
    doc.Menu_File_Open_Click();
    EXPECT_EQ(ui.fileDialogs.size(), 1);
}

TEST_F(ProjectDocumentTest, FileDataWorkflowLeavesTheQuestionToTheEditor)
{
    Mode_FileData = true;
    log.state.Tolerance = 3; // the form's changes are not asked about in this workflow
    for (bool answer : {true, false}) {
        log.editorAnswer = answer;
        EXPECT_EQ(doc.Ask_SaveChanges(), answer);
    }
    EXPECT_EQ(log.editorAsks, 2);
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
