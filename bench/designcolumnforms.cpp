// The column window's Select followed by its Select Another on a section table
// of 1,000 records, through the window's core as the buttons run them, and the
// select-another dialog filled with the 1,000 rows that leaves. Beside them:
// reading and decoding the same table's records, and filling a plain table
// widget with the same texts (counter x_base). Targets: < 200 ms and < 100 ms.
//   build/bin/bench_designcolumnforms
#include "design/engine/clsSVDesign.h"
#include "design/forms/ColmInpForm.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"
#include "design/forms/frmSelAnotherSect.h"
#include "design/forms/SelAnotherSectModel.h"
#include "DesignTable.h"
#include "platform/controls/RQNumberText.h"

#include <QApplication>
#include <QTableWidget>

namespace {

using designbench::report;
using designbench::wall;

// The main window as far as the column window asks: the dialog "opens".
struct Shell : DesignShell {
    bool ShowForm(const QString&, const QString&) override { return true; }
};

// A 3 m column under 20 kN that every section of the table carries.
void enterColumn(ColmInpForm& form) {
    form.Load();
    form.setNumber("txtArray(0)", 3);
    form.setNumber("txtArray(1)", 20);
    form.setNumber("txtArray(12)", 200);
    form.setNumber("txtArray(19)", 200);
}

void BM_SelectThenSelectAnother(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString path = designbench::folder(n);
    SetSVDesign(std::make_unique<clsSVDesign>(path));
    Shell shell;
    DesignShell* previous = DesignShell::install(&shell);
    ColmInpForm form;
    enterColumn(form);
    double work = 0, base = 0;
    for (auto _ : state) {
        work += wall([&] {
            form.Select();
            form.SelectAnother();
        });
        base += wall([&] { designbench::decodeAll(path); });
    }
    if (!form.ResultsSheetVisible() || SVDesign().SelectAnother_Count() != n)
        state.SkipWithError("not every section listed");
    DesignShell::install(previous);
    SetSVDesign(nullptr);
    report(state, work, base);
}

void BM_FillTheDialog(benchmark::State& state) {
    const int n = int(state.range(0));
    SetSVDesign(std::make_unique<clsSVDesign>(designbench::folder(n)));
    Shell shell;
    DesignShell* previous = DesignShell::install(&shell);
    {
        ColmInpForm form;
        enterColumn(form);
        form.Select();
        form.SelectAnother();
    }
    // The baseline's texts, made once: the same cells as plain text.
    QList<QStringList> texts;
    {
        SelAnotherSectModel model;
        for (int r = 1; r <= model.rowCount(); ++r) {
            QStringList row;
            for (int c = 1; c <= model.columns().size(); ++c) {
                const QVariant v = model.cell(r, c);
                const QString& format = model.columns()[c - 1].numberFormat;
                row << (format.isEmpty() ? v.toString() : rqnumbertext::formatNumber(v.toFloat(), format));
            }
            texts << row;
        }
    }
    double work = 0, base = 0;
    int rows = 0;
    for (auto _ : state) {
        work += wall([&] {
            frmSelAnotherSect dialog;
            rows = dialog.grid()->rowCount();
        });
        base += wall([&] {
            QTableWidget grid;
            grid.setColumnCount(int(texts.value(0).size()));
            grid.setRowCount(int(texts.size()));
            for (int r = 0; r < texts.size(); ++r)
                for (int c = 0; c < texts[r].size(); ++c)
                    grid.setItem(r, c, new QTableWidgetItem(texts[r][c]));
        });
    }
    if (rows != n) state.SkipWithError("not every row shown");
    DesignShell::install(previous);
    SetSVDesign(nullptr);
    report(state, work, base);
}

} // namespace

BENCHMARK(BM_SelectThenSelectAnother)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FillTheDialog)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
