/*
 * Runs the Word reports against scripted prompts, which record each message instead of showing it,
 * and checks what is said and what is left unsaid.
 */
#include "detailing/reports/clsWordReports.h"
#include "framework/clsHaldor.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

#include <gtest/gtest.h>

TEST(DetailingWordReports, EachReportOnlySaysItIsToBeWrittenAndOnlyExactNamesRunOne) {
    ScriptedPrompts prompts;
    // The title belongs to the shared application object, so it is kept here and put back at the
    // end for later tests.
    const QString title = Haldor().ApplicationTitle();
    Haldor().setApplicationTitle(QStringLiteral("Orlesk Detailing"));
    clsWordReports reports;
    QVariant cancel;
    const QStringList names{QStringLiteral("repSummary"), QStringLiteral("repCosting"),
                            QStringLiteral("repDetailing_TV"), QStringLiteral("repDetailing_EB"),
                            QStringLiteral("repDetailing_SV")};
    for (const QString& name : names) {
        // Cleared on each pass so that the single message counted belongs to this report alone.
        prompts.clear();
        reports.ExecuteReport(name, cancel);
        ASSERT_EQ(prompts.messages().size(), 1) << name.toStdString();
        EXPECT_EQ(prompts.messages().first().text, QStringLiteral("TODO: ") + name);
        EXPECT_EQ(prompts.messages().first().title, QStringLiteral("Orlesk Detailing"));
        EXPECT_EQ(prompts.messages().first().buttons, vb::vbOKOnly);
    }
    prompts.clear();
    // Wrong case, an empty name and a known name with a letter added must all be passed over,
    // which rules out matching by prefix or without regard to case.
    for (const QString& other : {QStringLiteral("repsummary"), QStringLiteral("REPCOSTING"), QString(),
                                 QStringLiteral("repDetailing_SVX"), QStringLiteral("repfrmColmInp")})
        reports.ExecuteReport(other, cancel);
    EXPECT_TRUE(prompts.records().isEmpty());

    EXPECT_EQ(reports.GetTemplateName(QString(), cancel), QString());
    EXPECT_EQ(reports.GetTemplateName(QStringLiteral("repSummary"), cancel), QStringLiteral("repSummary"));
    EXPECT_FALSE(cancel.isValid()); // left alone

    for (const QString& name : names) {
        // Starts false, so finding it true shows that GetTemplateData set it.
        bool flag = false;
        EXPECT_TRUE(reports.GetTemplateData(name, flag).isEmpty());
        EXPECT_TRUE(flag) << name.toStdString();
    }
    EXPECT_TRUE(prompts.records().isEmpty()); // the missing template is not reported here
    Haldor().setApplicationTitle(title);
}
