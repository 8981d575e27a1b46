// The results report written into the report window: the sequence of the report's
// content run on the window's writer, the pictures pasted as their images stand.
#include "results/Frm_Edit.h"

#include "core/Messages.h"
#include "platform/ReportBox.h"
#include "platform/TextHelpers.h"

#include <QLabel>
#include <QStringList>

namespace {

// The sequence's writer calls on the report window's writer.
class BoxWriter final : public Mod_Report::Writer {
public:
    BoxWriter(ReportWriter &w, const Frm_Edit::Report_Pictures &pictures) : w(w), pictures(pictures) {}

    void NewParagraph() override { w.NewParagraph(); }
    void SetFont_Normal() override { w.SetFont_Normal(); }
    void Send_Image(Mod_Report::Picture picture) override
    {
        if (pictures)
            w.Send_Image(pictures(picture));
    }
    void Send_Text(const std::string &text) override { w.Send_Text(Mod_Vorlix::QStr(text)); }
    void SetAlignment(int value) override { w.SetAlignment(value); }
    void SetFont_Bold(bool value) override { w.SetFont_Bold(value); }
    void SetFont_Color(std::uint32_t bgr) override { w.SetFont_Color(bgr); }
    void SetFont_Name(const std::string &name) override { w.SetFont_Name(Mod_Vorlix::QStr(name)); }
    void SetFont_Size(double points) override { w.SetFont_Size(points); }
    void SetFont_Underline(bool value) override { w.SetFont_Underline(value); }
    void Tabulate(double position) override { w.Tabulate(position); }
    void WriteLine(const std::string &label, const std::string &symbol, const std::string &value,
                   const std::string &unit) override
    {
        using Mod_Vorlix::QStr;
        w.WriteLine(QStr(label), QStr(symbol), QStr(value), QStr(unit));
    }
    void KeepWithNext() override { w.KeepWithNext(); }
    void Label_Column(const std::vector<std::string> &labels) override
    {
        QStringList texts;
        for (const std::string &label : labels)
            texts << Mod_Vorlix::QStr(label);
        w.Label_Column(texts);
    }

private:
    ReportWriter &w;
    const Frm_Edit::Report_Pictures &pictures;
};

} // namespace

void Frm_Edit::Edit_Results(const Mod_Report::Report_Data &data, const Report_Pictures &pictures)
{
    // The wait notice stands over the box while the report is written, painted before
    // the build starts (the build itself gives the event loop no turn); it goes as
    // soon as the report is there.
    if (isVisible()) {
        Pnl_WaitEdit->setText(Mod_Vorlix::QStr(Mod_Vorlix::Msg_WaitEdit));
        Pnl_WaitEdit->show();
        Place_WaitPanel();
        Pnl_WaitEdit->repaint();
    }
    RichTextBox->setFocus(Qt::OtherFocusReason);
    Begin_Report();
    BoxWriter writer(*m_writer, pictures);
    Mod_Report::Build(data, writer);
    // The printed pages are numbered in the language the report was written in.
    m_pageLabel = Page_Label();
    End_Report();
    Pnl_WaitEdit->hide();
}
