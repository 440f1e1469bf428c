// A seeded walk through the design windows as a user takes them: a window
// opened, its lists and number boxes given what a user gives them (choices
// offered, numbers in range, at the edge of their boxes and beyond), Select,
// the fields kept, the design saved and read into a new design. After every
// step: the design saved, read again and saved gives the same bytes, and a
// window opened on the design read again shows each field as it was saved.
// WALK_SEED and WALK_STEPS run a longer walk by hand.
#include "design/file/DesignFile.h"
#include "design/forms/ColmInpForm.h"
#include "design/forms/ColmTopForm.h"
#include "design/forms/ConninmsForm.h"
#include "design/forms/ConninpcForm.h"
#include "design/forms/MezzInpForm.h"
#include "design/forms/RailInpForm.h"
#include "FormTestSupport.h"
#include "framework/clsSaveFile.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using Open = std::function<std::unique_ptr<DesignFormModel>()>;

const QList<std::pair<const char*, Open>>& windows() {
    static const QList<std::pair<const char*, Open>> all = {
        {"floor beam", [] { return std::make_unique<MezzInpForm>(); }},
        {"side rail", [] { return std::make_unique<RailInpForm>(); }},
        {"column", [] { return std::make_unique<ColmInpForm>(); }},
        {"column top", [] { return std::make_unique<ColmTopForm>(); }},
        {"column base", [] { return std::make_unique<ConninpcForm>(); }},
        {"beam ends M", [] { return std::make_unique<ConninmsForm>("M"); }},
        {"beam ends S", [] { return std::make_unique<ConninmsForm>("S"); }},
    };
    return all;
}

// What the user sees in the open fields: a list's text, a box's value in
// the box's picture.
std::string shown(const DesignFormModel& form) {
    QStringList fields;
    for (const QString& name : form.fieldNames()) {
        const DesignField& f = form.field(name);
        if (f.kind == DesignField::Kind::Label || f.readOnly || !f.visible) continue;
        const qsizetype point = f.format.indexOf(u'.');
        const int decimals = point < 0 ? 0 : int(f.format.size() - point - 1);
        fields << name + "=" +
                      (f.kind == DesignField::Kind::List ? f.text
                                                         : QString::number(double(f.value), 'f', decimals));
    }
    return fields.join(QStringLiteral("; ")).toStdString();
}

float largest(QString mask) {
    mask.replace(u'#', u'9').replace(u'0', u'9');
    return mask.toFloat();
}

QByteArray written(clsSVDesign& design) {
    clsSaveFile file;
    DesignFile::Write(file, design);
    return file.FileText();
}

} // namespace

TEST(DesignFormsWalk, ASeededWalkKeepsWhatMustAlwaysHold) {
    const quint32 seed = testsupport::walkSeed();
    const int count = testsupport::walkSteps(300);
    std::mt19937 rng(seed);
    FormWorld w;
    std::unique_ptr<DesignFormModel> form;
    int which = 0;
    QStringList trail;
    for (int step = 1; step <= count; ++step) {
        const int act = int(rng() % 10);
        QString what;
        if (!form || act == 0) {
            which = int(rng() % windows().size());
            form.reset();
            form = windows()[which].second();
            form->Load();
            what = QStringLiteral("open %1").arg(windows()[which].first);
        } else if (act <= 5) {
            QStringList open;
            for (const QString& name : form->fieldNames()) {
                const DesignField& f = form->field(name);
                if (f.enabled && f.visible && !f.readOnly &&
                    (f.kind == DesignField::Kind::List || f.kind == DesignField::Kind::Number))
                    open << name;
            }
            if (open.isEmpty()) continue;
            const QString name = open[int(rng() % open.size())];
            const DesignField& f = form->field(name);
            if (f.kind == DesignField::Kind::List) {
                if (f.items.isEmpty()) continue;
                const int index = int(rng() % f.items.size());
                what = QStringLiteral("%1 <- %2").arg(name, f.items[index]);
                form->setListIndex(name, index);
            } else {
                const float top = largest(f.mask);
                const float values[] = {top, f.signedValue ? -top : 0.0f, 0.5f, 2, 10, 250, top * 10};
                const float v = values[rng() % std::size(values)];
                what = QStringLiteral("%1 <- %2").arg(name).arg(v);
                form->setNumber(name, v);
            }
        } else if (act <= 7) {
            what = QStringLiteral("Select");
            form->Select();
        } else {
            // Saved and read into a new design; the window opened again on it.
            what = QStringLiteral("save and open");
            form->SaveFields();
            const std::string saved = shown(*form);
            form.reset();
            const QByteArray bytes = written(SVDesign());
            clsSaveFile file;
            file.setFileText(bytes);
            auto reopened = std::make_unique<clsSVDesign>(w.tables.path(), &w.settings);
            DesignFile::Read(file, *reopened);
            SetSVDesign(std::move(reopened));
            trail << what;
            ASSERT_EQ(written(SVDesign()), bytes) << "seed " << seed << ", step " << step << "\n"
                                                  << trail.join('\n').toStdString();
            form = windows()[which].second();
            form->Load();
            ASSERT_EQ(shown(*form), saved) << "seed " << seed << ", step " << step << "\n"
                                           << trail.join('\n').toStdString();
            continue;
        }
        trail << what;
    }
}
