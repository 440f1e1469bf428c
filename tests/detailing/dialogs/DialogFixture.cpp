#include "DialogFixture.h"

#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVSection.h"
#include "TestSupport.h"

namespace dialogtest {

clsSVSection& addBar(const QString& mark, const QStringList& rows) {
    clsSelvacs::NewBar v;
    v.mark = mark;
    clsSVSection& bar = bars().Add(std::move(v));
    bar.PhaseQtys().Clear();
    qint16 total = 0;
    for (const QString& r : rows) {
        const qint16 qty = qint16(r.section(':', 1).toInt());
        bar.PhaseQtys().Add(clsPhaseQtys::NewRow{.PhaseRef = r.section(':', 0, 0), .Qty = qty});
        total = qint16(total + qty);
    }
    bar.setQty(total);
    return bar;
}

void DialogTest::SetUp() {
    prompts = std::make_unique<ScriptedPrompts>();
    Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    const QString folder = testsupport::freshFolder(QStringLiteral("dialogs"));
    SetDetailing(std::make_unique<clsDetailing>(folder + QStringLiteral("/Detailing.INI")));
    basDetailing::RegisterFamilyModels();
    SetNewProject();
}

void DialogTest::TearDown() {
    Clock::clearFixed();
    prompts.reset();
}

} // namespace dialogtest
