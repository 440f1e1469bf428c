#include "wind/engine/SiteFieldsPanel.h"

#include "platform/controls/RQKeys.h"
#include "platform/controls/RQTextBox.h"
#include "wind/engine/WindDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QTimer>

SiteFieldsPanel::SiteFieldsPanel(WindSite& site, Refuse refuse, RQHelpLine* helpLine, QWidget* parent)
    : QWidget(parent), m_site(site), m_refuse(std::move(refuse)) {
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    const auto field = [&](RQTextBox*& box, const char* name, const QString& label, const QString& help) {
        box = new RQTextBox(this);
        box->setObjectName(QLatin1String(name));
        box->setHelpLine(helpLine);
        box->setHelpText(help);
        auto* caption = new QLabel(label, this);
        caption->setBuddy(box);
        form->addRow(caption, box);
        connect(box, &QLineEdit::editingFinished, this, [this, box] { commit(box); });
    };
    field(txtSiteID, "txtSiteID", QStringLiteral("Site &reference:"),
          QStringLiteral("The site's grid reference, or any text of up to 8 characters"));
    field(txtTitle, "txtTitle", QStringLiteral("&Title:"),
          QStringLiteral("The site's title, shown on every report"));
    field(
        txtBaseV, "txtBaseV", QStringLiteral("&Basic wind speed (m/s):"),
        QStringLiteral("vb,map from the national wind map: 10-minute mean at 10 m, open country, sea level"));
    field(txtRisk, "txtRisk", QStringLiteral("Annual r&isk:"),
          QStringLiteral("Annual probability of exceedance; 0.02 is the standard's 50-year return period"));
    field(txtSiteAltitude, "txtSiteAltitude", QStringLiteral("Site altitude (&m):"),
          QStringLiteral("Altitude of the site above sea level, for the altitude factor"));
    // Said as typed: silently dropped characters would leave the user wondering.
    for (auto [box, field] : {std::pair{txtSiteID, QStringLiteral("site reference")},
                              std::pair{txtTitle, QStringLiteral("site title")}})
        box->setOutsideCodePage([this, field](const QString& characters) {
            // After the edit is refused, not inside it.
            QTimer::singleShot(0, this, [this, field, characters] {
                m_refuse(windlimits::codePageRefusal(field, characters));
            });
        });
    for (RQTextBox* box : {txtBaseV, txtRisk, txtSiteAltitude})
        rqkeys::typeDecimalFromKeypad(box);
    txtSiteID->setMaxLength(windlimits::MaxSiteIDLength);
    txtTitle->setMaxLength(windlimits::MaxTitleLength);
    txtTitle->setMinimumWidth(360);
    setMaximumWidth(560);
    load();
}

QString SiteFieldsPanel::shown(RQTextBox* box) const {
    if (box == txtSiteID) return m_site.SiteID;
    if (box == txtTitle) return m_site.Title;
    if (box == txtBaseV) return WindDialog::numberText(m_site.BaseV);
    if (box == txtRisk) return WindDialog::numberText(m_site.Risk);
    return WindDialog::numberText(m_site.SiteAltitude);
}

void SiteFieldsPanel::load() {
    for (RQTextBox* box : {txtSiteID, txtTitle, txtBaseV, txtRisk, txtSiteAltitude})
        box->setText(shown(box));
}

bool SiteFieldsPanel::commit(RQTextBox* box) {
    if (m_committing || box->text() == shown(box)) return true;
    m_committing = true;
    WindSite changed = m_site;
    QString problem;
    if (box == txtSiteID) {
        changed.SiteID = box->text().trimmed();
    } else if (box == txtTitle) {
        changed.Title = box->text();
    } else {
        const auto value = WindDialog::number(box->text());
        if (!value) {
            problem = QStringLiteral("\"%1\" is not a number.").arg(box->text());
        } else if (box == txtBaseV) {
            changed.BaseV = *value;
            changed.BaseVConfirmed = true;
        } else if (box == txtRisk) {
            changed.Risk = *value;
        } else {
            changed.SiteAltitude = *value;
        }
    }
    if (problem.isEmpty()) problem = changed.problem();
    if (problem.isEmpty()) {
        m_site = changed;
    } else {
        box->setText(shown(box)); // the site keeps its value
        m_refuse(problem);
        box->setFocus();
        // Selected, so that the value typed again takes its place.
        box->selectAll();
    }
    m_committing = false;
    return problem.isEmpty();
}

bool SiteFieldsPanel::commitAll() {
    for (RQTextBox* box : {txtSiteID, txtTitle, txtBaseV, txtRisk, txtSiteAltitude})
        if (!commit(box)) return false;
    return true;
}
