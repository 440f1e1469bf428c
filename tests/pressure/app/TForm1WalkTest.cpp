// A seeded walk through the pressure window's choices with its own engine:
// the method, the surface type, the ticks, the angles and the dimensions
// changed in any order. What the window shows after a chain of changes is
// what a window opened afresh shows once given the same choices.
// WALK_SEED and WALK_STEPS run a longer walk by hand.
#include "pressure/app/TForm1.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <random>

namespace {

void settle(TForm1& form) {
    for (int i = 0; i < 5 && form.evaluationPending(); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QList<QSpinBox*> spins(TForm1& f) {
    return {f.Winddir, f.wallcorner, f.roofpitch, f.wallpitch, f.Eavespitch};
}

QList<QLineEdit*> boxes(TForm1& f) {
    return {f.EdH, f.EdL,      f.EdW,           f.EdGap,    f.EdB,
            f.EdD, f.EdparapH, f.EdEavesradius, f.Edbarrel, f.EdSolidity};
}

void typeOver(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The choices as the window holds them.
struct Choices {
    bool directional = false, rough = false, autoBreadth = false;
    int type = 0;
    QList<int> angles;
    QStringList dimensions;

    static Choices of(TForm1& f) {
        Choices c;
        c.directional = f.RGmethodDirectional->isChecked();
        c.rough = f.CBrough->isChecked();
        c.autoBreadth = f.CBautoB->isChecked();
        c.type = f.CBtypes->currentIndex();
        for (QSpinBox* s : spins(f))
            c.angles << s->value();
        for (QLineEdit* b : boxes(f))
            c.dimensions << b->text();
        return c;
    }
    // Given to a window top to bottom, as a user fills it in.
    void giveTo(TForm1& f) const {
        (directional ? f.RGmethodDirectional : f.RGmethodStandard)->click();
        f.CBtypes->setCurrentIndex(type);
        if (f.CBrough->isChecked() != rough) f.CBrough->click();
        for (int i = 0; i < angles.size(); ++i)
            spins(f)[i]->setValue(angles[i]);
        for (int i = 0; i < dimensions.size(); ++i)
            if (boxes(f)[i]->isEnabled() && boxes(f)[i]->text() != dimensions[i])
                typeOver(boxes(f)[i], dimensions[i]);
        if (f.CBautoB->isChecked() != autoBreadth) f.CBautoB->click();
        settle(f);
    }
};

// What the window shows of its results.
QString shown(TForm1& f) {
    return f.Memo1->toPlainText() + "\n--\n" + f.Memo2->toPlainText() + "\n--\n" + f.Lblb->text();
}

} // namespace

TEST(TForm1Walk, WhatAChainOfChoicesShowsIsWhatTheSameChoicesGivenAfreshShow) {
    const quint32 seed = testsupport::walkSeed();
    const int count = testsupport::walkSteps(200);
    std::mt19937 rng(seed);
    TForm1 form;
    QStringList trail;
    for (int step = 1; step <= count; ++step) {
        switch (rng() % 6) {
        case 0:
            (rng() % 2 ? form.RGmethodDirectional : form.RGmethodStandard)->click();
            trail << "method";
            break;
        case 1:
            form.CBtypes->setCurrentIndex(int(rng() % form.CBtypes->count()));
            trail << "type " + form.CBtypes->currentText();
            break;
        case 2: {
            QCheckBox* tick = rng() % 2 ? form.CBrough : form.CBautoB;
            if (tick->isEnabled()) tick->click();
            trail << "tick " + tick->objectName();
            break;
        }
        case 3: {
            QSpinBox* s = spins(form)[int(rng() % spins(form).size())];
            const int values[] = {s->minimum(), s->maximum(), 0, 5, 15, 45, 90, 180};
            s->setValue(values[rng() % std::size(values)]);
            trail << QStringLiteral("%1 = %2").arg(s->objectName()).arg(s->value());
            break;
        }
        default: {
            QLineEdit* b = boxes(form)[int(rng() % boxes(form).size())];
            if (!b->isEnabled()) break;
            const char* values[] = {"5", "20", "0", "2.5", "40", "100", "0.5", "12"};
            typeOver(b, QString::fromLatin1(values[rng() % std::size(values)]));
            trail << QStringLiteral("%1 = %2").arg(b->objectName(), b->text());
            break;
        }
        }
        settle(form);
        if (step % 10 != 0) continue;
        TForm1 fresh;
        settle(fresh);
        Choices::of(form).giveTo(fresh);
        ASSERT_EQ(shown(form).toStdString(), shown(fresh).toStdString())
            << "seed " << seed << ", step " << step << "\n"
            << trail.join('\n').toStdString();
    }
}
