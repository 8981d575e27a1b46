// A tab page not in front laid out at once: its controls take the sizes that showing
// it gives them, and get their resize events now.
#include "platform/WidgetLayout.h"
#include "support/TestSupport.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A widget that counts its resize events.
class Probe : public QWidget {
public:
    int resizes = 0;
    QSize last;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        ++resizes;
        last = event->size();
        QWidget::resizeEvent(event);
    }
};

// A page as the main window builds its pages: a scrolling area holding a frame with a
// layout, which holds the probe.
QWidget *Page(Probe *&probe)
{
    auto *content = new QWidget;
    auto *outer = new QVBoxLayout(content);
    auto *frame = new QGroupBox(QStringLiteral("frame"), content);
    auto *inner = new QVBoxLayout(frame);
    probe = new Probe;
    probe->setMinimumSize(50, 40);
    inner->addWidget(probe);
    outer->addWidget(frame);
    auto *area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    return area;
}

} // namespace

TEST(WidgetLayout, APageNotInFrontIsLaidOutAsItWillShow)
{
    QTabWidget tabs;
    Probe *front = nullptr, *back = nullptr;
    tabs.addTab(Page(front), QStringLiteral("front"));
    tabs.addTab(Page(back), QStringLiteral("back"));
    tabs.resize(400, 300);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    tabs.resize(600, 500);
    TestSupport::FlushEvents();
    const QSize shown = front->size();
    ASSERT_NE(back->size(), shown); // Qt lays out only the page in front
    const int before = back->resizes;

    Mod_Vorlix::Lay_OutHidden(tabs.widget(1), tabs.currentWidget()->geometry());
    EXPECT_EQ(back->size(), shown);
    EXPECT_EQ(back->resizes, before + 1);
    EXPECT_EQ(back->last, shown);
    EXPECT_FALSE(back->isVisible());

    // Showing the page sends no further resize, and gives it the same size.
    tabs.setCurrentIndex(1);
    TestSupport::FlushEvents();
    EXPECT_EQ(back->size(), shown);
    EXPECT_EQ(back->resizes, before + 1);

    // The page in front is left to Qt.
    const QSize frontSize = back->size();
    Mod_Vorlix::Lay_OutHidden(tabs.widget(1), QRect(0, 0, 100, 100));
    EXPECT_EQ(back->size(), frontSize);
}
