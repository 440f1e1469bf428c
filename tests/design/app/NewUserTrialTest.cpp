// A first start of the program driven the way a user drives it: through the
// menu items, the toolbar and the window's close box, every question answered.
#include "DesignAppFixture.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <QFile>

using namespace designapp;

namespace {

class NewUserTrial : public DesignAppTest {
protected:
    void TearDown() override {
        basSVDesign::Startup() = {};
        m_window = mdiMain::instance();
        DesignAppTest::TearDown();
    }
};

TEST_F(NewUserTrial, StartSaveReopenAndCloseWithItsQuestions) {
    QFile::copy(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Logo.BMP"),
                m_programFolder + "/Logo.BMP");
    basSVDesign::SetTitleWaitLimit(50);
    m_prompts.answer(vb::vbNo); // no client details on the design sheets
    basSVDesign::Main();
    EXPECT_TRUE(m_closer.closed().contains(QStringLiteral("frmDisclaimer")));
    mdiMain* w = mdiMain::instance();
    ASSERT_NE(w, nullptr);
    m_window = w;

    // Design > Columns..., a height typed, File > Save Design: the save dialog.
    w->mnuDesign[2]->trigger();
    auto* column = dynamic_cast<frmColumnLike*>(w->ActiveDesignForm());
    ASSERT_NE(column, nullptr);
    column->column().height = 6.5f;
    column->core().Edited();
    EXPECT_EQ(w->windowTitle(), "Selvac Design Software v1.0.0 - Unsaved Design");
    const QString path = m_files + "/First.SVW";
    m_prompts.answer(path);
    w->tbrButton(3)->trigger();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(w->windowTitle(), "Selvac Design Software - " + path);

    // A change, then File > New: the loss question, answered Yes.
    column->column().height = 8;
    column->core().Edited();
    m_prompts.answer(vb::vbYes);
    w->mnuFile[0]->trigger();
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(SVDesign().ColmInp().Height, 0);

    // File > 1 (the recent file) opens it again; the column shows what was saved.
    w->mnuFile[14]->trigger();
    EXPECT_EQ(SVDesign().ColmInp().Height, 6.5f);
    w->mnuDesign[2]->trigger();
    column = dynamic_cast<frmColumnLike*>(w->ActiveDesignForm());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->column().height, 6.5f);
    EXPECT_FALSE(w->SaveFile()->Dirty());

    // A last change and the close box: saved on Yes, and the program ends.
    column->column().height = 7;
    column->core().Edited();
    m_prompts.clear();
    m_prompts.answer(vb::vbYes);
    QPointer<mdiMain> watched(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_EQ(m_prompts.messages()[0].title, "Exit Design");
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(testsupport::readAll(path).contains("\r\nHeight=7\r\n"));
}

} // namespace
