#pragma once
// External pressure coefficients of the zones of a wall, a roof, a canopy or a
// free-standing wall by EN 1991-1-4 section 7. The inputs are set one by one;
// the coefficients, their validity and the messages are worked out again on
// the first read after an input changed, for every zone and both cases at
// once, so stepping through zones and cases only looks them up.
//
// Zones are A to Y (index 0 to 24) with the standard's letters; a zone the
// surface does not have, or one the inputs give no value for, is not valid.
// The pressure case is the largest value the table gives the zone, the
// suction case the smallest. Messages start with ": " so that they read on
// from the zone label the program puts before them. Errors that stop the
// whole surface are reported with the pressure case of the surface's first
// zone (F for roofs, A for the rest); warnings are the surface's in every
// zone; caveats belong to their zone and case.
#include "pressure/engine/ICorvellCp2.h"

#include <array>
#include <QStringList>

struct CpeTable;

class TCorvellCp2_2X : public ICorvellCp2 {
public:
    static constexpr int ZoneCount = 25;

    TCorvellCp2_2X();

    float Cpe() override;
    void setMethod(int value) override { change(m_method, value); }
    void setTypeIndex(int value) override { change(m_typeIndex, value); }
    void setZoneIndex(int value) override { m_zoneIndex = value; }
    void setTheta(float value) override { change(m_theta, value); }
    void setWall_Corner(float value) override { change(m_wallCorner, value); }
    void setWall_Pitch(float value) override { change(m_wallPitch, value); }
    void setRoof_Pitch(float value) override { change(m_roofPitch, value); }
    void setSuction(bool value) override { m_suction = value; }
    float Dim_H() override { return m_h; }
    void setDim_H(float value) override { change(m_h, value); }
    void setDim_L(float value) override { change(m_l, value); }
    float Dim_W() override { return m_w; }
    void setDim_W(float value) override { change(m_w, value); }
    void setDim_gap(float value) override { change(m_gap, value); }
    float Breadth() override;
    void setBreadth(float value) override { change(m_breadth, value); }
    float Depth() override;
    void setDepth(float value) override { change(m_depth, value); }
    float Scale_b() override;
    qint16 AutoBreadth() override { return m_autoBreadth ? -1 : 0; }
    void setAutoBreadth(bool value) override { change(m_autoBreadth, value); }
    void setRough(bool value) override { change(m_rough, value); }
    float Parapet_H() override { return m_parapetH; }
    void setParapet_H(float value) override { change(m_parapetH, value); }
    float Barrel_r() override { return m_barrelR; }
    void setBarrel_r(float value) override { change(m_barrelR, value); }
    void setEaves_Pitch(float value) override { change(m_eavesPitch, value); }
    float Eaves_Radius() override { return m_eavesRadius; }
    void setEaves_Radius(float value) override { change(m_eavesRadius, value); }
    void setSolidity(float value) override { change(m_solidity, value); }
    void setReporting(int value) override { m_reporting = value; }
    qint16 Valid() override;
    void setVisible(bool value) override { m_visible = value; }
    void setEnabled(bool value) override { m_enabled = value; }

    int ErrorCount() override;
    int WarningCount() override;
    int CaveatCount() override;
    QString ErrorText(int index) override;
    QString WarningText(int index) override;
    QString CaveatText(int index) override;

    // The orthogonal wind direction (0, 90, 180 or 270) whose case covers an angle.
    static int windCase(double theta);

private:
    struct ZoneCase {
        bool valid = false;
        double cpe = 0;
        QStringList caveats;
    };
    struct Zone {
        std::array<ZoneCase, 2> cases; // pressure, suction
    };
    struct Results {
        double breadth = 0;
        double depth = 0;
        double scale = 0;
        QStringList errors;
        QStringList warnings;
        std::array<Zone, ZoneCount> zones;
    };

    template <typename T> void change(T& member, T value) {
        if (member == value) return;
        member = value;
        m_dirty = true;
    }
    const Results& results();
    const ZoneCase* current();
    // The zone whose pressure case gives the surface's errors.
    int firstZone() const;
    void compute();
    bool checkBuilding();
    bool checkTable(const CpeTable* table);
    void noteUnusedInputs();
    void walls(bool gable);
    void flatRoof();
    void pitchedRoof(const QString& tableName, double pitch);
    void monoPitchRoof();
    void duoPitchRoof();
    void hippedRoof();
    // Sets a zone's two cases from a table column at a key.
    void setZone(const CpeTable& table, const QString& letter, double key, const QString& tableLetter = {});
    void addCaveat(const QString& letter, const QString& text);
    void noCalculation();

    int m_method = 0;
    int m_typeIndex = 0;
    int m_zoneIndex = 0;
    float m_theta = 0;
    float m_wallCorner = 90;
    float m_wallPitch = 90;
    float m_roofPitch = 5;
    bool m_suction = false;
    float m_h = 5;
    float m_l = 20;
    float m_w = 20;
    float m_gap = 0;
    float m_breadth = 20;
    float m_depth = 20;
    bool m_autoBreadth = false;
    bool m_rough = false;
    float m_parapetH = 0;
    float m_barrelR = 0;
    float m_eavesPitch = 90;
    float m_eavesRadius = 0;
    float m_solidity = 0;
    int m_reporting = 0;
    bool m_visible = true;
    bool m_enabled = true;

    bool m_dirty = true;
    Results m_results;
    // Scratch of one computation.
    int m_case = 0;
    double m_e = 0;
};
