// Every choice each design window offers, and the extremes of its number
// boxes, chosen as a user does, saved to a design file and read into a new
// design: the window opened again shows each field as it was saved.
#include "design/file/DesignFile.h"
#include "design/forms/ColmInpForm.h"
#include "design/forms/ColmTopForm.h"
#include "design/forms/ConninmsForm.h"
#include "design/forms/ConninpcForm.h"
#include "design/forms/MezzInpForm.h"
#include "design/forms/RailInpForm.h"
#include "FormTestSupport.h"
#include "framework/clsSaveFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Open = std::function<std::unique_ptr<DesignFormModel>()>;
using Prepare = std::function<void(DesignFormModel&)>;

// What the user sees in the open fields: a list's text, a box's value.
QStringList shown(const DesignFormModel& form) {
    // The fields are gathered in the form's own order, so two windows of the same kind can be
    // compared list against list.
    QStringList fields;
    for (const QString& name : form.fieldNames()) {
        const DesignField& f = form.field(name);
        // Because hidden and read-only fields are left out, a field that was open at the save but
        // hidden after the reopening makes the two lists differ in length and fails the
        // comparison.
        if (f.kind == DesignField::Kind::Label || f.readOnly || !f.visible) continue;
        // Nine significant digits tell any two different floats apart, so a number that comes back
        // slightly off is still caught.
        fields << name + "=" +
                      (f.kind == DesignField::Kind::List ? f.text : QString::number(double(f.value), 'g', 9));
    }
    return fields;
}

// The largest number the box's typing picture takes ("##0.000": 999.999).
float largest(QString mask) {
    // The decimal point is kept as it stands. If the result does not parse as a number, toFloat
    // gives 0, and the box would then be tried at 0 instead of its extreme.
    mask.replace(u'#', u'9').replace(u'0', u'9');
    return mask.toFloat();
}

// Works in two passes. The first opens one prepared window and notes each entry a user could make
// in it; the second makes those entries one at a time, each in a fresh world, and compares the
// window before the save with the one opened on the design read back.
void everyEntryComesBack(const char* what, const Open& open, const Prepare& prepare) {
    struct Entry {
        // A null text marks an entry for a number box; otherwise the text is one of a list's items
        // and the number is unused.
        QString field, text;
        float number = 0;
    };
    // Kept outside the block below, because the entries hold their own copies and must outlive the
    // window they were gathered from.
    QList<Entry> entries;
    {
        // This world has to end before the next pass makes its own: a FormWorld installs the
        // program's one design object and shell, and its destructor clears the design whichever
        // world put it there.
        FormWorld w;
        auto form = open();
        form->Load();
        prepare(*form);
        for (const QString& name : form->fieldNames()) {
            const DesignField& f = form->field(name);
            // Judged after prepare has run, so a field that opens only through another choice is
            // covered when prepare makes that choice.
            if (!f.enabled || !f.visible || f.readOnly) continue;
            if (f.kind == DesignField::Kind::List) {
                for (const QString& item : f.items)
                    entries.append({name, item});
            } else if (f.kind == DesignField::Kind::Number) {
                // Two entries for a number box: with the picture "##0.000" these are 999.999, then
                // -999.999 if the box takes a sign or 0.5 if it does not.
                entries.append({name, {}, largest(f.mask)});
                entries.append({name, {}, f.signedValue ? -largest(f.mask) : 0.5f});
            }
        }
    }
    // A new world for each entry keeps one choice's effect on other fields, or on the settings,
    // out of the next.
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message()
                     << what << " " << e.field.toStdString() << " <- "
                     << (e.text.isNull() ? QString::number(e.number) : e.text).toStdString());
        FormWorld w;
        auto form = open();
        form->Load();
        // The same preparation as in the first pass, so the field is open here as it was when the
        // entry was noted.
        prepare(*form);
        // Tests for null and not for empty, so that an empty item of a list still goes to setText.
        if (e.text.isNull())
            form->setNumber(e.field, e.number);
        else
            form->setText(e.field, e.text);
        // Select is not called, so an entry need not make a design that can be selected, only one
        // that can be stored.
        form->SaveFields();
        // Taken after the save, so if the window itself adjusts an entry, the adjusted value is
        // the one expected back.
        const QStringList saved = shown(*form);
        // The window is closed before its design is replaced below.
        form.reset();

        clsSaveFile file;
        // w.design stays bound to the object the world began with, so it is written out here,
        // before SetSVDesign puts another in its place, and not used after that.
        DesignFile::Write(file, w.design);
        // The new design runs on the same tables and the same settings in memory; the design
        // object alone is new.
        auto reopened = std::make_unique<clsSVDesign>(w.tables.path(), &w.settings);
        DesignFile::Read(file, *reopened);
        SetSVDesign(std::move(reopened));
        auto again = open();
        again->Load();
        EXPECT_EQ(shown(*again), saved);
    }
}

// Runs the round trip over the windows, with preparations that open fields which stay shut in a
// newly opened window. The first argument is just the label in a failure's trace, so where two
// loops are nested the trace names one of the two choices.
TEST(FormsThroughTheFile, EveryChoiceAndExtremeReadsBackAsSaved) {
    const Prepare asOpened = [](DesignFormModel&) {};
    const auto mezz = [] { return std::make_unique<MezzInpForm>(); };
    const auto rail = [] { return std::make_unique<RailInpForm>(); };
    const auto column = [] { return std::make_unique<ColmInpForm>(); };
    const auto top = [] { return std::make_unique<ColmTopForm>(); };
    const auto base = [] { return std::make_unique<ConninpcForm>(); };
    // Declared as Open, not auto like those above, because the loop at the end lists both in
    // braces and two lambdas have different types.
    const Open endsM = [] { return std::make_unique<ConninmsForm>("M"); };
    const Open endsS = [] { return std::make_unique<ConninmsForm>("S"); };
    everyEntryComesBack("floor beam", mezz, asOpened);
    everyEntryComesBack("side rail", rail, asOpened);
    for (const char* load : {"Compression - concentric", "Compression - eccentric", "Tension, flange fixed"})
        everyEntryComesBack(load, column, [load](DesignFormModel& f) {
            f.setText("cboLType", load);
            f.setNumber("txtArray(10)", 2); // a UDL opens its deflection limit
        });
    for (const char* surface : {"Flange", "Web one side", "Web both sides"})
        for (const char* group : {"Single line", "Double line"})
            everyEntryComesBack(surface, top, [surface, group](DesignFormModel& f) {
                f.setText("cboBGroup", group);
                f.setText("cboSurface", surface);
                // Chosen by its place in the list, so the case does not depend on how the sections
                // are named.
                f.setListIndex("txtSecRef", 1);
            });
    for (const char* type : {"Crimpend", "Double cleats - hot rolled"})
        everyEntryComesBack(type, base, [type](DesignFormModel& f) {
            f.setText("cboShape", "Compound");
            f.setText("cboConnType", type);
            // Comes after the shape, since a change of shape can change which sections are listed.
            f.setListIndex("txtSecRef", 1);
        });
    // Two windows by three right-hand types give six runs; the left-hand end is a single cleat in
    // all of them.
    for (const Open& ends : {endsM, endsS})
        for (const char* right : {"As left hand", "Crimpend", "Double cleats"})
            everyEntryComesBack(right, ends, [right](DesignFormModel& f) {
                f.setText("cboTypeL", "Single cleat");
                f.setText("cboTypeR", right);
                f.setListIndex("txtSecRef", 1);
            });
}

// A design file whose choice none of the window's lists offers (a hand-edited
// file, another program's words): the window shows the text with nothing
// chosen, and Select says so at that list instead of designing on a guess.
TEST(FormsThroughTheFile, AChoiceNoListOffersIsSaidAtItsListOnSelect) {
    struct Row {
        const char* what;
        Open open;
        const char* file; // the design file's text
        const char* list;
        const char* message;
        const char* focus; // where the message leaves the focus
    };
    // The messages are compared as a whole list, so a row passes only if the unknown choice is the
    // sole complaint. The other values in each file are there to draw no message of their own.
    const Row rows[] = {
        {"floor beam type of use", [] { return std::make_unique<MezzInpForm>(); },
         "[MezzInp]\r\nSpan=4\r\nCentres=0.6\r\nUDLDeadLoad=1.5\r\nUDLSuperLoad=3.5\r\n"
         "TypeOfUse=Continuous over three supports\r\n",
         "cboMType",
         "The type of use \"Continuous over three supports\" is not one of its choices: "
         "choose one from the list.",
         nullptr},
        {"side rail type of use", [] { return std::make_unique<RailInpForm>(); },
         "[RailInp]\r\nSpan=5\r\nCentres=1.8\r\nWindPressure=0.8\r\nWindSuction=0.6\r\n"
         "TypeOfUse=Sleeved\r\n",
         "cboTypeSR", "The type of use \"Sleeved\" is not one of its choices: choose one from the list.",
         nullptr},
        {"column slenderness", [] { return std::make_unique<ColmInpForm>(); },
         "[ColmInp]\r\nHeight=3\r\nLoad1=10\r\nxxDeflectionLimit=200\r\nyyDeflectionLimit=200\r\n"
         "Slenderness=300\r\n",
         "cboSlndr", "The slenderness limit \"300\" is not one of its choices: choose one from the list.",
         nullptr},
        {"column load type", [] { return std::make_unique<ColmInpForm>(); },
         "[ColmInp]\r\nHeight=3\r\nLoad1=10\r\nxxDeflectionLimit=200\r\nyyDeflectionLimit=200\r\n"
         "AxialLoadType=Compression\r\n",
         "cboLType",
         "The axial load type \"Compression\" is not one of its choices: choose one from the list.", nullptr},
        {"column shape", [] { return std::make_unique<ColmInpForm>(); },
         "[ColmInp]\r\nHeight=3\r\nLoad1=10\r\nxxDeflectionLimit=200\r\nyyDeflectionLimit=200\r\n"
         "Shape=Box\r\n",
         "cboShape", "The shape \"Box\" is not one of its choices: choose one from the list.", nullptr},
        // The connection's own errors leave the focus at its first field.
        {"column top bolt diameter", [] { return std::make_unique<ColmTopForm>(); },
         "[ColmTop]\r\nSectionReference=H150066200\r\nSurface=Web one side\r\nBoltDiameter=20\r\n"
         "NumberOfBoltRowsSide1=2\r\nTopBoltEndDistance=30\r\nVerticalBoltSpacing=60\r\n"
         "HorizontalDistanceFromDatum=30\r\nUltimateVerticalLoadConnectionSurface1=5\r\n",
         "cboBDiam", "The bolt diameter \"20\" is not one of its choices: choose one from the list.",
         "cboShape"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        FormWorld w;
        QTemporaryDir dir;
        const QString path = dir.path() + "/Old.SVW";
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(r.file);
        // Closed before ReadData opens the same path, so that the buffered text is on disk by
        // then.
        out.close();
        clsSaveFile file;
        file.ReadData(path);
        // Read into the design before the window is opened, as Load takes the fields from there.
        DesignFile::Read(file, w.design);

        auto form = r.open();
        form->Load();
        EXPECT_EQ(form->listIndex(r.list), -1);
        form->Select();
        EXPECT_EQ(w.messages(), QStringList{QString::fromUtf8(r.message)});
        // A null focus in the row means that the focus is expected at the faulty list itself.
        EXPECT_EQ(form->focusTarget(), r.focus ? r.focus : r.list);
        EXPECT_FALSE(form->ResultsSheetVisible());

        // Choosing an entry of the list lets Select go on.
        form->setListIndex(r.list, 0);
        // The messages add up over the world's life, so the first Select's complaint must go
        // before the second is judged.
        w.prompts.clear();
        form->Select();
        // Other messages are let pass: the first entry of the list need not suit the rest of the
        // file.
        for (const QString& m : w.messages())
            EXPECT_FALSE(m.contains("is not one of its choices")) << m.toStdString();
    }
}

} // namespace
