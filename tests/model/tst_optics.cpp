// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas of optics/: textbook values worked out by hand (in the comments
// of each row), and the edges where a formula would divide by zero: a far
// point at infinity, a near point at infinity, a far point in the lens plane.

#include "model/optics.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace lumetra;

Q_DECLARE_METATYPE(optics::UncorrectedRangeShape)

namespace {

// A hand-worked value is given to the digits the window shows and one more.
constexpr double kHand = 0.0005;

// "inf" in a table: the formula answers "at infinity" (std::nullopt).
const double kInfinity = std::numeric_limits<double>::infinity();

QString describe(std::optional<double> v)
{
    return v ? QString::number(*v, 'g', 12) : QStringLiteral("infinity");
}

// An expected value (kInfinity: none) against the formula's answer.
bool closeTo(std::optional<double> actual, double expected, double tolerance = kHand)
{
    if (std::isinf(expected))
        return !actual;
    return actual && std::isfinite(*actual) && std::abs(*actual - expected) <= tolerance;
}

#define CHECK_NEAR(actual, expected)                                                                         \
    QVERIFY2(closeTo((actual), (expected)), qPrintable(QStringLiteral("%1 is %2, expected %3")                  \
                                                        .arg(QStringLiteral(#actual), describe(actual),       \
                                                             describe(std::isinf(expected)                   \
                                                                          ? std::nullopt                      \
                                                                          : std::optional<double>(expected)))))

} // namespace

class TestOptics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reducedEye_data();
    void reducedEye();
    void farPoint_data();
    void farPoint();
    void spectacleLens_data();
    void spectacleLens();
    void lensFarPoint_data();
    void lensFarPoint();
    void farPointInTheLensPlane();
    void principalMeridians_data();
    void principalMeridians();
    void uncorrectedRange_data();
    void uncorrectedRange();
    void spectacleRanges_data();
    void spectacleRanges();
    void rangesOfOneLensMeet_data();
    void rangesOfOneLensMeet();
    void nearComfortOrder_data();
    void nearComfortOrder();
    void hofstetter_data();
    void hofstetter();
    void noNumberIsUndefined();
};

// ---- the reduced eye: D = 59.74 − AR, f' = 1.336 / D

void TestOptics::reducedEye_data()
{
    QTest::addColumn<double>("AR");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("f_mm");
    // 1.336 / 59.74 = 0.022364 m
    QTest::newRow("emmetropic") << 0.0 << 59.74 << 22.3636;
    // 59.74 + 2 = 61.74; 1.336 / 61.74 = 0.021639 m
    QTest::newRow("myopic -2") << -2.0 << 61.74 << 21.6391;
    // 59.74 − 2 = 57.74; 1.336 / 57.74 = 0.023138 m
    QTest::newRow("hyperopic +2") << 2.0 << 57.74 << 23.1382;
    // 59.74 + 8 = 67.74; 1.336 / 67.74 = 0.019722 m
    QTest::newRow("myopic -8") << -8.0 << 67.74 << 19.7225;
    // the ends of the refraction box: 79.74 and 39.74 dpt
    QTest::newRow("myopic -20") << -20.0 << 79.74 << 16.7545;
    QTest::newRow("hyperopic +20") << 20.0 << 39.74 << 33.6185;
}

void TestOptics::reducedEye()
{
    QFETCH(double, AR);
    QFETCH(double, D);
    QFETCH(double, f_mm);
    const double power = optics::eyePower_dpt(AR);
    QVERIFY(std::abs(power - D) < 1e-9);
    CHECK_NEAR(optics::secondFocalLength_mm(power), f_mm);
    CHECK_NEAR(optics::secondFocalLength_m(power), f_mm / 1000);
    // f' in mm is f' in m times 1000, the digits the window shows.
    QCOMPARE(*optics::secondFocalLength_mm(power), *optics::secondFocalLength_m(power) * 1000);
    // A power of 0 has no focal point at a finite distance.
    QVERIFY(!optics::secondFocalLength_m(0));
    QVERIFY(!optics::secondFocalLength_mm(0));
}

// ---- far point: aR = 1 / AR, and back

void TestOptics::farPoint_data()
{
    QTest::addColumn<double>("AR");
    QTest::addColumn<double>("aR");
    QTest::newRow("-2 dpt: 0.5 m in front") << -2.0 << -0.5;
    QTest::newRow("-0.25 dpt: 4 m in front") << -0.25 << -4.0;
    QTest::newRow("+4 dpt: 0.25 m behind") << 4.0 << 0.25;
    QTest::newRow("-20 dpt: 5 cm in front") << -20.0 << -0.05;
    QTest::newRow("+20 dpt: 5 cm behind") << 20.0 << 0.05;
    QTest::newRow("slider's emmetropic end -0.00001 dpt: 100 km") << -0.00001 << -100000.0;
    QTest::newRow("0 dpt: at infinity") << 0.0 << kInfinity;
}

void TestOptics::farPoint()
{
    QFETCH(double, AR);
    QFETCH(double, aR);
    CHECK_NEAR(optics::farPointDistance_m(AR), aR);
    if (std::isinf(aR)) {
        // a far point on H has no finite refraction either
        QVERIFY(!optics::ocularRefraction_dpt(0));
        return;
    }
    CHECK_NEAR(optics::ocularRefraction_dpt(aR), AR);
}

// ---- the spectacle lens: S' = 1 / (e + 1.5 mm + aR), the lens e + 1.5 mm in front of H

void TestOptics::spectacleLens_data()
{
    QTest::addColumn<double>("AR");
    QTest::addColumn<double>("e_mm");
    QTest::addColumn<double>("S");
    // aR = −0.125 m; −0.125 + 0.012 + 0.0015 = −0.1115 m; 1 / −0.1115 = −8.9686
    QTest::newRow("-8 dpt, e 12 mm") << -8.0 << 12.0 << -8.9686;
    // aR = 0.125 m; 0.125 + 0.0135 = 0.1385 m; 1 / 0.1385 = 7.2202
    QTest::newRow("+8 dpt, e 12 mm") << 8.0 << 12.0 << 7.2202;
    // aR = 0.25 m; 0.25 + 0.014 + 0.0015 = 0.2655 m; 1 / 0.2655 = 3.7665
    QTest::newRow("+4 dpt, e 14 mm") << 4.0 << 14.0 << 3.7665;
    // e = 0: the lens still stands 1.5 mm in front of H; 1 / (−0.5 + 0.0015) = −2.0060
    QTest::newRow("-2 dpt, e 0") << -2.0 << 0.0 << -2.0060;
    // 1 / (−0.5 + 0.04 + 0.0015) = 1 / −0.4585 = −2.1810
    QTest::newRow("-2 dpt, e 40 mm") << -2.0 << 40.0 << -2.1810;
    // 1 / (−0.05 + 0.0135) = 1 / −0.0365 = −27.397
    QTest::newRow("-20 dpt, e 12 mm") << -20.0 << 12.0 << -27.3973;
    // 1 / (−0.05 + 0.0415) = 1 / −0.0085 = −117.647
    QTest::newRow("-20 dpt, e 40 mm") << -20.0 << 40.0 << -117.6471;
    // 1 / (0.05 + 0.0135) = 1 / 0.0635 = 15.748
    QTest::newRow("+20 dpt, e 12 mm") << 20.0 << 12.0 << 15.7480;
    // 1 / (0.05 + 0.0015) = 1 / 0.0515 = 19.417
    QTest::newRow("+20 dpt, e 0") << 20.0 << 0.0 << 19.4175;
    // Emmetropia and far points within 0.1 dpt of it: R 1000 m away, S' = 1 / 1000.0135 ≈ 0.001
    QTest::newRow("0 dpt") << 0.0 << 12.0 << 0.0010;
    QTest::newRow("+0.05 dpt counts as 1000 m") << 0.05 << 12.0 << 0.0010;
    QTest::newRow("-0.05 dpt counts as 1000 m") << -0.05 << 12.0 << 0.0010;
    QTest::newRow("slider's end -0.00001 dpt") << -0.00001 << 12.0 << 0.0010;
    // ±0.1 dpt itself is outside that band: 1 / (10 + 0.0135) = 0.09987, 1 / (−10 + 0.0135) = −0.10014
    QTest::newRow("+0.1 dpt") << 0.1 << 12.0 << 0.0999;
    QTest::newRow("-0.1 dpt") << -0.1 << 12.0 << -0.1001;
}

void TestOptics::spectacleLens()
{
    QFETCH(double, AR);
    QFETCH(double, e_mm);
    QFETCH(double, S);
    CHECK_NEAR(optics::backVertexPowerForRefraction_dpt(AR, e_mm), S);
}

// The far point the lens is computed for, given the far point in use and its
// refraction (the window keeps both; aR 0 is a far point not yet known).
void TestOptics::lensFarPoint_data()
{
    QTest::addColumn<double>("aR");
    QTest::addColumn<double>("AR");
    QTest::addColumn<double>("lens_m");
    QTest::newRow("myopic far point stays") << -0.5 << -2.0 << -0.5;
    QTest::newRow("hyperopic far point stays") << 0.25 << 4.0 << 0.25;
    QTest::newRow("typed +0.05 dpt, 20 m") << 20.0 << 0.05 << 1000.0;
    QTest::newRow("typed -0.09 dpt, 11.1 m") << -11.11 << -0.09 << 1000.0;
    QTest::newRow("-0.1 dpt is no longer nearly emmetropic") << -10.0 << -0.1 << -10.0;
    QTest::newRow("far point not known") << 0.0 << -3.0 << 1000.0;
}

void TestOptics::lensFarPoint()
{
    QFETCH(double, aR);
    QFETCH(double, AR);
    QFETCH(double, lens_m);
    QCOMPARE(optics::lensFarPointDistance_m(aR, AR), lens_m);
    QCOMPARE(optics::isNearlyEmmetropic(AR), lens_m == 1000.0 && aR != 0);
}

// A far point in the lens plane: the lens has no finite power.
void TestOptics::farPointInTheLensPlane()
{
    // e = 12 mm: the lens stands 13.5 mm in front of H.
    QVERIFY(!optics::backVertexPower_dpt(-0.0135, 12));
    QVERIFY(!optics::backVertexPower_dpt(-0.0015, 0));
    QVERIFY(!optics::backVertexPower_dpt(-0.0415, 40));
    // A tenth of a millimetre beside it the power is finite: 1 / −0.0001 = −10000 dpt.
    CHECK_NEAR(optics::backVertexPower_dpt(-0.0136, 12), -10000.0);
}

// ---- principal meridians: sph and sph + cyl, the more negative one first

void TestOptics::principalMeridians_data()
{
    QTest::addColumn<double>("sph");
    QTest::addColumn<double>("cyl");
    QTest::addColumn<double>("HS1");
    QTest::addColumn<double>("HS2");
    QTest::newRow("-2 cyl -1.5") << -2.0 << -1.5 << -3.5 << -2.0;
    QTest::newRow("-2 cyl +1.5") << -2.0 << 1.5 << -2.0 << -0.5;
    QTest::newRow("+1 cyl +2") << 1.0 << 2.0 << 1.0 << 3.0;
    QTest::newRow("+2 cyl -2: one meridian emmetropic") << 2.0 << -2.0 << 0.0 << 2.0;
    QTest::newRow("spherical") << -4.25 << 0.0 << -4.25 << -4.25;
    QTest::newRow("none") << 0.0 << 0.0 << 0.0 << 0.0;
    // −1.99 + 2.99 is 1.0000000000000002 in binary: the meridian is exactly 1 dpt.
    QTest::newRow("-1.99 cyl +2.99") << -1.99 << 2.99 << -1.99 << 1.0;
    // −0.1 + 0.3 is 0.19999999999999998: exactly 0.2 dpt.
    QTest::newRow("-0.1 cyl +0.3") << -0.1 << 0.3 << -0.1 << 0.2;
    QTest::newRow("+12 cyl +4") << 12.0 << 4.0 << 12.0 << 16.0;
    QTest::newRow("-12 cyl -4") << -12.0 << -4.0 << -16.0 << -12.0;
}

void TestOptics::principalMeridians()
{
    QFETCH(double, sph);
    QFETCH(double, cyl);
    QFETCH(double, HS1);
    QFETCH(double, HS2);
    const optics::PrincipalMeridians m = optics::principalMeridians(sph, cyl);
    // Exactly: a meridian of 0 dpt or of ΔAmax must be recognised as such.
    QVERIFY2(m.hs1_dpt == HS1, qPrintable(QString::number(m.hs1_dpt, 'g', 17)));
    QVERIFY2(m.hs2_dpt == HS2, qPrintable(QString::number(m.hs2_dpt, 'g', 17)));
}

// ---- without correction: far point AR, near point AR − ΔAmax

void TestOptics::uncorrectedRange_data()
{
    QTest::addColumn<double>("AR");
    QTest::addColumn<double>("DAmax");
    QTest::addColumn<double>("aR");
    QTest::addColumn<double>("AP");
    QTest::addColumn<double>("aP");
    QTest::addColumn<optics::UncorrectedRangeShape>("shape");
    using S = optics::UncorrectedRangeShape;
    // AP = −2 − 1 = −3 dpt, aP = −0.333 m
    QTest::newRow("myopic -2, 1 dpt") << -2.0 << 1.0 << -0.5 << -3.0 << -0.3333 << S::InFront;
    // AP = −4 − 2.5 = −6.5 dpt, aP = −0.1538 m
    QTest::newRow("myopic -4, 2.5 dpt") << -4.0 << 2.5 << -0.25 << -6.5 << -0.1538 << S::InFront;
    // far point at infinity, AP = −2, aP = −0.5 m
    QTest::newRow("emmetropic, 2 dpt") << 0.0 << 2.0 << kInfinity << -2.0 << -0.5 << S::FarPointAtInfinity;
    // AP = 1 − 1 = 0: the near point at infinity
    QTest::newRow("hyperopic +1, 1 dpt") << 1.0 << 1.0 << 1.0 << 0.0 << kInfinity << S::NearPointAtInfinity;
    // AP = 3 − 1 = +2 dpt: aP = +0.5 m, behind the eye
    QTest::newRow("hyperopic +3, 1 dpt") << 3.0 << 1.0 << 0.3333 << 2.0 << 0.5 << S::BehindTheEye;
    // AP = 0.5 − 2 = −1.5 dpt: from 2 m behind the eye through infinity to 0.667 m in front
    QTest::newRow("hyperopic +0.5, 2 dpt") << 0.5 << 2.0 << 2.0 << -1.5 << -0.6667 << S::ThroughInfinity;
    // the ends of the refraction box
    QTest::newRow("myopic -20, 4 dpt") << -20.0 << 4.0 << -0.05 << -24.0 << -0.0417 << S::InFront;
    QTest::newRow("hyperopic +20, 4 dpt") << 20.0 << 4.0 << 0.05 << 16.0 << 0.0625 << S::BehindTheEye;
}

void TestOptics::uncorrectedRange()
{
    QFETCH(double, AR);
    QFETCH(double, DAmax);
    QFETCH(double, aR);
    QFETCH(double, AP);
    QFETCH(double, aP);
    QFETCH(optics::UncorrectedRangeShape, shape);
    const optics::ClearRange r = optics::uncorrectedRange(AR, DAmax);
    QCOMPARE(r.farLimit.vergence_dpt, AR);
    CHECK_NEAR(r.farLimit.distance_m, aR);
    QCOMPARE(r.nearLimit.vergence_dpt, AP);
    CHECK_NEAR(r.nearLimit.distance_m, aP);
    QCOMPARE(optics::uncorrectedRangeShape(AR, DAmax), shape);
}

// ---- through spectacles, for an addition and ΔAmax

void TestOptics::spectacleRanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("add");
    QTest::addColumn<double>("DAmax");
    QTest::addColumn<double>("farLimit_m");
    QTest::addColumn<double>("nearLimit_m");
    // Distance correction: from infinity to −1 / ΔAmax.
    QTest::newRow("distance correction, 1 dpt") << "distance" << 0.0 << 1.0 << kInfinity << -1.0;
    QTest::newRow("distance correction, 2.5 dpt") << "distance" << 0.0 << 2.5 << kInfinity << -0.4;
    QTest::newRow("distance correction, 4 dpt") << "distance" << 0.0 << 4.0 << kInfinity << -0.25;
    // Reading glasses: −1 / Add to −1 / (Add + ΔAmax); Add 2, ΔAmax 1: −0.5 m to −1/3 m
    QTest::newRow("reading, Add 2, 1 dpt") << "reading" << 2.0 << 1.0 << -0.5 << -0.3333;
    // Add 2.5, ΔAmax 1.5: −0.4 m to −1 / 4 = −0.25 m
    QTest::newRow("reading, Add 2.5, 1.5 dpt") << "reading" << 2.5 << 1.5 << -0.4 << -0.25;
    // Add 0.5, ΔAmax 4: −2 m to −1 / 4.5 = −0.2222 m
    QTest::newRow("reading, Add 0.5, 4 dpt") << "reading" << 0.5 << 4.0 << -2.0 << -0.2222;
    // Bifocal: the distance part as the distance correction, the near part as the reading glasses.
    QTest::newRow("bifocal distance part, Add 2, 1 dpt") << "bifocal distance" << 2.0 << 1.0 << kInfinity << -1.0;
    QTest::newRow("bifocal near part, Add 2, 1 dpt") << "bifocal near" << 2.0 << 1.0 << -0.5 << -0.3333;
    // Trifocal, intermediate part with Add / 2 = 1: −1 m to −1 / 2 = −0.5 m
    QTest::newRow("trifocal intermediate, Add 2, 1 dpt") << "trifocal intermediate" << 2.0 << 1.0 << -1.0 << -0.5;
    // Add / 2 = 1.25, ΔAmax 1.5: −0.8 m to −1 / 2.75 = −0.3636 m
    QTest::newRow("trifocal intermediate, Add 2.5, 1.5 dpt")
        << "trifocal intermediate" << 2.5 << 1.5 << -0.8 << -0.3636;
    QTest::newRow("trifocal distance, Add 2.5, 1.5 dpt") << "trifocal distance" << 2.5 << 1.5 << kInfinity << -0.6667;
    QTest::newRow("trifocal near, Add 2.5, 1.5 dpt") << "trifocal near" << 2.5 << 1.5 << -0.4 << -0.25;
    // Progressive: from infinity to −1 / (Add + ΔAmax)
    QTest::newRow("progressive, Add 2, 1 dpt") << "progressive" << 2.0 << 1.0 << kInfinity << -0.3333;
    QTest::newRow("progressive, Add 3, 1 dpt") << "progressive" << 3.0 << 1.0 << kInfinity << -0.25;
    // Near comfort: from aEmax to −1 / (Add + ΔAmax)
    QTest::newRow("near comfort, Add 2, 1 dpt, -2 m") << "near comfort -2" << 2.0 << 1.0 << -2.0 << -0.3333;
    QTest::newRow("near comfort, Add 2, 1 dpt, -4 m") << "near comfort -4" << 2.0 << 1.0 << -4.0 << -0.3333;
    QTest::newRow("near comfort, far limit not given") << "near comfort 0" << 2.0 << 1.0 << -2.0 << -0.3333;
}

void TestOptics::spectacleRanges()
{
    QFETCH(QString, kind);
    QFETCH(double, add);
    QFETCH(double, DAmax);
    QFETCH(double, farLimit_m);
    QFETCH(double, nearLimit_m);
    optics::ClearRange r;
    if (kind == QLatin1String("distance"))
        r = optics::distanceCorrectionRange(DAmax);
    else if (kind == QLatin1String("reading"))
        r = optics::readingGlassesRange(add, DAmax);
    else if (kind == QLatin1String("bifocal distance"))
        r = optics::bifocalRanges(add, DAmax).distancePart;
    else if (kind == QLatin1String("bifocal near"))
        r = optics::bifocalRanges(add, DAmax).nearPart;
    else if (kind == QLatin1String("trifocal distance"))
        r = optics::trifocalRanges(add, DAmax).distancePart;
    else if (kind == QLatin1String("trifocal intermediate"))
        r = optics::trifocalRanges(add, DAmax).intermediatePart;
    else if (kind == QLatin1String("trifocal near"))
        r = optics::trifocalRanges(add, DAmax).nearPart;
    else if (kind == QLatin1String("progressive"))
        r = optics::progressiveRange(add, DAmax);
    else if (kind.startsWith(QLatin1String("near comfort ")))
        r = optics::nearComfortRange(add, DAmax, kind.mid(13).toDouble());
    else
        QFAIL(qPrintable(kind));
    CHECK_NEAR(r.farLimit.distance_m, farLimit_m);
    CHECK_NEAR(r.nearLimit.distance_m, nearLimit_m);
    // Each limit's distance is 1 / its vergence; a vergence of 0 is at infinity.
    for (const optics::RangeLimit &limit : {r.farLimit, r.nearLimit}) {
        if (limit.vergence_dpt == 0)
            QVERIFY(!limit.distance_m);
        else
            QVERIFY(limit.distance_m && std::abs(*limit.distance_m * limit.vergence_dpt - 1) < 1e-12);
    }
}

// ---- how two ranges of one lens meet: the near limit of the farther part
// against the far limit of the nearer part

void TestOptics::rangesOfOneLensMeet_data()
{
    QTest::addColumn<QString>("parts");
    QTest::addColumn<double>("add");
    QTest::addColumn<double>("DAmax");
    QTest::addColumn<int>("join");
    const int overlap = int(optics::RangeJoin::Overlap), touch = int(optics::RangeJoin::Touch),
              gap = int(optics::RangeJoin::Gap);
    // Bifocals: −1 / ΔAmax against −1 / Add.
    QTest::newRow("bifocal, Add 2, ΔAmax 2: both at −0.5 m") << "bifocal" << 2.0 << 2.0 << touch;
    QTest::newRow("bifocal, Add 2, ΔAmax 1: −1 m, −0.5 m") << "bifocal" << 2.0 << 1.0 << gap;
    QTest::newRow("bifocal, Add 1.5, ΔAmax 2: −0.5 m, −0.67 m") << "bifocal" << 1.5 << 2.0 << overlap;
    // Trifocals: −1 / ΔAmax against −1 / (Add / 2), −1 / (Add / 2 + ΔAmax) against −1 / Add.
    QTest::newRow("trifocal far, Add 2, ΔAmax 1: both at −1 m") << "trifocal far" << 2.0 << 1.0 << touch;
    QTest::newRow("trifocal near, Add 2, ΔAmax 1: both at −0.5 m") << "trifocal near" << 2.0 << 1.0 << touch;
    // 1.25 + 1.25 against 2.5, sums of decimal dioptres.
    QTest::newRow("trifocal near, Add 2.5, ΔAmax 1.25") << "trifocal near" << 2.5 << 1.25 << touch;
    QTest::newRow("trifocal far, Add 2.02, ΔAmax 1: −1 m, −0.99 m") << "trifocal far" << 2.02 << 1.0 << gap;
    QTest::newRow("trifocal near, Add 2.02, ΔAmax 1: 2.01 dpt, 2.02 dpt") << "trifocal near" << 2.02 << 1.0 << gap;
    QTest::newRow("trifocal near, Add 2, ΔAmax 2: −0.33 m, −0.5 m") << "trifocal near" << 2.0 << 2.0 << overlap;
}

void TestOptics::rangesOfOneLensMeet()
{
    QFETCH(QString, parts);
    QFETCH(double, add);
    QFETCH(double, DAmax);
    QFETCH(int, join);
    const optics::BifocalRanges bi = optics::bifocalRanges(add, DAmax);
    const optics::TrifocalRanges tri = optics::trifocalRanges(add, DAmax);
    optics::RangeJoin seen = optics::RangeJoin::Overlap;
    if (parts == QLatin1String("bifocal"))
        seen = optics::joinOfRanges(bi.distancePart, bi.nearPart);
    else if (parts == QLatin1String("trifocal far"))
        seen = optics::joinOfRanges(tri.distancePart, tri.intermediatePart);
    else
        seen = optics::joinOfRanges(tri.intermediatePart, tri.nearPart);
    QCOMPARE(int(seen), join);
}

// ---- order values of the near-comfort lens: degression = Add + 1 / aEmax, sph + Add

void TestOptics::nearComfortOrder_data()
{
    QTest::addColumn<double>("sph");
    QTest::addColumn<double>("cyl");
    QTest::addColumn<double>("axis");
    QTest::addColumn<double>("add");
    QTest::addColumn<double>("aEmax");
    QTest::addColumn<double>("degression");
    QTest::addColumn<double>("orderedSph");
    QTest::addColumn<double>("orderedFarLimit");
    // 2 + 1 / −2 = 1.5 dpt; −1 + 2 = +1
    QTest::newRow("Add 2, -2 m") << -1.0 << -0.5 << 90.0 << 2.0 << -2.0 << 1.5 << 1.0 << -2.0;
    // 2.5 − 0.25 = 2.25 dpt; 1.5 + 2.5 = 4
    QTest::newRow("Add 2.5, -4 m") << 1.5 << 0.0 << 0.0 << 2.5 << -4.0 << 2.25 << 4.0 << -4.0;
    // 1 − 1 = 0: the lens has no degression at all
    QTest::newRow("Add 1, -1 m") << 0.0 << 1.0 << 180.0 << 1.0 << -1.0 << 0.0 << 1.0 << -1.0;
    // 3 − 0.8 = 2.2 dpt; −4 + 3 = −1
    QTest::newRow("Add 3, -1.25 m") << -4.0 << -2.0 << 45.0 << 3.0 << -1.25 << 2.2 << -1.0 << -1.25;
    // no far limit given: −2 m, 2 − 0.5 = 1.5 dpt
    QTest::newRow("Add 2, far limit 0") << 0.0 << 0.0 << 0.0 << 2.0 << 0.0 << 1.5 << 2.0 << -2.0;
}

void TestOptics::nearComfortOrder()
{
    QFETCH(double, sph);
    QFETCH(double, cyl);
    QFETCH(double, axis);
    QFETCH(double, add);
    QFETCH(double, aEmax);
    QFETCH(double, degression);
    QFETCH(double, orderedSph);
    QFETCH(double, orderedFarLimit);
    const optics::NearComfortOrder order = optics::nearComfortOrder(sph, cyl, axis, add, aEmax);
    CHECK_NEAR(std::optional<double>(order.degression_dpt), degression);
    CHECK_NEAR(std::optional<double>(optics::degression_dpt(add, aEmax)), degression);
    QCOMPARE(order.sphere_dpt, orderedSph);
    QCOMPARE(order.cylinder_dpt, cyl);
    QCOMPARE(order.axis_deg, axis);
    QCOMPARE(order.farLimit_m, orderedFarLimit);
}

// ---- Hofstetter: minimum 15 − 0.25·age, mean 18.5 − 0.30·age, maximum 25 − 0.40·age

void TestOptics::hofstetter_data()
{
    QTest::addColumn<double>("age");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("maximum");
    // 15 − 10 = 5, 18.5 − 12 = 6.5, 25 − 16 = 9
    QTest::newRow("40 years") << 40.0 << true << 5.0 << 6.5 << 9.0;
    // 15 − 2.5 = 12.5, 18.5 − 3 = 15.5, 25 − 4 = 21
    QTest::newRow("10 years") << 10.0 << true << 12.5 << 15.5 << 21.0;
    // 15 − 6.25 = 8.75, 18.5 − 7.5 = 11, 25 − 10 = 15
    QTest::newRow("25 years") << 25.0 << true << 8.75 << 11.0 << 15.0;
    // 15 − 12.5 = 2.5, 18.5 − 15 = 3.5, 25 − 20 = 5
    QTest::newRow("50 years") << 50.0 << true << 2.5 << 3.5 << 5.0;
    // 15 − 15 = 0, 18.5 − 18 = 0.5, 25 − 24 = 1
    QTest::newRow("60 years") << 60.0 << true << 0.0 << 0.5 << 1.0;
    // every line below 0 dpt: none is left
    QTest::newRow("70 years") << 70.0 << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("birth") << 0.0 << true << 15.0 << 18.5 << 25.0;
    QTest::newRow("negative age") << -1.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("no number") << std::nan("") << false << 0.0 << 0.0 << 0.0;
}

void TestOptics::hofstetter()
{
    QFETCH(double, age);
    QFETCH(bool, valid);
    QFETCH(double, minimum);
    QFETCH(double, mean);
    QFETCH(double, maximum);
    const std::optional<optics::AmplitudeNorms> norms = optics::hofstetterAmplitude(age);
    QCOMPARE(norms.has_value(), valid);
    if (!valid)
        return;
    CHECK_NEAR(std::optional<double>(norms->minimum_dpt), minimum);
    CHECK_NEAR(std::optional<double>(norms->mean_dpt), mean);
    CHECK_NEAR(std::optional<double>(norms->maximum_dpt), maximum);
    QVERIFY(norms->minimum_dpt <= norms->mean_dpt && norms->mean_dpt <= norms->maximum_dpt);
}

// Over every far point the refraction box takes (−20 … 20 dpt in hundredths),
// every vertex distance (0 … 40 mm in tenths at a few points), every ΔAmax step
// and addition: each answer is a number or "at infinity", never NaN or ±inf.
void TestOptics::noNumberIsUndefined()
{
    auto finite = [](std::optional<double> v) { return !v || std::isfinite(*v); };
    for (int hundredths = -2000; hundredths <= 2000; ++hundredths) {
        const double AR = hundredths / 100.0;
        QVERIFY(finite(optics::secondFocalLength_mm(optics::eyePower_dpt(AR))));
        QVERIFY(optics::secondFocalLength_mm(optics::eyePower_dpt(AR)).has_value());
        QVERIFY(finite(optics::farPointDistance_m(AR)));
        QCOMPARE(optics::farPointDistance_m(AR).has_value(), AR != 0);
        for (double e_mm : {0.0, 0.1, 12.0, 13.5, 39.9, 40.0}) {
            const std::optional<double> S = optics::backVertexPowerForRefraction_dpt(AR, e_mm);
            QVERIFY2(S && std::isfinite(*S), qPrintable(QStringLiteral("AR %1, e %2").arg(AR).arg(e_mm)));
        }
        for (int step = 0; step <= 12; ++step) {
            const double DAmax = 1.0 + 0.25 * step;
            const optics::ClearRange r = optics::uncorrectedRange(AR, DAmax);
            QVERIFY(finite(r.farLimit.distance_m) && finite(r.nearLimit.distance_m));
        }
    }
    for (int add = 0; add <= 300; add += 25) {
        for (int step = 0; step <= 12; ++step) {
            const double DAmax = 1.0 + 0.25 * step;
            const optics::TrifocalRanges t = optics::trifocalRanges(add / 100.0, DAmax);
            for (const optics::ClearRange &r : {t.distancePart, t.intermediatePart, t.nearPart})
                QVERIFY(finite(r.farLimit.distance_m) && finite(r.nearLimit.distance_m));
            QVERIFY(std::isfinite(optics::degression_dpt(add / 100.0, 0)));
        }
    }
}

QTEST_APPLESS_MAIN(TestOptics)
#include "tst_optics.moc"
