#pragma once
// A bar as the catalogue judges it with candidate forming and formed lengths
// at both ends: every other answer is the given bar's. The crimpend & notch
// dialog asks its questions through one, so the mark being edited is never
// written to judge values the user has not accepted yet.
#include "detailing/selvac/SelvacBarInterface.h"

#include <algorithm>

class SVEndCandidate : public SelvacBarInterface {
public:
    // Forming 0 none, 1 in, 2 out; formed lengths in mm.
    struct Ends {
        qint32 CrimpendLeft = 0;
        qint32 CrimpendLeft_Depth = 0;
        qint32 CrimpendRight = 0;
        qint32 CrimpendRight_Depth = 0;
    };

    SVEndCandidate(const SelvacBarInterface& bar, const Ends& ends) : m_bar(bar), m_ends(ends) {}

    qint32 OverallSpan() const override { return m_bar.OverallSpan(); }
    qint32 WebDepth() const override { return m_bar.WebDepth(); }
    qint32 FlangeDepth() const override { return m_bar.FlangeDepth(); }
    qint32 CrimpendLeftDepth() const override { return m_ends.CrimpendLeft_Depth; }
    qint32 CrimpendRightDepth() const override { return m_ends.CrimpendRight_Depth; }
    // The dialog judges whole ends, not a hole: the larger formed length.
    qint32 CrimpendDepth() const override {
        return std::max(m_ends.CrimpendLeft_Depth, m_ends.CrimpendRight_Depth);
    }
    double Thickness() const override { return m_bar.Thickness(); }
    bool LeftCrimpendNone() const override { return m_ends.CrimpendLeft == 0; }
    bool LeftCrimpendIn() const override { return m_ends.CrimpendLeft == 1; }
    bool LeftCrimpendOut() const override { return m_ends.CrimpendLeft == 2; }
    bool RightCrimpendNone() const override { return m_ends.CrimpendRight == 0; }
    bool RightCrimpendIn() const override { return m_ends.CrimpendRight == 1; }
    bool RightCrimpendOut() const override { return m_ends.CrimpendRight == 2; }
    QString WizardReference() const override { return m_bar.WizardReference(); }
    QString SectionLine() const override { return m_bar.SectionLine(); }
    SelvacValidatorHoleList BarHoles() const override { return m_bar.BarHoles(); }
    const SelvacHoleTypeList& SelvacHoleTypes() const override { return m_bar.SelvacHoleTypes(); }

private:
    const SelvacBarInterface& m_bar;
    Ends m_ends;
};
