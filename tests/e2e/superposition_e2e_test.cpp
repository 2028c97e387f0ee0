// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The superposition views through the script mode: what a student reads on them checked
// against an independent solver written here (numerical integration of the densities of
// the states, the finite wall's levels found by bisection), and the views' entries,
// clock and names.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "e2e/ops_queries.h"
#include "e2e/script_runner.h"
#include "onedim/exact_physics.h"

namespace quellor::e2e {
namespace {

constexpr double kPi = std::numbers::pi;

// Composite Simpson over [a, b] with n (even) intervals.
double integrate(const std::function<double(double)>& f, double a, double b, int n = 4000) {
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) {
    sum += f(a + i * h) * (i % 2 == 1 ? 4 : 2);
  }
  return sum * h / 3;
}

// Two real normalised states psi1, psi2 of energies E1, E2 in superposition.
struct TwoStates {
  std::function<double(double)> psi1;
  std::function<double(double)> psi2;
  double E1;
  double E2;
  double w;
  double phase;
  double density(double x, double t) const {
    const double a = psi1(x);
    const double b = psi2(x);
    return w * a * a + (1 - w) * b * b +
           2 * std::sqrt(w * (1 - w)) * a * b * std::cos((E2 - E1) * t - phase);
  }
};

TwoStates infiniteWalls(double L, double m, int n1, int n2, double w, double phase) {
  const auto state = [L](int n) {
    return [L, n](double x) { return std::sqrt(2 / L) * std::sin(n * kPi * x / L); };
  };
  const auto energy = [L, m](int n) { return n * n * kPi * kPi / (2 * m * L * L); };
  return {state(n1), state(n2), energy(n1), energy(n2), w, phase};
}

// A bound level of the finite step wall, found here by bisection on the matching
// condition k cot(kL) = -kappa, with its state normalised by integration.
struct StepLevel {
  double E;
  std::function<double(double)> psi;
};

std::vector<StepLevel> stepLevels(double L, double m, double U) {
  std::vector<StepLevel> levels;
  const double z0 = L * std::sqrt(2 * m * U);
  // f(z) = z cos z + sqrt(z0² - z²) sin z changes sign once in each ((j - 1/2) pi, j pi].
  const auto f = [z0](double z) {
    return z * std::cos(z) + std::sqrt(z0 * z0 - z * z) * std::sin(z);
  };
  for (int j = 1; (j - 0.5) * kPi < z0; ++j) {
    double lo = (j - 0.5) * kPi;
    double hi = std::min(j * kPi, z0);
    if (f(lo) * f(hi) > 0) {
      continue;
    }
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      (f(lo) * f(mid) <= 0 ? hi : lo) = mid;
    }
    const double z = (lo + hi) / 2;
    const double k = z / L;
    const double kappa = std::sqrt(z0 * z0 - z * z) / L;
    const auto raw = [k, kappa, L](double x) {
      return x <= L ? std::sin(k * x) : std::sin(k * L) * std::exp(-kappa * (x - L));
    };
    const double norm = integrate([&](double x) { return raw(x) * raw(x); }, 0, L) +
                        integrate([&](double x) { return raw(x) * raw(x); }, L, L + 60 / kappa);
    const double scale = 1 / std::sqrt(norm);
    levels.push_back({k * k / (2 * m), [raw, scale](double x) { return scale * raw(x); }});
  }
  return levels;
}

// The rows of a `copy PANEL values` line: t, t in fs, the traced value, <x> or <y>.
std::vector<std::vector<double>> valueRows(const ScriptRun& run) {
  std::vector<std::vector<double>> rows;
  for (const QJsonValue row : run.nth("rows", -1)["rows"].toArray()) {
    std::vector<double> cells;
    for (const QJsonValue cell : row.toArray()) {
      cells.push_back(cell.toDouble());
    }
    rows.push_back(cells);
  }
  return rows;
}

bool hasText(const QJsonArray& ops, const std::string& text) {
  for (const std::string& printed : printedTexts(ops)) {
    if (printed == text) {
      return true;
    }
  }
  return false;
}

std::string percent(double p) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f%%", p * 100);
  return buffer;
}

TEST(SuperpositionViews, TheCheckOfTheInfiniteWallsAtZeroAndHalfAPeriod) {
  const ScriptRun run = runScript(
      "menu mnusupinf\ntype n1 1\ntype n2 2\ntype L 1\ntype m 1\ntype A 0.5\ntype w1 50\n"
      "type phase 0\nclick Show\nops Density\nops Trace\nops Levels\ntime 0.21220659\n"
      "ops Density\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonArray> density = opsLines(run, "Density");
  ASSERT_EQ(density.size(), 2u);
  EXPECT_TRUE(hasText(density[0], "P(x < A )=92.44%"));
  EXPECT_TRUE(hasText(density[1], "P(x < A )=7.56%"));
  EXPECT_TRUE(hasText(run.ops("Trace"), "T = 2π/ΔE = 0.4244 a.u."));
  EXPECT_TRUE(hasText(run.ops("Levels"), "T = 2π/ΔE = 0.4244 a.u."));
  // T/2 = 0.2122 a.u. = 0.005133 fs.
  EXPECT_EQ(textOf(run.lastDump(), "Time"), "t = 0.2122 a.u. = 0.005133 fs");
}

TEST(SuperpositionViews, InfiniteWallsValuesOverOnePeriodMatchIntegration) {
  struct Case {
    const char* n1;
    const char* n2;
    const char* L;
    const char* m;
    const char* A;
    const char* w1;
    const char* phase;
  };
  for (const Case& c :
       {Case{"1", "2", "1", "1", "0.5", "50", "0"}, Case{"2", "5", "3", "0.5", "1.2", "30", "45"},
        Case{"3", "1", "2", "2", "1.7", "80", "-120"}}) {
    const ScriptRun run =
        runScript(std::string("menu mnusupinf\ntype n1 ") + c.n1 + "\ntype n2 " + c.n2 +
                  "\ntype L " + c.L + "\ntype m " + c.m + "\ntype A " + c.A + "\ntype w1 " + c.w1 +
                  "\ntype phase " + c.phase + "\nclick Show\ncopy Density values\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const double L = std::stod(c.L);
    const double A = std::stod(c.A);
    const TwoStates s = infiniteWalls(L, std::stod(c.m), std::stoi(c.n1), std::stoi(c.n2),
                                      std::stod(c.w1) / 100, std::stod(c.phase) * kPi / 180);
    const double T = 2 * kPi / std::abs(s.E2 - s.E1);
    const std::vector<std::vector<double>> rows = valueRows(run);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_NEAR(rows.back()[0], T, 1e-12 * T);
    for (const std::vector<double>& row : rows) {
      const double t = row[0];
      const auto density = [&](double x) { return s.density(x, t); };
      EXPECT_NEAR(integrate(density, 0, L), 1, 1e-9);
      EXPECT_NEAR(row[1], t * 2.4188843265857e-2, 1e-15 + 1e-12 * t);
      EXPECT_NEAR(row[2] / 100, integrate(density, 0, A), 1e-9) << c.n1 << c.n2 << " t " << t;
      EXPECT_NEAR(row[3], integrate([&](double x) { return x * density(x); }, 0, L), 1e-9 * L);
    }
    // The printed value at t = 0 is that probability at two decimals.
    const ScriptRun drawn =
        runScript(std::string("menu mnusupinf\ntype n1 ") + c.n1 + "\ntype n2 " + c.n2 +
                  "\ntype L " + c.L + "\ntype m " + c.m + "\ntype A " + c.A + "\ntype w1 " + c.w1 +
                  "\ntype phase " + c.phase + "\nclick Show\nops Density\n");
    EXPECT_TRUE(hasText(
        drawn.ops("Density"),
        "P(x < A )=" + percent(integrate([&](double x) { return s.density(x, 0); }, 0, A))));
  }
}

// One atomic unit of time, hbar / E_h, in femtoseconds (CODATA 2018).
constexpr long double kFemtosecondsPerAtomicUnit = 2.4188843265857e-2L;

// A value as the views print it: four significant digits.
std::string fourDigitsOf(long double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.4Lg", value);
  return buffer;
}

// The period of two levels between infinite walls and a step of a fortieth of it, in
// atomic units and in femtoseconds, as the summary, the clock and the copied table tell
// them: T = 2 pi / dE = 4 m L^2 / ((n2^2 - n1^2) pi) for the decimals typed.
TEST(SuperpositionViews, PeriodsAndInstantsAreShownInFemtosecondsWithTheirDigits) {
  struct Case {
    int n1, n2;
    const char* L;
    const char* m;
  };
  const long double pi = 3.141592653589793238462643383279502884L;
  for (const Case& c : {Case{1, 2, "2.71", "0.1"}, Case{1, 2, "1", "1"}, Case{3, 5, "4.4", "7.7"},
                        Case{1, 1000, "0.02", "0.01"}, Case{999, 1000, "0.01", "0.01"}}) {
    SCOPED_TRACE(std::string("L ") + c.L + ", m " + c.m);
    const ScriptRun run =
        runScript("menu mnusupinf\ntype n1 " + std::to_string(c.n1) + "\ntype n2 " +
                  std::to_string(c.n2) + "\ntype L " + c.L + "\ntype m " + c.m +
                  "\nclick Show\nops Density\nclick StepForward\ndump\ncopy Density values\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const long double L = std::stold(c.L), m = std::stold(c.m);
    const long double T = 4 * m * L * L / ((c.n2 * c.n2 - c.n1 * c.n1) * pi);
    const std::string summary = run.nth("summary", 0)["summary"].toString().toStdString();
    const std::string period = "the period T = 2\u03C0/\u0394E = " + fourDigitsOf(T) + " a.u. (" +
                               fourDigitsOf(T * kFemtosecondsPerAtomicUnit) + " fs)";
    EXPECT_NE(summary.find(period), std::string::npos) << period << "\n" << summary;
    EXPECT_EQ(textOf(run.lastDump(), "Time"),
              "t = " + fourDigitsOf(T / 40) +
                  " a.u. = " + fourDigitsOf(T / 40 * kFemtosecondsPerAtomicUnit) + " fs");
    for (const std::vector<double>& row : valueRows(run)) {
      EXPECT_NEAR(row[1], row[0] * kFemtosecondsPerAtomicUnit, 1e-15L * row[1]);
    }
  }
}

// P(x < A) of levels n1 and n2 between infinite walls, half and half, at an instant a long
// way on: the point of the period from compensated arithmetic, the overlaps in closed form,
// int_0^A (2/L) sin(k1 x) sin(k2 x) dx = (sin(q A) / q - sin(s A) / s) / L with q = k1 - k2,
// s = k1 + k2.
TEST(SuperpositionViews, LateInstantsShowTheirOwnProbability) {
  struct Case {
    int n1, n2, hundredthsL, hundredthsM, hundredthsA;
    std::vector<const char*> times;
  };
  const Case cases[] = {
      {999, 1000, 2, 1, 1, {"100", "1e6", "-1e6", "999999.78134557776", "1e9"}},
      {1, 1000, 5, 1, 2, {"1e9", "-123456789.5", "3.25e7"}},
      {3, 4, 1234, 9999, 567, {"987654321", "1e-3"}},
  };
  const exact::Real pi = exact::kPi;
  for (const Case& c : cases) {
    std::string script = "menu mnusupinf\ntype n1 " + std::to_string(c.n1) + "\ntype n2 " +
                         std::to_string(c.n2) + "\ntype L " +
                         std::to_string(c.hundredthsL / 100.0) + "\ntype m " +
                         std::to_string(c.hundredthsM / 100.0) + "\ntype A " +
                         std::to_string(c.hundredthsA / 100.0) + "\nclick Show\n";
    for (const char* t : c.times) {
      script += std::string("time ") + t + "\nops Density\n";
    }
    SCOPED_TRACE(script);
    const ScriptRun run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::vector<QJsonArray> frames = opsLines(run, "Density");
    ASSERT_EQ(frames.size(), c.times.size());
    const exact::Real L = c.hundredthsL / 100.0L, A = c.hundredthsA / 100.0L;
    const exact::Real k1 = c.n1 * pi / L, k2 = c.n2 * pi / L;
    const auto alone = [&](exact::Real k) { return A / L - std::sin(2 * k * A) / (2 * k * L); };
    const exact::Real cross =
        (std::sin((k1 - k2) * A) / (k1 - k2) - std::sin((k1 + k2) * A) / (k1 + k2)) / L;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // dE t / 2 pi = t (n2^2 - n1^2) pi / (4 m L^2), m L^2 = M L'^2 / 10^6 in hundredths.
      const exact::Real turn = exact::turnsOfPiTimes(
          std::stod(c.times[i]), static_cast<exact::Real>(c.n2 * c.n2 - c.n1 * c.n1) * 1000000,
          4.0L * c.hundredthsM * c.hundredthsL * c.hundredthsL);
      const exact::Real P = (alone(k1) + alone(k2)) / 2 + cross * std::cos(2 * pi * turn);
      EXPECT_TRUE(hasText(frames[i], "P(x < A )=" + percent(static_cast<double>(P))))
          << c.times[i] << ": " << percent(static_cast<double>(P));
    }
  }
}

// The infinite walls compute with L and m rounded to two decimals, and their entries show
// the values computed with: the energies printed follow from the numbers in the entries.
TEST(SuperpositionViews, InfiniteWallsEntriesShowTheLengthAndMassComputedWith) {
  struct Case {
    const char* L;
    const char* m;
    long double usedL, usedM;
  };
  const long double pi = 3.141592653589793238462643383279502884L;
  for (const Case& c : {Case{"0.126", "1.234", 0.13L, 1.23L}, Case{"2.999", "0.005", 3, 0.01L},
                        Case{"7.3849", "12.3456", 7.38L, 12.35L}, Case{"1.5", "2", 1.5L, 2}}) {
    SCOPED_TRACE(std::string("L ") + c.L + ", m " + c.m);
    const ScriptRun run = runScript(std::string("menu mnusupinf\ntype n1 1\ntype n2 2\ntype L ") +
                                    c.L + "\ntype m " + c.m + "\nclick Show\ndump\nops Levels\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const long double L = std::stold(textOf(run.lastDump(), "L"));
    const long double m = std::stold(textOf(run.lastDump(), "m"));
    EXPECT_NEAR(L, c.usedL, 1e-12L);
    EXPECT_NEAR(m, c.usedM, 1e-12L);
    // dE of levels 1 and 2: 3 pi^2 / (2 m L^2).
    EXPECT_TRUE(hasText(run.ops("Levels"),
                        "\u0394E = " + fourDigitsOf(3 * pi * pi / (2 * m * L * L)) + " hartree"))
        << fourDigitsOf(3 * pi * pi / (2 * m * L * L));
  }
}

TEST(SuperpositionViews, FiniteWallTunnellingChangesInTimeAsIntegrationSays) {
  const ScriptRun run = runScript(
      "menu mnusupfin\ntype n1 1\ntype n2 2\ntype L 3\ntype m 1\ntype U 2\ntype w1 50\n"
      "type phase 0\nclick Show\ncopy Density values\ntime 2\nops Density\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<StepLevel> levels = stepLevels(3, 1, 2);
  ASSERT_GE(levels.size(), 2u);
  const TwoStates s{levels[0].psi, levels[1].psi, levels[0].E, levels[1].E, 0.5, 0};
  const double tail = 3 + 60 / std::sqrt(2 * (2 - levels[1].E));
  const std::vector<std::vector<double>> rows = valueRows(run);
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_NEAR(rows.back()[0], 2 * kPi / (s.E2 - s.E1), 1e-8);
  double low = 1;
  double high = 0;
  for (const std::vector<double>& row : rows) {
    const auto density = [&](double x) { return s.density(x, row[0]); };
    EXPECT_NEAR(integrate(density, 0, 3) + integrate(density, 3, tail), 1, 1e-8);
    const double beyond = integrate(density, 3, tail);
    EXPECT_NEAR(row[2] / 100, beyond, 1e-7) << "t " << row[0];
    EXPECT_NEAR(row[3],
                integrate([&](double x) { return x * density(x); }, 0, 3) +
                    integrate([&](double x) { return x * density(x); }, 3, tail),
                1e-7);
    low = std::min(low, beyond);
    high = std::max(high, beyond);
  }
  // The tunnelling probability now changes in time.
  EXPECT_GT(high - low, 0.01);
  const auto at2 = [&](double x) { return s.density(x, 2); };
  EXPECT_TRUE(hasText(run.ops("Density"), "P(tunneling)=" + percent(integrate(at2, 3, tail))));
}

// The level panel's values as it shows them: the two energies with their states' quantum
// numbers, their difference and the period, against the energies solved here.
TEST(SuperpositionViews, TheLevelPanelCopiesItsEnergiesAndPeriod) {
  struct Case {
    std::string script;
    std::string state1, state2;
    double E1, E2;
  };
  const std::vector<StepLevel> step = stepLevels(5, 1, 2);
  ASSERT_GE(step.size(), 3u);
  const auto wallEnergy = [](int n, double L, double m) {
    return n * n * kPi * kPi / (2 * m * L * L);
  };
  const Case cases[] = {
      {"menu mnusupinf\ntype n1 3\ntype n2 7\ntype L 1.7\ntype m 2.3\n", "n = 3", "n = 7",
       wallEnergy(3, 1.7, 2.3), wallEnergy(7, 1.7, 2.3)},
      {"menu mnusupinf\ntype n1 5\ntype n2 2\ntype L 0.4\ntype m 10\n", "n = 5", "n = 2",
       wallEnergy(5, 0.4, 10), wallEnergy(2, 0.4, 10)},
      {"menu mnusupfin\ntype n1 3\ntype n2 1\ntype L 5\ntype m 1\ntype U 2\n", "n = 3", "n = 1",
       step[2].E, step[0].E},
      {"menu mnusupbid\ntype nx1 1\ntype ny1 3\ntype nx2 2\ntype ny2 1\n", "(1, 3)", "(2, 1)",
       10 * kPi * kPi / 2, 5 * kPi * kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const ScriptRun run = runScript(c.script + "click Show\ncopy Levels values\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject table = run.nth("rows", -1);
    EXPECT_EQ(table["panel"].toString(), QStringLiteral("Levels"));
    const QJsonArray rows = table["rows"].toArray();
    ASSERT_EQ(rows.size(), 4);
    // The gap as the panel prints it: positive, whichever state is the higher.
    const double dE = std::abs(c.E2 - c.E1);
    const struct {
      const char* name;
      std::string state;
      double value;
      const char* unit;
    } expected[] = {{"E1", c.state1, c.E1, "hartree"},
                    {"E2", c.state2, c.E2, "hartree"},
                    {"\u0394E", "", dE, "hartree"},
                    {"T", "", 2 * kPi / std::abs(dE), "a.u."}};
    for (int i = 0; i < 4; ++i) {
      const QJsonArray row = rows[i].toArray();
      ASSERT_EQ(row.size(), 4);
      EXPECT_EQ(row[0].toString().toStdString(), expected[i].name);
      EXPECT_EQ(row[1].toString().toStdString(), expected[i].state);
      EXPECT_NEAR(row[2].toDouble(), expected[i].value, 1e-12 * std::abs(expected[i].value))
          << expected[i].name;
      EXPECT_EQ(row[3].toString().toStdString(), expected[i].unit);
    }
  }
}

// Levels barely below U, half and half: the summary, the printed tunnelling probability
// and the copied values over a period against the levels solved in the variable that
// keeps its digits and their moments in closed form (exact::stepWallBeats). The tail of
// level 19 of the first set reaches millions of bohr: kappa L = 2.2e-7.
TEST(SuperpositionViews, FiniteWallLevelsBarelyBelowTheStepShowTheirMoments) {
  struct Case {
    int n1, n2, hundredthsL, hundredthsM, hundredthsU;
  };
  for (const Case& c :
       {Case{19, 18, 283, 6716, 314}, Case{19, 19, 283, 6716, 314}, Case{12, 11, 155, 7422, 366},
        Case{15, 14, 378, 2761, 263}, Case{8, 7, 462, 1734, 75}}) {
    const auto decimal = [](int hundredths) {
      return std::to_string(hundredths / 100) + "." + std::to_string(hundredths / 10 % 10) +
             std::to_string(hundredths % 10);
    };
    const std::string script = "menu mnusupfin\ntype n1 " + std::to_string(c.n1) + "\ntype n2 " +
                               std::to_string(c.n2) + "\ntype L " + decimal(c.hundredthsL) +
                               "\ntype m " + decimal(c.hundredthsM) + "\ntype U " +
                               decimal(c.hundredthsU) +
                               "\ntype w1 50\ntype phase 0\nclick Show\ncopy Density values\n"
                               "ops Density\n";
    SCOPED_TRACE(script);
    const ScriptRun run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const exact::StepBeats exact =
        exact::stepWallBeats(c.hundredthsL, c.hundredthsM, c.hundredthsU, c.n1, c.n2, 0.5L);
    const auto P = [&](long double t) {
      return exact.beyondMean + exact.beyondAmplitude * std::cos(exact.dE * t);
    };
    const auto x = [&](long double t) {
      return exact.xMean + exact.xAmplitude * std::cos(exact.dE * t);
    };
    const std::string summary = run.nth("summary", -1)["summary"].toString().toStdString();
    const auto swing = [](long double mean, long double amplitude) {
      return std::pair{mean - std::fabs(amplitude), mean + std::fabs(amplitude)};
    };
    const auto [lowP, highP] = swing(exact.beyondMean, exact.beyondAmplitude);
    const auto [lowX, highX] = swing(exact.xMean, exact.xAmplitude);
    const std::string words =
        c.n1 == c.n2 ? "P(tunneling) = " + percent(static_cast<double>(P(0))) + "."
                     : "P(tunneling) swings between " + percent(static_cast<double>(lowP)) +
                           " and " + percent(static_cast<double>(highP)) + ". <x> swings between " +
                           fourDigitsOf(lowX) + " and " + fourDigitsOf(highX) + ".";
    EXPECT_NE(summary.find(words), std::string::npos) << words << "\n" << summary;
    EXPECT_TRUE(hasText(run.ops("Density"), "P(tunneling)=" + percent(static_cast<double>(P(0)))));
    const std::vector<std::vector<double>> rows = valueRows(run);
    ASSERT_EQ(rows.size(), c.n1 == c.n2 ? 1u : 41u);
    for (const std::vector<double>& row : rows) {
      EXPECT_NEAR(row[2], 100 * P(row[0]), 1e-10L) << "t " << row[0];
      EXPECT_NEAR(row[3], x(row[0]), 1e-11L * x(row[0])) << "t " << row[0];
    }
  }
}

TEST(SuperpositionViews, FiniteWallLevelsThatDoNotExistAreHandledAsTheScreenHandlesN) {
  // L = 1, m = 1, U = 4 binds one level: n2 = 5 is that level, written back, and the
  // density does not move.
  const ScriptRun one = runScript(
      "menu mnusupfin\ntype n1 1\ntype n2 5\ntype L 1\ntype m 1\ntype U 4\nclick Show\ndump\n"
      "ops Density\ncopy Density values\n");
  ASSERT_EQ(one.exitCode, 0) << one.errors.toStdString();
  EXPECT_EQ(textOf(one.lastDump(), "n2"), " 1");
  EXPECT_NE(one.nth("summary", -1)["summary"].toString().indexOf("does not move"), -1);
  EXPECT_EQ(valueRows(one).size(), 1u);
  // No bound level at all: the finite-wall screen's warning, and nothing drawn.
  const ScriptRun none = runScript(
      "menu mnusupfin\ntype L 1\ntype m 0.1\ntype U 0.1\nclick Show\ndump\nops Density\n");
  ASSERT_EQ(none.exitCode, 0) << none.errors.toStdString();
  const QJsonArray messages = none.lastDump()["messages"].toArray();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].toObject()["text"].toString(),
            "There are no bound states (E<U) under these conditions");
  EXPECT_TRUE(isBlank(none.ops("Density")));
}

TEST(SuperpositionViews, DegenerateSquareBoxStatesGiveADensityThatNeverMoves) {
  const ScriptRun still = runScript(
      "menu mnusupbid\ntype nx1 1\ntype ny1 2\ntype nx2 2\ntype ny2 1\nclick Show\nops Density\n"
      "time 0.1\nops Density\ntime 123.4\nops Density\nops Levels\n");
  ASSERT_EQ(still.exitCode, 0) << still.errors.toStdString();
  const std::vector<QJsonArray> frames = opsLines(still, "Density");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(frames[0], frames[2]);
  EXPECT_TRUE(hasText(frames[0], "E1 = E2: this density does not move"));
  EXPECT_NE(still.nth("summary", 2)["summary"].toString().indexOf("same energy"), -1);
  EXPECT_TRUE(hasText(still.ops("Levels"), "no period"));
  // A pair of different energies moves.
  const ScriptRun moving = runScript(
      "menu mnusupbid\ntype nx1 1\ntype ny1 1\ntype nx2 2\ntype ny2 1\nclick Show\nops Density\n"
      "time 0.1\nops Density\nops Trace\n");
  ASSERT_EQ(moving.exitCode, 0) << moving.errors.toStdString();
  const std::vector<QJsonArray> beat = opsLines(moving, "Density");
  ASSERT_EQ(beat.size(), 2u);
  EXPECT_NE(beat[0], beat[1]);
  // (2,1) - (1,1): dE = 3 pi^2 / 2, T = 4 / (3 pi).
  EXPECT_TRUE(hasText(moving.ops("Trace"), "T = 2π/ΔE = 0.4244 a.u."));
}

// What the panels say of the lines, the gap and the motion: the level panel names its two
// lines by their quantum numbers, keys its lines and prints the gap as a positive energy
// with its unit; the density panel is named and its dotted curve keyed; a value whose
// beat term vanishes stays, and a density that does not move has no period anywhere.
TEST(SuperpositionViews, ThePanelsNameTheStatesTheGapAndWhatMoves) {
  // Levels 3 and 1 of L = 1, m = 1: E = n^2 pi^2 / 2, so dE = 4 pi^2 and T = 1 / (2 pi).
  // sin(pi x) sin(3 pi x) integrates to zero over [0, 1/2] and x sin sin over [0, 1]: P
  // and <x> both stay.
  const ScriptRun run = runScript(
      "menu mnusupinf\ntype n1 3\ntype n2 1\ntype L 1\ntype m 1\ntype A 0.5\ntype w1 50\n"
      "type phase 0\nclick Show\nops Levels\nops Density\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const double gap = 4 * kPi * kPi;
  char gapText[64];
  std::snprintf(gapText, sizeof gapText, "\u0394E = %.4g hartree", gap);
  char periodText[64];
  std::snprintf(periodText, sizeof periodText, "T = 2\u03C0/\u0394E = %.4g a.u.", 2 * kPi / gap);
  for (const std::string& text :
       {std::string("n = 3"), std::string("n = 1"), std::string(gapText), std::string(periodText),
        std::string("the two states"), std::string("other levels")}) {
    EXPECT_TRUE(hasText(run.ops("Levels"), text)) << text;
  }
  EXPECT_TRUE(hasText(run.ops("Density"), "|\u03A8(x, t)|\u00B2"));
  EXPECT_TRUE(hasText(run.ops("Density"), "time average"));
  const QString summary = run.nth("summary", -1)["summary"].toString();
  EXPECT_NE(summary.indexOf("P(x < A) stays at 50.00%."), -1) << summary.toStdString();
  EXPECT_NE(summary.indexOf("<x> stays at 0.5."), -1) << summary.toStdString();
  EXPECT_EQ(summary.indexOf("swings"), -1) << summary.toStdString();

  // One state alone: no period on the level panel, and the trace says it is constant.
  const ScriptRun alone = runScript(
      "menu mnusupinf\ntype n1 1\ntype n2 2\ntype L 1\ntype m 1\ntype A 0.5\ntype w1 100\n"
      "click Show\nops Levels\nops Trace\n");
  ASSERT_EQ(alone.exitCode, 0) << alone.errors.toStdString();
  EXPECT_TRUE(hasText(alone.ops("Levels"), "no period"));
  EXPECT_FALSE(hasText(alone.ops("Levels"), "T = 2\u03C0/\u0394E = 0.4244 a.u."));
  const QString trace = alone.nth("summary", -1)["summary"].toString();
  EXPECT_NE(trace.indexOf("constant in time"), -1) << trace.toStdString();
  EXPECT_EQ(trace.indexOf("over one period"), -1) << trace.toStdString();

  // The square box's states by their quantum numbers; where the decimal comma is used, a
  // state never reads like a number.
  const ScriptRun square = runScript(
      "menu mnusupbid\ntype nx1 1\ntype ny1 2\ntype nx2 2\ntype ny2 2\nclick Show\nops Levels\n"
      "menu mnulang_de\nops Levels\n");
  ASSERT_EQ(square.exitCode, 0) << square.errors.toStdString();
  const std::vector<QJsonArray> levels = opsLines(square, "Levels");
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_TRUE(hasText(levels[0], "(1, 2)"));
  EXPECT_TRUE(hasText(levels[0], "(2, 2)"));
  EXPECT_TRUE(hasText(levels[1], "(1; 2)"));
  EXPECT_TRUE(hasText(levels[1], "(2; 2)"));
}

// The finite-wall view draws its step as the finite-wall screen does, up at L and on to
// the right, with U named; the square box's density surface is drawn in the red of the
// model screen's density, not in the panel's black ink.
TEST(SuperpositionViews, TheStepAndTheSurfaceAreDrawnAsOnTheModelScreens) {
  const ScriptRun run = runScript(
      "menu mnusupfin\ntype n1 1\ntype n2 2\ntype L 3\ntype m 1\ntype U 2\nclick Show\n"
      "ops Density\nmenu mnusupbid\ntype nx1 1\ntype ny1 2\ntype nx2 2\ntype ny2 1\n"
      "click Show\nops Density\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonArray> density = opsLines(run, "Density");
  ASSERT_EQ(density.size(), 2u);
  EXPECT_TRUE(hasText(density[0], "U = 2 hartree"));
  // A vertical line at L = 3 from the axis and a horizontal one from L at the same height.
  double stepTop = -1;
  bool across = false;
  for (const QJsonObject& line : opsOfKind(density[0], "line")) {
    if (line["x1"].toDouble() == 3 && line["x2"].toDouble() == 3 && line["y1"].toDouble() == 0) {
      stepTop = line["y2"].toDouble();
    }
  }
  for (const QJsonObject& line : opsOfKind(density[0], "line")) {
    across =
        across || (stepTop > 0 && line["x1"].toDouble() == 3 && line["y1"].toDouble() == stepTop &&
                   line["y2"].toDouble() == stepTop && line["x2"].toDouble() > 3);
  }
  EXPECT_GT(stepTop, 0);
  EXPECT_TRUE(across);

  std::size_t red = 0;
  std::size_t ink = 0;
  for (const QJsonObject& line : opsOfKind(density[1], "line")) {
    red += line["color"].toInt(-1) == 12 ? 1 : 0;
    ink += line["color"].isNull() ? 1 : 0;
  }
  EXPECT_GT(red, 1000u);
  EXPECT_EQ(ink, 0u);
}

// Each model screen leads to its box's superposition view with what it shows: the upper
// set's box and level, the lower set's level, or the next level up while the lower set
// is not shown. Before a set is shown there is nothing to watch.
TEST(SuperpositionViews, AModelScreenLeadsToItsViewWithTheLevelsItShows) {
  struct Case {
    const char* name;
    const char* script;
    int screenMode;
    std::vector<std::pair<const char*, const char*>> entries;
    std::vector<std::string> levels;
  };
  const Case cases[] = {
      {"infinite walls, both sets",
       "menu mnuinf\ntype Text2 3\ntype Text4 1.5\ntype Text6 2\nclick Command1\n"
       "type Text10 5\ntype Text12 9\ntype Text14 9\ntype Text16 0.4\nclick Command2\n",
       4,
       {{"n1", " 3"}, {"n2", " 5"}, {"L", " 1.5"}, {"m", " 2"}, {"A", " .4"}},
       // E = n^2 pi^2 / (2 m L^2): (25 - 9) pi^2 / 9.
       {"n = 3", "n = 5", "\u0394E = 17.55 hartree"}},
      {"infinite walls, upper set only",
       "menu mnuinf\ntype Text2 2\ntype Text4 1\ntype Text6 1\nclick Command1\n",
       4,
       {{"n1", " 2"}, {"n2", " 3"}, {"L", " 1"}, {"m", " 1"}},
       // (9 - 4) pi^2 / 2.
       {"n = 2", "n = 3", "\u0394E = 24.67 hartree"}},
      {"finite wall, upper set only",
       "menu mnufin\ntype Text2 1\ntype Text4 3\ntype Text6 1\ntype Text8 2\nclick Command3\n",
       5,
       {{"n1", " 1"}, {"n2", " 2"}, {"L", " 3"}, {"m", " 1"}, {"U", " 2"}},
       {"n = 1", "n = 2", "\u0394E = 1.119 hartree"}},
      {"square box, both sets",
       "menu mnubidimensional\ntype Text4 1\ntype Text8 2\nclick Command5\ntype Text12 3\n"
       "type Text16 1\nclick Command6\n",
       6,
       {{"nx1", " 1"}, {"ny1", " 2"}, {"nx2", " 3"}, {"ny2", " 1"}},
       {"(1, 2)", "(3, 1)"}},
  };
  for (const Case& c : cases) {
    const ScriptRun run =
        runScript(std::string(c.script) + "dump\nmenu mnuwatch\ndump\nops Levels\n");
    ASSERT_EQ(run.exitCode, 0) << c.name << run.errors.toStdString();
    EXPECT_EQ(run.lastDump()["screenMode"].toInt(), c.screenMode) << c.name;
    for (const auto& [name, text] : c.entries) {
      EXPECT_EQ(textOf(run.lastDump(), name), text) << c.name << " " << name;
    }
    for (const std::string& text : c.levels) {
      EXPECT_TRUE(hasText(run.ops("Levels"), text)) << c.name << " " << text;
    }
  }
  const ScriptRun nothing = runScript("menu mnuinf\ndump\n");
  ASSERT_EQ(nothing.exitCode, 0) << nothing.errors.toStdString();
  EXPECT_FALSE(nothing.menu("mnuwatch")["enabled"].toBool());
  const ScriptRun shown =
      runScript("menu mnuinf\ntype Text2 1\ntype Text4 1\ntype Text6 1\nclick Command1\ndump\n");
  ASSERT_EQ(shown.exitCode, 0) << shown.errors.toStdString();
  EXPECT_TRUE(shown.menu("mnuwatch")["enabled"].toBool());
}

TEST(SuperpositionViews, AnyTextIsReadByTheRuleAndNothingShowsNaN) {
  const char* texts[] = {"abc", "1e400", "-5", "nan", "", "1,5", "99999999999", "-1e-300", "inf"};
  for (const char* menu : {"mnusupinf", "mnusupfin", "mnusupbid"}) {
    std::string script = std::string("menu ") + menu + "\n";
    for (const char* text : texts) {
      for (const char* entry :
           {"n1", "n2", "L", "m", "A", "U", "nx1", "ny1", "nx2", "ny2", "w1", "phase", "Speed"}) {
        script += std::string("type ") + entry + " " + text + "\n";
      }
      script += "click Show\nclick StepForward\ndump\nops Density\nops Trace\nops Levels\n";
    }
    const ScriptRun run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << menu << run.errors.toStdString();
    ASSERT_EQ(dumps(run).size(), std::size(texts));
    // The drawings and the clock (a hidden entry keeps the text typed into it).
    for (const QJsonObject& line : run.lines) {
      const QString json = line.contains(QStringLiteral("ops"))
                               ? QString::fromUtf8(QJsonDocument(line).toJson())
                               : QString::fromStdString(textOf(line, "Time"));
      EXPECT_EQ(json.indexOf(QStringLiteral("nan"), 0, Qt::CaseInsensitive), -1) << menu;
    }
  }
  // Limits are written back.
  const ScriptRun limits = runScript(
      "menu mnusupinf\ntype w1 150\ntype phase 1000\ntype Speed 0\ntype L 100\nclick Show\n"
      "dump\n");
  EXPECT_EQ(textOf(limits.lastDump(), "w1"), "100");
  EXPECT_EQ(textOf(limits.lastDump(), "phase"), "360");
  EXPECT_EQ(textOf(limits.lastDump(), "Speed"), "0.1");
  EXPECT_EQ(textOf(limits.lastDump(), "L"), " 20");
}

TEST(SuperpositionViews, TheClockNeverRunsOnItsOwnInAScript) {
  const ScriptRun run = runScript(
      "menu mnusupinf\nclick Play\ndump\nops Density\nclick StepForward\nclick StepForward\n"
      "dump\nclick StepBack\ndump\nclick Reset\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> states = dumps(run);
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(textOf(states[0], "Play"), "Play");
  EXPECT_EQ(textOf(states[0], "Time"), "t = 0 a.u. = 0 fs");
  // Two steps of a fortieth of T = 0.4244 a.u.
  EXPECT_EQ(textOf(states[1], "Time"), "t = 0.02122 a.u. = 0.0005133 fs");
  EXPECT_EQ(textOf(states[2], "Time"), "t = 0.01061 a.u. = 0.0002567 fs");
  EXPECT_EQ(textOf(states[3], "Time"), "t = 0 a.u. = 0 fs");
}

// A step after a late instant lands on a fortieth of the period, T k / 40, with k the step
// nearest that instant's point in its period and one on or back; levels 1 and 2 of the
// unit box: T = 4 / (3 pi), dE / 2 pi = 3 pi / 4.
TEST(SuperpositionViews, AStepAfterALateInstantLandsOnTheGrid) {
  struct Case {
    const char* time;
    const char* button;
    int direction;
  };
  const long double pi = exact::kPi;
  const long double T = 4 / (3 * pi);
  for (const Case& c : {Case{"999999.78134557776", "StepForward", 1},
                        Case{"999999.78134557776", "StepBack", -1}, Case{"1e9", "StepForward", 1},
                        Case{"-123456.7", "StepBack", -1}, Case{"7.3", "StepForward", 1}}) {
    SCOPED_TRACE(std::string(c.time) + " " + c.button);
    const ScriptRun run = runScript(std::string("menu mnusupinf\ntime ") + c.time + "\nclick " +
                                    c.button + "\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const long double steps = 40 * exact::turnsOfPiTimes(std::stod(c.time), 3, 4);
    const int k = ((static_cast<int>(std::round(steps)) + c.direction) % 40 + 40) % 40;
    const long double t = T * k / 40;
    EXPECT_EQ(textOf(run.lastDump(), "Time"),
              "t = " + fourDigitsOf(t) + " a.u. = " + fourDigitsOf(t * kFemtosecondsPerAtomicUnit) +
                  " fs");
  }
}

TEST(SuperpositionViews, NamesAreListedAndTheViewsShowOnlyTheirOwnControls) {
  const ScriptRun run = runScript(
      "menu mnusupinf\ndump\nmenu mnusupfin\ndump\nmenu mnusupbid\ndump\nmenu mnuinf\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> states = dumps(run);
  ASSERT_EQ(states.size(), 4u);
  struct Expect {
    int mode;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const Expect expects[] = {
      {4,
       {"n1", "n2", "w1", "phase", "L", "m", "A", "Show", "Play", "Density", "Trace", "Levels"},
       {"U", "nx1", "Text2", "Picture1"}},
      {5, {"n1", "n2", "w1", "phase", "L", "m", "U", "Show", "Play", "Density"}, {"A", "nx1"}},
      {6,
       {"nx1", "ny1", "nx2", "ny2", "w1", "Density", "Trace", "Levels", "Play"},
       {"n1", "L", "m", "A", "U"}},
      {1, {"Text2", "Picture1"}, {"n1", "Density", "Play", "Show"}},
  };
  for (std::size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(states[i]["screenMode"].toInt(), expects[i].mode);
    const QJsonObject controls = states[i]["controls"].toObject();
    for (const char* name : expects[i].shown) {
      EXPECT_TRUE(controls[name].toObject()["visible"].toBool()) << i << " " << name;
    }
    for (const char* name : expects[i].hidden) {
      ASSERT_TRUE(controls.contains(name)) << name;
      EXPECT_FALSE(controls[name].toObject()["visible"].toBool()) << i << " " << name;
    }
  }
  for (const char* item : {"mnusupinf", "mnusupfin", "mnusupbid"}) {
    EXPECT_TRUE(run.menu(item)["enabled"].toBool()) << item;
  }
}

// The views share their controls, yet each keeps its own entries, typed or shown, and
// draws its last shown set again when it opens again, whatever was opened between.
TEST(SuperpositionViews, EachViewKeepsItsEntriesAndItsShownSet) {
  const ScriptRun run = runScript(
      "menu mnusupinf\ntype n1 3\ntype A 0.3\nclick Show\nops Density\nops Trace\nops Levels\n"
      "type n2 4\ntype w1 30\n"
      "menu mnusupfin\ndump\ntype n1 2\ntype U 3\nmenu mnusupbid\ntype nx1 3\nmenu mnuinf\n"
      "menu mnusupinf\ndump\nops Density\nops Trace\nops Levels\n"
      "menu mnusupfin\ndump\nmenu mnusupbid\ndump\nmenu mnubidimensional\nmenu mnusupbid\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> states = dumps(run);
  ASSERT_EQ(states.size(), 5u);
  struct Expect {
    std::size_t dump;
    const char* entry;
    const char* text;
  };
  const Expect expects[] = {
      // The finite wall opened the first time: its starting values, not those typed on
      // the infinite walls into the same entries.
      {0, "n1", " 1"},
      {0, "n2", " 2"},
      {0, "L", " 3"},
      {0, "w1", " 50"},
      // Back on the infinite walls: what was shown there, and what was typed after.
      {1, "n1", " 3"},
      {1, "A", " .3"},
      {1, "L", " 1"},
      {1, "n2", "4"},
      {1, "w1", "30"},
      {2, "n1", "2"},
      {2, "U", "3"},
      {2, "L", " 3"},
      {2, "n2", " 2"},
      {3, "nx1", "3"},
      {3, "ny1", " 1"},
      {4, "nx1", "3"},
  };
  for (const Expect& e : expects) {
    EXPECT_EQ(textOf(states[e.dump], e.entry), e.text) << "dump " << e.dump << " " << e.entry;
  }
  EXPECT_EQ(textOf(states[1], "Time"), "t = 0 a.u. = 0 fs");
  // The panels show the set last shown (n1 = 3, A = 0.3), not the texts typed since.
  for (const char* panel : {"Density", "Trace", "Levels"}) {
    const std::vector<QJsonArray> drawn = opsLines(run, panel);
    ASSERT_EQ(drawn.size(), 2u) << panel;
    EXPECT_EQ(drawn[0], drawn[1]) << panel;
  }
}

// Opening a view again draws its kept set without reading the entries again: a set with
// no bound level is not warned about a second time.
TEST(SuperpositionViews, AViewOpenedAgainDoesNotWarnAgain) {
  const ScriptRun run = runScript(
      "menu mnusupfin\ntype L 1\ntype m 0.1\ntype U 0.1\nclick Show\ndump\nmenu mnusupinf\n"
      "menu mnusupfin\ndump\nops Density\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const std::vector<QJsonObject> states = dumps(run);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["messages"].toArray().size(), 1);
  EXPECT_TRUE(states[1]["messages"].toArray().isEmpty());
  EXPECT_EQ(textOf(states[1], "U"), "0.1");
  EXPECT_TRUE(isBlank(run.ops("Density")));
}

// The constants page lies over a view as over a model screen, with the "Return" of the
// view's box, which brings the view back with its entries and drawings; while the page
// shows, the views' own help waits, as the model screens' help does.
TEST(SuperpositionViews, TheConstantsPageReturnsToTheViewItWasOpenedFrom) {
  struct Case {
    const char* menu;
    const char* entry;
    const char* returnButton;
  };
  for (const Case& c : {Case{"mnusupinf", "n1", "Command7"}, Case{"mnusupfin", "U", "Command8"},
                        Case{"mnusupbid", "nx1", "Command9"}}) {
    SCOPED_TRACE(c.menu);
    const ScriptRun run =
        runScript(std::string("menu ") + c.menu + "\ntype " + c.entry +
                  " 3\nclick Show\nclick StepForward\ntype w1 20\nops Density\n"
                  "ops Trace\nops Levels\nmenu mnuconstants\ndump\nclick " +
                  c.returnButton + "\ndump\nops Density\nops Trace\nops Levels\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::vector<QJsonObject> states = dumps(run);
    ASSERT_EQ(states.size(), 2u);
    const auto visible = [](const QJsonObject& dump, const char* name) {
      return dump["controls"].toObject()[name].toObject()["visible"].toBool();
    };
    const auto menuEnabled = [](const QJsonObject& dump, const char* item) {
      return dump["menus"].toObject()[item].toObject()["enabled"].toBool();
    };
    // On the page.
    EXPECT_TRUE(visible(states[0], "Picture18"));
    for (const char* button : {"Command7", "Command8", "Command9"}) {
      EXPECT_EQ(visible(states[0], button), std::string(button) == c.returnButton) << button;
    }
    EXPECT_FALSE(menuEnabled(states[0], "mnusuperposition"));
    EXPECT_TRUE(menuEnabled(states[0], "mnuconstants"));
    // Back on the view, as it was left.
    EXPECT_EQ(states[1]["screenMode"], states[0]["screenMode"]);
    EXPECT_FALSE(visible(states[1], "Picture18"));
    EXPECT_FALSE(visible(states[1], c.returnButton));
    for (const char* name : {c.entry, "w1", "Show", "Play", "Density", "Trace", "Levels"}) {
      EXPECT_TRUE(visible(states[1], name)) << name;
    }
    EXPECT_EQ(textOf(states[1], c.entry), " 3");
    EXPECT_EQ(textOf(states[1], "w1"), "20");
    EXPECT_NE(textOf(states[1], "Time"), "t = 0 a.u. = 0 fs");
    EXPECT_TRUE(menuEnabled(states[1], "mnusuperposition"));
    EXPECT_TRUE(menuEnabled(states[1], "mnuconstants"));
    for (const char* panel : {"Density", "Trace", "Levels"}) {
      const std::vector<QJsonArray> drawn = opsLines(run, panel);
      ASSERT_EQ(drawn.size(), 2u) << panel;
      EXPECT_EQ(drawn[0], drawn[1]) << panel;
    }
  }
}

TEST(SuperpositionViews, TimeNeedsAViewAndANumber) {
  EXPECT_EQ(runScript("menu mnuinf\ntime 1\n").exitCode, 3);
  for (const char* bad : {"time\n", "time abc\n", "time 1e10\n", "time nan\n", "time 1 2\n"}) {
    EXPECT_EQ(runScript(std::string("menu mnusupinf\n") + bad).exitCode, 2) << bad;
  }
  EXPECT_EQ(runScript("menu mnusupinf\ntime -3.5\n").exitCode, 0);
}

}  // namespace
}  // namespace quellor::e2e
